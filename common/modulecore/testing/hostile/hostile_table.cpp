#include "common/modulecore/testing/hostile/hostile_table.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace hostile {
namespace {

using Json = nlohmann::ordered_json;

// The lists of field paths by the table's key.
struct KindKey {
    const char* key;
    FieldKind kind;
};

constexpr KindKey kPathLists[] = {
    {"positive", FieldKind::Positive},
    {"nonNegative", FieldKind::NonNegative},
    {"demands", FieldKind::Demand},
};

std::vector<CodeRange> DomainOf(const Json& ranges)
{
    std::vector<CodeRange> domain;
    for (const Json& range : ranges) {
        if (!range.is_array() || range.size() != 2 || range.at(0) > range.at(1))
            throw std::runtime_error("a code range is not [low, high]");
        domain.push_back({range.at(0).get<long long>(), range.at(1).get<long long>()});
    }
    if (domain.empty()) throw std::runtime_error("a code has no range");
    return domain;
}

HostileTable TableOf(const Json& document)
{
    HostileTable table;
    table.members = document.at("members").get<std::vector<std::string>>();
    if (document.contains("open")) table.open = document.at("open").get<std::set<std::string>>();
    if (document.contains("codes"))
        for (const auto& [pattern, ranges] : document.at("codes").items())
            table.rules.push_back({pattern, FieldKind::Code, DomainOf(ranges)});
    for (const KindKey& list : kPathLists)
        if (document.contains(list.key))
            for (const Json& pattern : document.at(list.key)) table.rules.push_back({pattern.get<std::string>(), list.kind, {}});
    // A field named outright takes its own rule before a pattern that matches it too.
    std::stable_sort(table.rules.begin(), table.rules.end(), [](const FieldRule& a, const FieldRule& b) {
        return std::count(a.pattern.begin(), a.pattern.end(), '*') < std::count(b.pattern.begin(), b.pattern.end(), '*');
    });
    return table;
}

}  // namespace

HostileTable ReadHostileTable(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return TableOf(Json::parse(in));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace hostile

#include "host/codecheck/report_template.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace codecheck {
namespace {

constexpr std::array<std::pair<const char*, ReportFieldKind>, 4> kKinds = {{
    {"value", ReportFieldKind::Value},
    {"text", ReportFieldKind::Text},
    {"condition", ReportFieldKind::Condition},
    {"table", ReportFieldKind::Table},
}};

bool IsBlankOrComment(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

const char* ReportFieldKindName(ReportFieldKind kind)
{
    for (const auto& [name, k] : kKinds)
        if (k == kind) return name;
    return "?";
}

ReportTemplate LoadReportTemplate(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the report template '" + path + "'");
    ReportTemplate result;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlankOrComment(line)) continue;
        const std::size_t space = line.find(' ');
        const std::string kind = line.substr(0, space);
        const std::string key = space == std::string::npos ? std::string() : line.substr(space + 1);
        bool known = false;
        for (const auto& [name, k] : kKinds)
            if (kind == name && !key.empty()) {
                result.fields.push_back({k, key});
                known = true;
            }
        if (!known) throw std::runtime_error(path + ":" + std::to_string(number) + ": not a field: '" + line + "'");
    }
    return result;
}

const ReportTemplate& ReportTemplates::Read(const std::string& path)
{
    auto found = read_.find(path);
    if (found == read_.end()) found = read_.emplace(path, LoadReportTemplate(path)).first;
    return found->second;
}

}  // namespace codecheck

/*
 * Finds the numbers of a member that its table lets a user scale, groups them into levers and
 * multiplies a group's values. LeversOf takes the fields from FreelyScaledFields, groups them by
 * last key, drops groups that are all 0 and names the rest through CommonPattern. Raised works on
 * a copy, so one member can be raised by each lever in turn. Names serve to match and group the
 * fields, pointers to read and write them.
 */
#include "common/modulecore/testing/hostile/levers.h"

#include <algorithm>

namespace hostile {
namespace {

// "y" of "loadCases.cases[0].deflections.y[2]", "N" of "points[1].forces.N".
std::string LastKey(std::string name)
{
    while (name.ends_with(']')) name.erase(name.rfind('['));
    // Trailing brackets are gone by now, so the last dot stands right before the key; a name
    // without a dot is the key itself.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// "points[*].forces.N" as "points", "[*]", "forces", "N".
std::vector<std::string> StepsOf(const std::string& pattern)
{
    std::vector<std::string> steps;
    std::string key;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '.' && c != '[') {
            key += c;
            continue;
        }
        // After a "]" the key is empty, so the dot in "[*].forces" adds no empty step.
        if (!key.empty()) steps.push_back(key);
        key.clear();
        if (c == '[') {
            const std::size_t close = pattern.find(']', i);
            steps.push_back(pattern.substr(i, close - i + 1));
            i = close;
        }
    }
    // The last key has no separator after it to push it.
    if (!key.empty()) steps.push_back(key);
    return steps;
}

std::string Joined(const std::vector<std::string>& steps)
{
    std::string pattern;
    // A bracket joins without a dot, which undoes StepsOf: "points", "[*]", "forces" gives
    // "points[*].forces".
    for (const std::string& step : steps) pattern += (pattern.empty() || step.starts_with('[') ? "" : ".") + step;
    return pattern;
}

bool AllZero(const Json& member, const std::vector<FieldPath>& fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [&member](const FieldPath& field) { return member.at(field.pointer).get<double>() == 0.0; });
}

}  // namespace

std::vector<FieldPath> FreelyScaledFields(const Json& member, const HostileTable& table)
{
    std::vector<FieldPath> fields;
    for (FieldPath& field : EveryNumber(member))
        if (ListsField(table.freelyScaled, field.name)) fields.push_back(std::move(field));
    return fields;
}

std::vector<Lever> LeversOf(const Json& member, const HostileTable& table)
{
    const std::vector<FieldPath> all = FreelyScaledFields(member, table);
    // keys[i] is the last key of the fields in levers[i], so both must grow together. The search
    // through a vector keeps the order in which the keys first appear.
    std::vector<std::string> keys;
    std::vector<Lever> levers;
    for (const FieldPath& field : all) {
        const std::string key = LastKey(field.name);
        const std::size_t at = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
        if (at == keys.size()) {
            keys.push_back(key);
            levers.push_back({});
        }
        levers[at].fields.push_back(field);
    }
    // Zeros stay 0 under any factor, so such a group would change nothing. Erasing breaks the
    // pairing with keys and must wait until the grouping is done.
    std::erase_if(levers, [&member](const Lever& lever) { return AllZero(member, lever.fields); });
    for (Lever& lever : levers) {
        std::vector<std::string> names;
        for (const FieldPath& field : lever.fields) names.push_back(field.name);
        lever.name = CommonPattern(names);
    }
    // Counted after the erasing: with one group left, the other fields are all 0, and raising
    // everything would give the same member again.
    if (levers.size() > 1) levers.push_back({"its loads", all});
    return levers;
}

Json Raised(const Json& member, const std::vector<FieldPath>& fields, double factor)
{
    Json raised = member;
    for (const FieldPath& field : fields) {
        // Read from member and not from the copy, so that a field listed twice is still multiplied
        // once.
        const Json& value = member.at(field.pointer);
        raised[field.pointer] = AsFieldHolds(value, value.get<double>() * factor);
    }
    return raised;
}

std::string CommonPattern(const std::vector<std::string>& names)
{
    std::vector<std::vector<std::string>> distinct;
    for (const std::string& name : names) {
        std::vector<std::string> steps = StepsOf(ElementsAsAny(name));
        if (std::find(distinct.begin(), distinct.end(), steps) == distinct.end()) distinct.push_back(std::move(steps));
    }
    if (distinct.empty()) return {};
    std::vector<std::string> common = distinct.front();
    for (const std::vector<std::string>& steps : distinct) {
        // Patterns of different length cannot be compared step by step, so all are listed whole:
        // "N" and "points[*].N" give "N + points[*].N".
        if (steps.size() != common.size()) {
            std::string joined;
            for (const std::vector<std::string>& each : distinct) joined += (joined.empty() ? "" : " + ") + Joined(each);
            return joined;
        }
        // "subjects.a[*].m" and "subjects.b[*].m" differ in their second step only and give
        // "subjects.*[*].m".
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i] != common[i]) common[i] = steps[i].starts_with('[') ? "[*]" : "*";
    }
    return Joined(common);
}

}  // namespace hostile

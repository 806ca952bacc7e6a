/*
 * Turns a module's JSON table into a HostileTable and answers questions about it by field name.
 * ReadHostileTable parses the file and hands the document to TableOf, which refuses unknown keys
 * first, then reads each list that is present through a helper for its kind of entry; an absent
 * key leaves its list empty. The first faulty entry throws, and the file's path is put before its
 * message. The lookups at the end match names through PatternNames, and RuleOf depends on the
 * order into which TableOf sorts the rules.
 */
#include "common/modulecore/testing/hostile/hostile_table.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "common/modulecore/testing/hostile/field_paths.h"
#include "common/modulecore/testing/hostile/slips.h"

namespace hostile {
namespace {

using Json = nlohmann::ordered_json;

// Stands among an entry's numbers for the present value with its sign turned, so that one entry
// serves members with different values.
constexpr const char* kNegated = "-x";

// The lists of field paths by the table's key.
struct KindKey {
    const char* key;
    FieldKind kind;
};

// These lists hold bare patterns and need no domain, so TableOf reads them in one loop. Their
// order here decides between rules with equally many "*".
constexpr KindKey kPathLists[] = {
    {"positive", FieldKind::Positive},
    {"nonNegative", FieldKind::NonNegative},
    {"demands", FieldKind::Demand},
};

// A key that TableOf learns to read must be added here too, or CheckKeys refuses each table that
// uses it.
constexpr const char* kTableKeys[] = {"codes",        "positive",      "nonNegative",  "demands",
                                      "allowed",      "unitSlips",     "refused",      "sectionSlips",
                                      "freelyScaled", "slipsAllowed",
                                      "knownFailures", "untoldSlips"};

// TableOf asks only for the keys it knows, so without this check a misspelt key would be passed
// over and its fields would silently go without their rule.
void CheckKeys(const Json& document)
{
    if (!document.is_object()) throw std::runtime_error("the table is not an object");
    for (const auto& item : document.items()) {
        const std::string& key = item.key();
        if (std::none_of(std::begin(kTableKeys), std::end(kTableKeys), [&key](const char* known) { return key == known; }))
            throw std::runtime_error("an unknown key \"" + key + "\"");
    }
}

std::string ReasonOf(const Json& entry)
{
    const std::string reason = entry.at("reason").get<std::string>();
    // An empty reason and one of spaces alone both end here; a missing key or a value that is not
    // a string has already thrown above.
    if (reason.find_first_not_of(' ') == std::string::npos) throw std::runtime_error("an entry without a reason");
    return reason;
}

std::vector<CodeRange> DomainOf(const Json& ranges)
{
    std::vector<CodeRange> domain;
    for (const Json& range : ranges) {
        // The size is tested before the ends are read. Low may equal high, for a single code: [3,
        // 3] passes and [3, 2] is refused.
        if (!range.is_array() || range.size() != 2 || range.at(0) > range.at(1))
            throw std::runtime_error("a code range is not [low, high]");
        domain.push_back({range.at(0).get<long long>(), range.at(1).get<long long>()});
    }
    // With no range each code would count as outside the domain, and a narrow sweep, which tries
    // the codes next to each range, would have none to try.
    if (domain.empty()) throw std::runtime_error("a code has no range");
    return domain;
}

AllowedChange AllowedOf(const Json& entry)
{
    AllowedChange allowed{entry.at("fields").get<std::string>(), {}, ReasonOf(entry)};
    PatternNames(allowed.pattern, "");  // throws on a pattern that cannot be read
    for (const Json& value : entry.at("values")) {
        // ValueListed reads each listed value other than "-x" as a double, so other types have to
        // be stopped here.
        if (!value.is_number() && value != kNegated) throw std::runtime_error("an allowed value is not a number or \"-x\"");
        allowed.values.push_back(value);
    }
    // Without values the entry could match no change and would allow nothing.
    if (allowed.values.empty()) throw std::runtime_error("an allowed change without values");
    return allowed;
}

// A field pattern as the table gives it; throws on one that cannot be read.
std::string PatternOf(const Json& pattern)
{
    std::string text = pattern.get<std::string>();
    // Called only for its exception on an unreadable pattern; the answer is dropped.
    PatternNames(text, "");
    return text;
}

// The patterns of an entry's "fields", each one that can be read.
std::vector<std::string> PatternsOf(const Json& entry)
{
    std::vector<std::string> patterns;
    for (const Json& pattern : entry.at("fields")) patterns.push_back(PatternOf(pattern));
    return patterns;
}

// The numbers of an entry's list key, each one that holds.
std::vector<double> NumbersOf(const Json& entry, const char* key, bool (*holds)(double), const char* refusal)
{
    std::vector<double> numbers;
    for (const Json& number : entry.at(key)) {
        // The type is tested first, so that a string gives the caller's message and not the
        // library's. An empty list passes; the callers refuse it.
        if (!number.is_number() || !holds(number.get<double>())) throw std::runtime_error(refusal);
        numbers.push_back(number.get<double>());
    }
    return numbers;
}

// "factors": [numbers above 1].
std::vector<double> FactorsOf(const Json& entry)
{
    // Captures nothing, so that it converts to the plain function pointer NumbersOf takes. The
    // bound is strict because a factor of 1 would leave the field's value unchanged.
    const auto aboveOne = [](double factor) { return factor > 1.0; };
    return NumbersOf(entry, "factors", aboveOne, "a unit slip's factor is not a number above 1");
}

// {"fields": [patterns], "factors": [numbers above 1], "reason": "..."}.
UnitSlip UnitSlipOf(const Json& entry)
{
    // A braced list is evaluated from left to right, so an entry with several faults is reported
    // by its fields first, then its factors, then its reason.
    UnitSlip slip{PatternsOf(entry), FactorsOf(entry), ReasonOf(entry)};
    if (slip.patterns.empty() || slip.factors.empty())
        throw std::runtime_error("a unit slip without fields or factors");
    return slip;
}

// {"fields": {pattern: power of m, 1 to 4}, "factors": [numbers above 1], "reason": "..."}.
SectionSlip SectionSlipOf(const Json& entry)
{
    SectionSlip slip{{}, FactorsOf(entry), ReasonOf(entry)};
    for (const auto& [pattern, power] : entry.at("fields").items()) {
        // The integer test comes first and refuses 2.0 as well as 2.5, since a number written with
        // a fraction is held as a floating one.
        if (!power.is_number_integer() || power.get<int>() < 1 || power.get<int>() > 4)
            throw std::runtime_error("a section slip's power of m is not 1 to 4: " + pattern);
        // The factor is later raised to this power: with power 2 and factor 100, an area of 0.01
        // becomes 0.01 × 10000 = 100.
        slip.fields.emplace_back(PatternOf(pattern), power.get<int>());
    }
    if (slip.fields.empty() || slip.factors.empty()) throw std::runtime_error("a section slip without fields or factors");
    return slip;
}

// {"fields": [patterns], "values": [numbers], "reason": "..."}.
RefusedValues RefusedOf(const Json& entry)
{
    // Leaves only the type to be checked, since 0 and negative numbers are proper refused values.
    const auto anyNumber = [](double) { return true; };
    RefusedValues refused{PatternsOf(entry), NumbersOf(entry, "values", anyNumber, "a refused value is not a number"),
                          ReasonOf(entry)};
    if (refused.patterns.empty() || refused.values.empty())
        throw std::runtime_error("refused values without fields or values");
    return refused;
}

// {"fields": [patterns], "reason": "..."}.
FieldList FieldListOf(const Json& entry)
{
    FieldList list{PatternsOf(entry), ReasonOf(entry)};
    if (list.patterns.empty()) throw std::runtime_error("a list of fields without fields");
    return list;
}

// {"fields": [patterns], "slips": ["× 1000", "↔", ...], "reason": "..."}, "slips" optional: every kind.
FieldList SlipsAllowedOf(const Json& entry)
{
    FieldList list = FieldListOf(entry);
    // The empty slips left here mean every kind to AllowsSlip.
    if (!entry.contains("slips")) return list;
    for (const Json& kind : entry.at("slips")) {
        if (!kind.is_string() || !NamesSlipKind(kind.get<std::string>()))
            throw std::runtime_error("not a kind of slip: " + kind.dump());
        list.slips.push_back(kind.get<std::string>());
    }
    // A list given but empty must not get through: AllowsSlip would take it for every kind, the
    // widest allowance, where the entry names none.
    if (list.slips.empty()) throw std::runtime_error("an allowed slip without its kinds");
    return list;
}

// {"reason": "...", "mutations": ["MEMBER FIELD = VALUE", ...]}, each mutation listed once.
void AddMutations(const Json& group, std::map<std::string, std::string>& listed, const char* what)
{
    const std::string reason = ReasonOf(group);
    // emplace keeps the entry already there and returns false, so a repeat is caught within one
    // group and across the groups that share this map. Otherwise the second reason would be lost.
    for (const Json& mutation : group.at("mutations"))
        if (!listed.emplace(mutation.get<std::string>(), reason).second)
            throw std::runtime_error(std::string(what) + " listed twice: " + mutation.get<std::string>());
}

HostileTable TableOf(const Json& document)
{
    CheckKeys(document);
    HostileTable table;
    if (document.contains("codes"))
        for (const auto& [pattern, ranges] : document.at("codes").items())
            table.rules.push_back({pattern, FieldKind::Code, DomainOf(ranges)});
    for (const KindKey& list : kPathLists)
        if (document.contains(list.key))
            for (const Json& pattern : document.at(list.key)) table.rules.push_back({pattern.get<std::string>(), list.kind, {}});
    // A field named outright takes its own rule before a pattern that matches it too.
    std::stable_sort(table.rules.begin(), table.rules.end(), [](const FieldRule& a, const FieldRule& b) {
        // Counts the star of "[*]" too: "a.b" has 0, "a[*].b" 1 and "a[*].*" 2, and they are tried
        // in that order. The sort must be stable, so that ties stay as read: codes, positive,
        // nonNegative, demands.
        return std::count(a.pattern.begin(), a.pattern.end(), '*') < std::count(b.pattern.begin(), b.pattern.end(), '*');
    });
    if (document.contains("allowed"))
        for (const Json& entry : document.at("allowed")) table.allowed.push_back(AllowedOf(entry));
    if (document.contains("unitSlips"))
        for (const Json& entry : document.at("unitSlips")) table.unitSlips.push_back(UnitSlipOf(entry));
    if (document.contains("sectionSlips"))
        for (const Json& entry : document.at("sectionSlips")) table.sectionSlips.push_back(SectionSlipOf(entry));
    if (document.contains("refused"))
        for (const Json& entry : document.at("refused")) table.refused.push_back(RefusedOf(entry));
    if (document.contains("freelyScaled"))
        for (const Json& entry : document.at("freelyScaled")) table.freelyScaled.push_back(FieldListOf(entry));
    if (document.contains("slipsAllowed"))
        for (const Json& entry : document.at("slipsAllowed")) table.slipsAllowed.push_back(SlipsAllowedOf(entry));
    if (document.contains("knownFailures"))
        for (const Json& group : document.at("knownFailures")) AddMutations(group, table.knownFailures, "a known failure");
    if (document.contains("untoldSlips"))
        for (const Json& group : document.at("untoldSlips")) AddMutations(group, table.untoldSlips, "an untold slip");
    return table;
}

// Numbers are compared exactly as doubles: 5 matches 5.0, but a value that differs by rounding
// does not match.
bool ValueListed(const AllowedChange& allowed, const Json& current, const Json& value)
{
    for (const Json& listed : allowed.values) {
        if (listed == kNegated) {
            // With a current value of 250, "-x" matches only -250. A field the member leaves out
            // comes as null and so never matches "-x".
            if (current.is_number() && value.is_number() && value.get<double>() == -current.get<double>()) return true;
        } else if (value.is_number() && listed.get<double>() == value.get<double>()) {
            return true;
        }
    }
    return false;
}

}  // namespace

HostileTable ReadHostileTable(const std::filesystem::path& file)
{
    std::ifstream in(file);
    // Thrown outside the try, so that the path is not put before the message twice.
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return TableOf(Json::parse(in));
    } catch (const std::exception& error) {
        // Parse errors, the library's type errors and the refusals above all leave as the one
        // exception type the header promises.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

const FieldRule* RuleOf(const HostileTable& table, const std::string& field)
{
    // The result points into table.rules, so it is valid only while the table lives and its rules
    // are not changed.
    for (const FieldRule& rule : table.rules)
        if (PatternNames(rule.pattern, field)) return &rule;
    return nullptr;
}

bool ListsField(const std::vector<FieldList>& lists, const std::string& field)
{
    return std::any_of(lists.begin(), lists.end(), [&field](const FieldList& list) {
        return std::any_of(list.patterns.begin(), list.patterns.end(),
                           [&field](const std::string& pattern) { return PatternNames(pattern, field); });
    });
}

bool AllowsSlip(const HostileTable& table, const std::string& field, std::string_view kind)
{
    return std::any_of(table.slipsAllowed.begin(), table.slipsAllowed.end(), [&](const FieldList& list) {
        // Kind and field must match within the same list: one that allows "× -1" for a field does
        // not help "× 1000", even if another list allows that for a different field.
        const bool ofKind = list.slips.empty() || std::find(list.slips.begin(), list.slips.end(), kind) != list.slips.end();
        return ofKind && std::any_of(list.patterns.begin(), list.patterns.end(),
                                     [&field](const std::string& pattern) { return PatternNames(pattern, field); });
    });
}

bool AllowsLowerRatio(const HostileTable& table, const std::string& field, const Json& current, const Json& value)
{
    // One entry must hold both the field and the value; a value listed for another pattern does
    // not count.
    return std::any_of(table.allowed.begin(), table.allowed.end(), [&](const AllowedChange& allowed) {
        return PatternNames(allowed.pattern, field) && ValueListed(allowed, current, value);
    });
}

}  // namespace hostile

#include "common/modulecore/testing/hostile/mutations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

namespace hostile {
namespace {

constexpr double kTiny = 1e-13;  // below the 1e-12 at which a divisor counts as zero
constexpr double kHuge = 1e308;  // finite, but overflows as soon as it is multiplied
constexpr double kDemandFactor = 1e6;
constexpr double kBeyondFloat = 1e39;  // finite as a double, not as a float

double Negative(double value) { return value != 0.0 ? -std::fabs(value) : -1.0; }

// What a quantity that must be above 0 is set to.
std::vector<double> PositiveValues(double value, Sweep sweep)
{
    std::vector<double> values{0.0, Negative(value), kTiny, kHuge, kBeyondFloat};
    if (sweep == Sweep::Wide) values.insert(values.end(), {1e-300, -kHuge});
    return values;
}

// A quantity that may be 0 (a radius, a plastic modulus the host does not have).
std::vector<double> NonNegativeValues(double value, Sweep sweep)
{
    std::vector<double> values{Negative(value), kHuge, kBeyondFloat};
    if (sweep == Sweep::Wide) values.insert(values.end(), {-kHuge});
    return values;
}

// A force or deflection: far beyond any capacity, in its own direction.
std::vector<double> DemandValues(double value, Sweep sweep)
{
    const double sign = value < 0.0 ? -1.0 : 1.0;
    std::vector<double> values{value * kDemandFactor, sign * kHuge, sign * kBeyondFloat};
    if (sweep == Sweep::Wide) values.insert(values.end(), {-sign * kHuge});
    return values;
}

// What every number of a member is set to: values a member may hold, and some no member may.
std::vector<double> AnyNumberValues(double value) { return {0.0, -value, kTiny, kHuge, kBeyondFloat}; }

bool InDomain(long long code, const std::vector<CodeRange>& domain)
{
    for (const CodeRange& range : domain)
        if (code >= range.low && code <= range.high) return true;
    return false;
}

// The codes just outside each range; wide, also codes far from every range.
std::vector<long long> CodeValues(const std::vector<CodeRange>& domain, Sweep sweep)
{
    std::vector<long long> candidates;
    for (const CodeRange& range : domain) candidates.insert(candidates.end(), {range.low - 1, range.high + 1});
    if (sweep == Sweep::Wide) candidates.insert(candidates.end(), {-1, 99, 32768, std::numeric_limits<int>::max()});
    std::vector<long long> codes;
    for (long long code : candidates)
        if (!InDomain(code, domain) && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    return codes;
}

std::vector<Json> ValuesOf(const FieldRule& rule, const Json& current, Sweep sweep)
{
    if (rule.kind == FieldKind::Code) {
        const std::vector<long long> codes = CodeValues(rule.domain, sweep);
        return {codes.begin(), codes.end()};
    }
    const double value = current.is_number() ? current.get<double>() : 0.0;
    std::vector<double> values;
    switch (rule.kind) {
    case FieldKind::Positive: values = PositiveValues(value, sweep); break;
    case FieldKind::NonNegative: values = NonNegativeValues(value, sweep); break;
    default: values = DemandValues(value, sweep); break;
    }
    return {values.begin(), values.end()};
}

// A code or demand the member leaves out is set all the same: a switch or a force the member
// could have given. A quantity it leaves out has no value to spoil.
bool AddsMissing(FieldKind kind) { return kind == FieldKind::Code || kind == FieldKind::Demand; }

// Whether value is the one the member already gives: no change to check. A force it leaves out
// is 0; a code it leaves out has a default of the module's.
bool Unchanged(const Json& current, const Json& value, FieldKind kind)
{
    if (!current.is_number() && kind == FieldKind::Code) return false;
    const double given = current.is_number() ? current.get<double>() : 0.0;
    return value.is_number() && given == value.get<double>();
}

// A value a member may hold in a field its rule does not call nonsense: 0 or a small value of a
// quantity that may be 0, a code within its domain, any force.
bool Admissible(const FieldRule& rule, const Json& value)
{
    const double number = value.get<double>();
    switch (rule.kind) {
    case FieldKind::Positive: return false;
    case FieldKind::NonNegative: return number >= 0.0 && number < 1.0;
    case FieldKind::Code:
        return value.is_number_integer() && InDomain(value.get<long long>(), rule.domain);
    default: return true;
    }
}

class MutationList {
public:
    MutationList(const Json& member, const HostileTable& table) : member_(member), table_(table) {}

    void Add(const FieldPath& field, const Json& value, PassRule pass)
    {
        const Json current = member_.contains(field.pointer) ? member_.at(field.pointer) : Json();
        if (current.is_number() && value.is_number() && current.get<double>() == value.get<double>()) return;
        Mutation mutation{field, value, pass};
        if (!made_.insert(mutation.Name()).second) return;
        if (pass == PassRule::NotLower && AllowsLowerRatio(table_, field.name, current, value)) mutation.pass = PassRule::Any;
        mutations_.push_back(std::move(mutation));
    }

    // A change of many fields at once, under its own name.
    void AddWhole(Mutation mutation)
    {
        if (made_.insert(mutation.Name()).second) mutations_.push_back(std::move(mutation));
    }

    std::vector<Mutation> Made() && { return std::move(mutations_); }

private:
    const Json& member_;
    const HostileTable& table_;
    std::set<std::string> made_;
    std::vector<Mutation> mutations_;
};

// "the section × 100 per metre": every field of slip the member gives above 0 times factor to its
// power of m; none where the member gives none.
std::optional<Mutation> SectionSlipped(const Json& member, const SectionSlip& slip, double factor)
{
    std::vector<FieldChange> changes;
    for (const auto& [pattern, power] : slip.fields)
        for (const FieldPath& field : MatchFields(member, pattern, false)) {
            const double value = member.at(field.pointer).get<double>();
            if (value > 0.0) changes.push_back({field, value * std::pow(factor, power)});
        }
    if (changes.empty()) return std::nullopt;
    Mutation mutation{changes.front().field, changes.front().value, PassRule::Refused};
    mutation.alongside.assign(changes.begin() + 1, changes.end());
    std::ostringstream label;
    label << "the section × " << factor << " per metre";
    mutation.label = label.str();
    return mutation;
}

}  // namespace

std::vector<std::string> Mutation::FieldNames() const
{
    std::vector<std::string> names{field.name};
    for (const FieldChange& change : alongside) names.push_back(change.field.name);
    return names;
}

std::vector<Mutation> MutationsOf(const Json& member, const HostileTable& table, Sweep sweep)
{
    MutationList list(member, table);
    // First, so that a value a rule sets too must be refused all the same.
    for (const RefusedValues& refused : table.refused)
        for (const std::string& pattern : refused.patterns)
            for (const FieldPath& field : MatchFields(member, pattern, true)) {
                const Json current = member.contains(field.pointer) ? member.at(field.pointer) : Json();
                for (double value : refused.values) list.Add(field, AsFieldHolds(current, value), PassRule::Refused);
            }
    std::set<std::string> named;
    for (const FieldRule& rule : table.rules) {
        for (const FieldPath& field : MatchFields(member, rule.pattern, AddsMissing(rule.kind))) {
            if (!named.insert(field.name).second) continue;
            const Json current = member.contains(field.pointer) ? member.at(field.pointer) : Json();
            for (const Json& value : ValuesOf(rule, current, sweep))
                if (!Unchanged(current, value, rule.kind)) list.Add(field, value, PassRule::SameRatio);
        }
    }
    for (const UnitSlip& slip : table.unitSlips)
        for (const std::string& pattern : slip.patterns)
            for (const FieldPath& field : MatchFields(member, pattern, false)) {
                const double value = member.at(field.pointer).get<double>();
                for (double factor : slip.factors)
                    if (value > 0.0) list.Add(field, value * factor, PassRule::Refused);
            }
    for (const SectionSlip& slip : table.sectionSlips)
        for (double factor : slip.factors)
            if (std::optional<Mutation> slipped = SectionSlipped(member, slip, factor)) list.AddWhole(std::move(*slipped));
    for (const FieldPath& field : EveryNumber(member)) {
        const FieldRule* rule = RuleOf(table, field.name);
        for (double number : AnyNumberValues(member.at(field.pointer).get<double>())) {
            const Json value = AsFieldHolds(member.at(field.pointer), number);
            list.Add(field, value, rule && !Admissible(*rule, value) ? PassRule::SameRatio : PassRule::NotLower);
        }
    }
    return std::move(list).Made();
}

Json Mutated(const Json& member, const Mutation& mutation)
{
    Json changed = member;
    changed[mutation.field.pointer] = mutation.value;
    for (const FieldChange& change : mutation.alongside) changed[change.field.pointer] = change.value;
    return changed;
}

}  // namespace hostile

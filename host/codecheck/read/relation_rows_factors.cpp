// The lengths the length factors of a member of the COM path give, each held to the least length
// its field's row gives (leastLength: no member buckles over less than 0.1 m), not by a floor of
// the factor's own: purlins every 1.2 m on a 30 m rafter written as a factor of 0.04 are real, a
// factor of 1 typed ÷ 1000 is not.
// - the definition's factors, times the length the code takes them over: CoefY and CoefZ the
//   system length about their axis (definition.bucklingLengthY/Z, -f of the member length), a
//   flange's factor (UppFlangeCoef, LowFlangeCoef) the member length, in steelno the system length
//   about z;
// - a segment's factor, times its segment: its share of the system length (buckling about y and
//   z) or of the member length (the flanges, the stretches out of plane). A segment shorter than
//   twice the least length is held by half its own length instead, the length over which a
//   segment held against rotation at both ends buckles: a restraint at a column face 0.15 m from
//   the member's end leaves a real segment of 0.15 m, factor 0.5.
// A factor at or below 0 (none, or no buckling) gives no length; a base the file does not give
// (no member length for -f) holds nothing. A segment's length is no relation: a short segment
// between restraints is real.
#include <optional>
#include <string>
#include <string_view>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/read/relation_table.h"
#include "host/objects/member_names.h"
#include "host/objects/number_text.h"

namespace codecheck::relation_rows {
namespace {

using host::NumberText;

// A length factors are taken over, and how a refusal names it; length 0 where the file gives none.
struct Base {
    double length = 0.0;
    std::string text;
};

enum class Along { SystemY, SystemZ, Member };

// The system length about an axis: definition.bucklingLengthY/Z in m, or -f times the member length.
Base SystemLengthBase(const host::DefinitionValues& d, Along along)
{
    const bool y = along == Along::SystemY;
    const double given = y ? d.bucklingLengthY : d.bucklingLengthZ;
    const std::string named = std::string(y ? "definition.bucklingLengthY" : "definition.bucklingLengthZ") + " = " +
                              NumberText(given);
    if (given >= 0.0) return {given, named + " m"};
    return {-given * d.memberLength, named + " times definition.memberLength = " + NumberText(d.memberLength) + " m"};
}

Base BaseOf(const host::DefinitionValues& d, Along along)
{
    if (along != Along::Member) return SystemLengthBase(d, along);
    return {d.memberLength, "definition.memberLength = " + NumberText(d.memberLength) + " m"};
}

// The length each code takes a definition's factor over: buckling about an axis its system
// length; a flange's lateral buckling the member length, but steelno's the system length about z.
struct KeyBase {
    std::string_view key;
    unsigned codes;
    Along along;
};

constexpr KeyBase kKeyBases[] = {
    {"CoefY", kComCodes, Along::SystemY},
    {"CoefZ", kComCodes, Along::SystemZ},
    {"UppFlangeCoef", kComCodes & ~kSteelno, Along::Member},
    {"UppFlangeCoef", kSteelno, Along::SystemZ},
    {"LowFlangeCoef", kComCodes & ~kSteelno, Along::Member},
    {"LowFlangeCoef", kSteelno, Along::SystemZ},
};

// Buckling about y and z runs over the system lengths; the flanges and the stretches out of plane
// over the member.
Along AlongOfSubject(LONG subject)
{
    if (subject == 1) return Along::SystemY;
    if (subject == 2) return Along::SystemZ;
    return Along::Member;
}

// The least length the row of path gives a factor; none where the code has no such row.
std::optional<double> LeastLengthOf(std::string_view path, unsigned codeBit)
{
    const std::optional<FieldRow> row = RowOf(path, codeBit, kEitherMaterial);
    if (!row || !(row->leastLength > 0.0)) return std::nullopt;
    return row->leastLength;
}

// A length worked out of the file's values, with the digits that tell it from the bound beside it
// (digits_apart.h).
std::string ShownLength(double value, int digits) { return NumberText(value, digits); }

// "FIELD = 0.001 times BASE gives 0.03 m, shorter than any member buckles over (0.1 m at least)".
Breach Shorter(const std::string& field, double factor, const std::string& base, double length, int digits,
               const std::string& shorterThan)
{
    return {field + " = " + NumberText(factor) + " times " + base + " gives " + ShownLength(length, digits) +
                " m, shorter than " + shorterThan,
            ""};
}

std::string AnyMember(double least, int digits)
{
    return "any member buckles over (" + ShownLength(least, digits) + " m at least)";
}

bool BreaksKeyFactor(const std::string& path, double factor, const Base& base, double least,
                     std::vector<Breach>* breaches)
{
    if (!(factor > 0.0) || !(base.length > 0.0)) return false;
    const double length = factor * base.length;
    if (length >= least) return false;
    const int digits = DigitsApart(length, least);
    if (breaches) breaches->push_back(Shorter(path, factor, base.text, length, digits, AnyMember(least, digits)));
    return true;
}

// Each number the file gives a key by: its value, or each double of values given by type.
bool BreaksKey(const host::DefinitionParameter& parameter, const KeyBase& key, const MemberInput& in,
               std::vector<Breach>* breaches)
{
    if (parameter.key != key.key || (key.codes & in.codeBit) == 0) return false;
    const std::string path = "definition.parameters." + parameter.key;
    const std::optional<double> least = LeastLengthOf(path, in.codeBit);
    if (!least) return false;
    const Base base = BaseOf(in.model.definition, key.along);
    if (!parameter.typed) return BreaksKeyFactor(path, parameter.value, base, *least, breaches);
    const std::vector<double>& doubles = parameter.typed->doubles;
    bool broken = false;
    for (std::size_t i = 0; i < doubles.size() && (breaches || !broken); ++i)
        broken |= BreaksKeyFactor(path + ".doubles[" + std::to_string(i) + "]", doubles[i], base, *least, breaches);
    return broken;
}

// The definition's factors in the file's order, each over the length its code takes it over.
bool CheckKeyFactors(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    return AnyBreaks(in.model.definition.parameters, breaches, [&](const host::DefinitionParameter& parameter) {
        return AnyBreaks(kKeyBases, breaches,
                         [&](const KeyBase& key) { return BreaksKey(parameter, key, in, breaches); });
    });
}

std::string SubjectName(LONG subject)
{
    for (const auto& [name, number] : host::SubjectNames())
        if (number == subject) return std::string(name);
    return std::to_string(subject);
}

// A segment's factor times its segment; a segment shorter than twice the least length is held by
// half its own, the length a segment held against rotation at both ends buckles over.
bool BreaksSegmentFactor(const std::string& field, const host::SegmentValues& segment, const Base& base,
                         double least, std::vector<Breach>* breaches)
{
    const double segmentLength = (segment.to - segment.from) * base.length;
    if (!(segment.factor > 0.0) || !(segmentLength > 0.0)) return false;
    const double length = segment.factor * segmentLength;
    const bool shortSegment = segmentLength < 2.0 * least;
    const double held = shortSegment ? segmentLength / 2.0 : least;
    if (length >= held) return false;
    if (!breaches) return true;
    const int digits = DigitsApart(length, held);
    const std::string segmentText =
        "its segment, " + NumberText(segment.from) + " to " + NumberText(segment.to) + " of " + base.text + ",";
    const std::string shorterThan = shortSegment ? "half its segment's " + ShownLength(segmentLength, digits) +
                                                       " m, over which a segment held at both ends buckles (" +
                                                       ShownLength(held, digits) + " m at least)"
                                                 : AnyMember(least, digits);
    breaches->push_back(Shorter(field, segment.factor, segmentText, length, digits, shorterThan));
    return true;
}

bool CheckSegmentFactors(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    bool broken = false;
    for (const auto& [subject, segments] : in.model.subjects) {
        const Base base = BaseOf(in.model.definition, AlongOfSubject(subject));
        if (!(base.length > 0.0)) continue;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const std::string field = "subjects." + SubjectName(subject) + "[" + std::to_string(i) + "].factor";
            if (const std::optional<double> least = LeastLengthOf(field, in.codeBit))
                broken |= BreaksSegmentFactor(field, segments[i], base, *least, breaches);
            if (broken && !breaches) return true;
        }
    }
    return broken;
}

constexpr RelationRow kFactorRelations[] = {
    MemberRow("CoefY, CoefZ, UppFlangeCoef, LowFlangeCoef × their length ≥ 0.1 m",
              "a factor is held by the length it gives: CoefY/Z × the system length, a flange's × the member "
              "(steelno: the system length about z)",
              "a 60 m chord held every 0.3 m: CoefZ 0.005", MemberOwnCheck{CheckKeyFactors}, kComCodes),
    MemberRow("a segment's factor × its segment ≥ 0.1 m, or half a segment under 0.2 m",
              "a segment held at both ends buckles over half its length; a short segment is real (a column face)",
              "a restraint 0.15 m from the end of a 6 m beam: factor 0.5 over 0.15 m, 0.075 m",
              MemberOwnCheck{CheckSegmentFactors}, kComCodes),
};

}  // namespace

std::span<const RelationRow> FactorRows() { return kFactorRelations; }

}  // namespace codecheck::relation_rows

#include "host/codecheck/read/factor_lengths.h"

#include <optional>
#include <string>
#include <string_view>

#include "host/codecheck/read/field_table.h"
#include "host/objects/member_names.h"
#include "host/objects/number_text.h"

namespace codecheck {
namespace {

using host::NumberText;

constexpr const char* kTrust = "; --trust-units checks it as written";
constexpr int kShownDigits = 6;  // of a length worked out of the file's values

// A length factors are taken over, and how a refusal names it; length 0 where the file gives none.
struct Base {
    double length = 0.0;
    std::string text;
};

enum class Along { SystemY, SystemZ, Member };

// The system length about an axis: definition.bucklingLengthY/Z in m, or -f times the member length.
Base SystemLength(const host::DefinitionValues& d, Along along)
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
    if (along != Along::Member) return SystemLength(d, along);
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

std::string Shown(double value) { return NumberText(value, kShownDigits); }

// "FIELD = 0.001 times BASE gives 0.03 m, shorter than any member buckles over (0.1 m at least);
// --trust-units checks it as written".
Finding Refused(const std::string& field, double factor, const std::string& base, double length,
                const std::string& shorterThan)
{
    return {Finding::Kind::Refusal,
            field + " = " + NumberText(factor) + " times " + base + " gives " + Shown(length) + " m, shorter than " +
                shorterThan + kTrust,
            true};
}

std::string AnyMember(double least) { return "any member buckles over (" + Shown(least) + " m at least)"; }

// Each number the file gives a key by: its value, or each double of values given by type.
void AddKeyFactor(const std::string& path, double factor, const Base& base, double least,
                  std::vector<Finding>& findings)
{
    if (!(factor > 0.0) || !(base.length > 0.0)) return;
    const double length = factor * base.length;
    if (length < least) findings.push_back(Refused(path, factor, base.text, length, AnyMember(least)));
}

// The definition's factors in the file's order, each over the length its code takes it over.
void AddKeyFactors(const host::DefinitionValues& d, unsigned codeBit, std::vector<Finding>& findings)
{
    for (const host::DefinitionParameter& parameter : d.parameters) {
        for (const KeyBase& key : kKeyBases) {
            if (parameter.key != key.key || (key.codes & codeBit) == 0) continue;
            const std::string path = "definition.parameters." + parameter.key;
            const std::optional<double> least = LeastLengthOf(path, codeBit);
            if (!least) continue;
            const Base base = BaseOf(d, key.along);
            if (!parameter.typed) {
                AddKeyFactor(path, parameter.value, base, *least, findings);
                continue;
            }
            const std::vector<double>& doubles = parameter.typed->doubles;
            for (std::size_t i = 0; i < doubles.size(); ++i)
                AddKeyFactor(path + ".doubles[" + std::to_string(i) + "]", doubles[i], base, *least, findings);
        }
    }
}

std::string SubjectName(LONG subject)
{
    for (const auto& [name, number] : host::SubjectNames())
        if (number == subject) return std::string(name);
    return std::to_string(subject);
}

// A segment's factor times its segment; a segment shorter than twice the least length is held by
// half its own, the length a segment held against rotation at both ends buckles over.
void AddSegmentFactor(const std::string& field, const host::SegmentValues& segment, const Base& base, double least,
                      std::vector<Finding>& findings)
{
    const double segmentLength = (segment.to - segment.from) * base.length;
    if (!(segment.factor > 0.0) || !(segmentLength > 0.0)) return;
    const double length = segment.factor * segmentLength;
    const bool shortSegment = segmentLength < 2.0 * least;
    const double held = shortSegment ? segmentLength / 2.0 : least;
    if (length >= held) return;
    const std::string segmentText =
        "its segment, " + NumberText(segment.from) + " to " + NumberText(segment.to) + " of " + base.text + ",";
    const std::string shorterThan = shortSegment ? "half its segment's " + Shown(segmentLength) +
                                                       " m, over which a segment held at both ends buckles (" +
                                                       Shown(held) + " m at least)"
                                                 : AnyMember(least);
    findings.push_back(Refused(field, segment.factor, segmentText, length, shorterThan));
}

void AddSegmentFactors(const host::MemberModel& model, unsigned codeBit, std::vector<Finding>& findings)
{
    for (const auto& [subject, segments] : model.subjects) {
        const Base base = BaseOf(model.definition, AlongOfSubject(subject));
        if (!(base.length > 0.0)) continue;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const std::string field = "subjects." + SubjectName(subject) + "[" + std::to_string(i) + "].factor";
            if (const std::optional<double> least = LeastLengthOf(field, codeBit))
                AddSegmentFactor(field, segments[i], base, *least, findings);
        }
    }
}

}  // namespace

std::vector<Finding> FactorLengthFindings(const host::MemberModel& model, unsigned codeBit)
{
    std::vector<Finding> findings;
    if (model.calcMember) return findings;
    AddKeyFactors(model.definition, codeBit, findings);
    AddSegmentFactors(model, codeBit, findings);
    return findings;
}

}  // namespace codecheck

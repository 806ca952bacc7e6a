// Lengths a member file gives as a multiple of another, held by the length they give: a length
// -f times another (a buckling length of the member length, a steelnl length of its reference
// length) from 0.1 m, what any member buckles over, to 2000 m, a few times the longest member's
// 200 m; steelnl's buckling lengths, |bucklingCoef| times the system length, from 0.1 m; and its
// lateral-buckling reference lengths, ltbCoefA or ltbCoefB times the length about z, from 0.1 m to
// 500 m. A buckling length given in m is held by its own span (field_table.h), not by its member's
// length: restraints every 0.5 m along a 30 m chord are real.
#include <cmath>
#include <string>
#include <utility>

#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/read/field_rows.h"
#include "host/codecheck/read/relation_table.h"
#include "host/objects/calc_member.h"
#include "host/objects/number_text.h"

namespace codecheck::relation_rows {
namespace {

using host::NumberText;

// No member a code checks buckles over less than rows::kShortestBucklingLength: a shorter piece is
// a part of a joint. No member buckles over more than a few times the longest member's 200 m.
constexpr double kShortestLength = rows::kShortestBucklingLength;
constexpr double kLongestBucklingLength = 2000.0;
// No lateral-buckling reference length of steelnl reaches this (m): the longest steel members of
// buildings and bridges span about 150 m, and a reference length is at most a few times its
// member's.
constexpr double kLongestReferenceLength = 500.0;
constexpr const char* kShorterThanAny = " is shorter than any member buckles over (0.1 m at least)";

// A length -f times another: "definition.bucklingLengthY = -0.001 (0.001 times
// definition.memberLength = 6 m: 0.006 m)", held to what a member buckles over.
bool BreaksRelativeLength(const std::string& field, double value, const std::string& base, double baseLength,
                          std::vector<Breach>* breaches)
{
    if (!(value < 0.0) || !(baseLength > 0.0)) return false;
    const double length = -value * baseLength;
    const bool shorter = length < kShortestLength;
    if (!shorter && !(length > kLongestBucklingLength)) return false;
    const std::string shown = field + " = " + NumberText(value) + " (" + NumberText(-value) + " times " + base +
                              " = " + NumberText(baseLength) + " m: " + NumberText(length) + " m)";
    if (breaches)
        breaches->push_back({shown + (shorter ? kShorterThanAny
                                              : " is longer than any member buckles over (2000 m at most)"),
                             ""});
    return true;
}

// The COM path's buckling lengths of its member length; steelnl's lengths of its reference length.
bool CheckRelativeLengths(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    struct Relative {
        const char* field;
        double value;
        const char* base;
        double baseLength;
    };
    std::vector<Relative> lengths;
    if (const host::CalcMemberValues* member = in.model.calcMember.get()) {
        const MEMB_CodeCalcData& d = member->definition;
        lengths = {{"definition.lengthY", d.LengthY, "definition.referenceLength", d.ReferenceLength},
                   {"definition.lengthZ", d.LengthZ, "definition.referenceLength", d.ReferenceLength}};
    } else {
        const host::DefinitionValues& d = in.model.definition;
        lengths = {{"definition.bucklingLengthY", d.bucklingLengthY, "definition.memberLength", d.memberLength},
                   {"definition.bucklingLengthZ", d.bucklingLengthZ, "definition.memberLength", d.memberLength}};
    }
    return AnyBreaks(lengths, breaches, [&](const Relative& r) {
        return BreaksRelativeLength(r.field, r.value, r.base, r.baseLength, breaches);
    });
}

// "definition.lengthZ = -1 times definition.referenceLength = 0.12 m" or "definition.lengthY = 6 m".
std::string SystemLengthText(const char* field, double length, double referenceLength)
{
    const std::string text = "definition." + std::string(field) + " = " + NumberText(length);
    if (length >= 0.0) return text + " m";
    return text + " times definition.referenceLength = " + NumberText(referenceLength) + " m";
}

// A buckling length, |coefficient| times the system length about its axis, is no shorter than
// any member buckles over: a 12 m chord braced at every eighth (0.125) with its reference length
// written 0.12 m buckles over 15 mm. An axis of type 11 has no buckling; a coefficient of 0 is the
// module's to refuse.
constexpr SHORT kNoBuckling = 11;

bool CheckSteelnlBucklingLengths(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const MEMB_CodeCalcData& d = in.model.calcMember->definition;
    const struct {
        const char* axis;
        const char* length;
        double value;
        SHORT type;
        double coefficient;
    } axes[] = {{"Y", "lengthY", d.LengthY, d.BucklingTypeY, d.BucklingCoefY},
                {"Z", "lengthZ", d.LengthZ, d.BucklingTypeZ, d.BucklingCoefZ}};
    return AnyBreaks(axes, breaches, [&](const auto& a) {
        const double buckling = std::fabs(a.coefficient) * SystemLength(a.value, d.ReferenceLength);
        if (a.type == kNoBuckling || !(buckling > 0.0) || buckling >= kShortestLength) return false;
        if (breaches)
            breaches->push_back({"definition.bucklingCoef" + std::string(a.axis) + " = " + NumberText(a.coefficient) +
                                     " times " + SystemLengthText(a.length, a.value, d.ReferenceLength) +
                                     ": a buckling length of " + NumberText(buckling) + " m" + kShorterThanAny,
                                 ""});
        return true;
    });
}

// A lateral-buckling reference length, each coefficient times the length about z: below 0.1 m a
// slip that --trust-units checks as written, beyond 500 m a length no member has, whatever the user
// trusts.
bool CheckReferenceLengths(const MemberInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const MEMB_CodeCalcData& d = in.model.calcMember->definition;
    const double length = SystemLength(d.LengthZ, d.ReferenceLength);
    const std::string lengthText = SystemLengthText("lengthZ", d.LengthZ, d.ReferenceLength);
    const std::pair<const char*, double> coefficients[] = {{"ltbCoefA", d.LtbCoefA}, {"ltbCoefB", d.LtbCoefB}};
    bool broken = false;
    for (const auto& [key, coefficient] : coefficients) {
        const double reference = coefficient * length;
        const bool shorter = reference > 0.0 && reference < kShortestLength;
        const bool longer = reference > kLongestReferenceLength;
        broken |= shorter || longer;
        if (broken && !breaches) return true;
        if (shorter)
            breaches->push_back({"definition." + std::string(key) + " = " + NumberText(coefficient) + " times " +
                                     lengthText + ": a lateral-buckling reference length of " +
                                     NumberText(reference, DigitsApart(reference, kShortestLength)) + " m" +
                                     kShorterThanAny,
                                 ""});
        if (longer)
            breaches->push_back({"definition." + std::string(key) + ": a lateral-buckling reference length of " +
                                     NumberText(reference) + " m, " + key + " " + NumberText(coefficient) +
                                     " times the member length (" + lengthText + "): it takes at most " +
                                     NumberText(kLongestReferenceLength) + " m, beyond any member",
                                 "", false});
    }
    return broken;
}

constexpr RelationRow kLengthRelations[] = {
    MemberRow("a length −f: f × memberLength (steelnl: referenceLength), 0.1 to 2000 m",
              "no member buckles over less than 0.1 m (a part of a joint) or a few times the longest, 200 m",
              "a 60 m chord held every 0.3 m: −0.005, 0.3 m", MemberOwnCheck{CheckRelativeLengths}),
    MemberRow("|bucklingCoef| × system length ≥ 0.1 m",
              "no member buckles over less than 0.1 m; an axis of type 11 has no buckling",
              "a 60 m chord held every 0.3 m: 0.005 × 60 m", MemberOwnCheck{CheckSteelnlBucklingLengths}, kSteelnl),
    MemberRow("ltbCoefA, ltbCoefB × lengthZ, 0.1 to 500 m",
              "a reference length is at most a few times its member's, the longest steel spanning about 150 m",
              "a 60 m chord braced every 1.2 m: 0.02 × 60 m", MemberOwnCheck{CheckReferenceLengths}, kSteelnl),
};

}  // namespace

std::span<const RelationRow> LengthRows() { return kLengthRelations; }

}  // namespace codecheck::relation_rows

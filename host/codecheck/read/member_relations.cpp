#include "host/codecheck/read/member_relations.h"

#include <cmath>
#include <string>
#include <utility>

#include "host/codecheck/read/factor_lengths.h"
#include "host/codecheck/read/field_rows.h"
#include "host/codecheck/read/section_view.h"
#include "host/codecheck/read/unit_guess.h"
#include "host/objects/calc_member.h"
#include "host/objects/number_text.h"
#include "platform/text/text.h"

namespace codecheck {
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
constexpr const char* kTrust = "; --trust-units checks it as written";

Finding Refused(std::string text, bool trusted) { return {Finding::Kind::Refusal, std::move(text), trusted}; }

// A length -f times another: "definition.bucklingLengthY = -0.001 (0.001 times
// definition.memberLength = 6 m: 0.006 m)", held to what a member buckles over.
void AddRelativeLength(const std::string& field, double value, const std::string& base, double baseLength,
                       std::vector<Finding>& findings)
{
    if (!(value < 0.0) || !(baseLength > 0.0)) return;
    const double length = -value * baseLength;
    const std::string shown = field + " = " + NumberText(value) + " (" + NumberText(-value) + " times " + base +
                              " = " + NumberText(baseLength) + " m: " + NumberText(length) + " m)";
    if (length < kShortestLength)
        findings.push_back(Refused(shown + " is shorter than any member buckles over (0.1 m at least)" + kTrust, true));
    else if (length > kLongestBucklingLength)
        findings.push_back(
            Refused(shown + " is longer than any member buckles over (2000 m at most)" + kTrust, true));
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

void AddSteelnlBucklingLengths(const MEMB_CodeCalcData& definition, std::vector<Finding>& findings)
{
    const struct {
        const char* axis;
        const char* length;
        double value;
        SHORT type;
        double coefficient;
    } axes[] = {{"Y", "lengthY", definition.LengthY, definition.BucklingTypeY, definition.BucklingCoefY},
                {"Z", "lengthZ", definition.LengthZ, definition.BucklingTypeZ, definition.BucklingCoefZ}};
    for (const auto& a : axes) {
        const double buckling = std::fabs(a.coefficient) * SystemLength(a.value, definition.ReferenceLength);
        if (a.type == kNoBuckling || !(buckling > 0.0) || buckling >= kShortestLength) continue;
        findings.push_back(Refused(
            "definition.bucklingCoef" + std::string(a.axis) + " = " + NumberText(a.coefficient) + " times " +
                SystemLengthText(a.length, a.value, definition.ReferenceLength) + ": a buckling length of " +
                NumberText(buckling) + " m is shorter than any member buckles over (0.1 m at least)" + kTrust,
            true));
    }
}

void AddSteelnlRelations(const host::CalcMemberValues& member, std::vector<Finding>& findings)
{
    const MEMB_CodeCalcData& definition = member.definition;
    AddRelativeLength("definition.lengthY", definition.LengthY, "definition.referenceLength",
                      definition.ReferenceLength, findings);
    AddRelativeLength("definition.lengthZ", definition.LengthZ, "definition.referenceLength",
                      definition.ReferenceLength, findings);
    AddSteelnlBucklingLengths(definition, findings);
    const double length = SystemLength(definition.LengthZ, definition.ReferenceLength);
    const std::string lengthText = SystemLengthText("lengthZ", definition.LengthZ, definition.ReferenceLength);
    const std::pair<const char*, double> coefficients[] = {{"ltbCoefA", definition.LtbCoefA},
                                                           {"ltbCoefB", definition.LtbCoefB}};
    for (const auto& [key, coefficient] : coefficients) {
        const double reference = coefficient * length;
        if (reference > 0.0 && reference < kShortestLength)
            findings.push_back(Refused("definition." + std::string(key) + " = " + NumberText(coefficient) + " times " +
                                           lengthText + ": a lateral-buckling reference length of " +
                                           NumberText(reference, 6) +
                                           " m is shorter than any member buckles over (0.1 m at least)" + kTrust,
                                       true));
        if (reference > kLongestReferenceLength)
            findings.push_back(Refused("definition." + std::string(key) + ": a lateral-buckling reference length of " +
                                           NumberText(reference) + " m, " + key + " " + NumberText(coefficient) +
                                           " times the member length (" + lengthText +
                                           "): it takes at most " + NumberText(kLongestReferenceLength) +
                                           " m, beyond any member",
                                       false));
    }
}

// Two material values of which the first is never below the second, by host code.
struct Order {
    LONG higher;
    LONG lower;
    const char* why;
};

constexpr Order kOrders[] = {
    {7, 4, "no steel has an ultimate strength below its yield strength"},
    {2, 11, "no timber has a fifth-percentile modulus E0,05 above its mean modulus E0,mean"},
};

std::string PathOf(const host::MaterialValues& material, LONG code)
{
    const auto named = material.realNames.find(code);
    return "material.reals." + (named == material.realNames.end() ? std::to_string(code) : named->second);
}

void AddMaterialOrders(const host::MaterialValues& material, std::vector<Finding>& findings)
{
    const std::map<LONG, double>& reals = material.reals;
    for (const Order& order : kOrders) {
        const auto higher = reals.find(order.higher);
        const auto lower = reals.find(order.lower);
        if (higher == reals.end() || lower == reals.end() || !(higher->second < lower->second)) continue;
        findings.push_back(Refused(platform::text::Format("%s = %g N/m² is below %s = %g N/m²: %s",
                                                          PathOf(material, order.higher).c_str(), higher->second,
                                                          PathOf(material, order.lower).c_str(), lower->second,
                                                          order.why),
                                   false));
    }
}

// A member shorter than 1 m is at least half as long as its section is deep or wide: a shorter
// piece is a part of a joint (a stiffener, a bracket). A 12 m beam 0.4 m deep written 0.12 m is far
// shorter; a deep girder on a short span of a metre or more is left to the codes.
constexpr double kShortestPerDepth = 0.5;
constexpr double kShortMember = 1.0;

void AddLengthAgainstSection(const std::string& field, double length, const host::MemberModel& model,
                             std::vector<Finding>& findings)
{
    if (!(length > 0.0) || length >= kShortMember) return;
    for (const SectionView& view : SectionViews(model)) {
        std::size_t largest = kNone;
        for (std::size_t size : {kH, kB})
            if (Usable(view.values[size]) && (largest == kNone || view.values[size] > view.values[largest]))
                largest = size;
        if (largest == kNone || length >= kShortestPerDepth * view.values[largest]) continue;
        findings.push_back(Refused(platform::text::Format(
                                       "%s = %g m is shorter than half of %s: a piece shorter than half its section's "
                                       "depth or width is a part of a joint, not a member; %s--trust-units checks it "
                                       "as written",
                                       field.c_str(), length, ValueText(view, largest).c_str(),
                                       UnitGuess(length, 1, kShortestPerDepth * view.values[largest], 400.0).c_str()),
                                   true));
        return;
    }
}

// The stressed volume of an apex zone, V = volumeRatio·V0 (V0 = 0.01 m³), against the beam's b
// and h_ap: a double-tapered apex stresses b·hap²·(1 − tan α/4), at least 0.75·b·hap²; a curved
// or pitched cambered one its curved part, b·β·hap·(r_in + hap/2), at least a tenth of b·hap² for
// a curve of 5° or more (β 0.087) whose inner radius is the apex depth or more. V/V0 × 0.01 (V
// written in m³) or × 0.001 lies below.
constexpr double kReferenceVolume = 0.01;
constexpr double kLeastApexShare = 0.1;

const host::DetailedFieldValues* FieldOf(const host::DetailedPartValues& part, const char* name)
{
    for (const host::DetailedFieldValues& field : part.fields)
        if (field.name == name && field.values.size() == 1 && !field.list) return &field;
    return nullptr;
}

// The section's width, "section.properties.b = 0.14 m", where a view gives it (the constant
// section's, else a variable section's first); none: 0.
std::pair<double, std::string> SectionWidth(const host::MemberModel& model)
{
    for (const SectionView& view : SectionViews(model))
        if (Usable(view.values[kB])) return {view.values[kB], ValueText(view, kB)};
    return {0.0, {}};
}

void AddApexVolume(const host::MemberModel& model, std::vector<Finding>& findings)
{
    const auto [b, width] = SectionWidth(model);
    if (!(b > 0.0)) return;
    for (const host::DetailedPartValues& part : model.detailedChecks) {
        const host::DetailedFieldValues* ratio = FieldOf(part, "volumeRatio");
        const host::DetailedFieldValues* depth = FieldOf(part, "hap");
        if (!ratio || !depth || !Usable(ratio->values[0]) || !Usable(depth->values[0])) continue;
        const double hap = depth->values[0];
        const double least = kLeastApexShare * b * hap * hap;
        const double volume = ratio->values[0] * kReferenceVolume;
        if (!std::isfinite(least) || volume >= least) continue;
        const double asVolume = ratio->values[0] / kReferenceVolume;
        const std::string hint =
            asVolume * kReferenceVolume >= least
                ? platform::text::Format("written as V in m³? V = %g m³ is V/V0 = %g; ", ratio->values[0], asVolume)
                : std::string("the field is V/V0, V0 = 0.01 m³; ");
        findings.push_back(Refused(
            platform::text::Format("detailedChecks.%s.volumeRatio = %g (V/V0: a stressed volume V of %g m³) cannot "
                                   "belong with %s and detailedChecks.%s.hap = %g m: no apex zone is smaller than a "
                                   "tenth of b·hap² = %g m³; %s--trust-units checks it as written",
                                   part.name.c_str(), ratio->values[0], volume, width.c_str(), part.name.c_str(), hap,
                                   least, hint.c_str()),
            true));
    }
}

}  // namespace

std::vector<Finding> MemberRelationFindings(const host::MemberModel& model, unsigned codeBit)
{
    std::vector<Finding> findings;
    if (model.calcMember) {
        AddSteelnlRelations(*model.calcMember, findings);
        AddLengthAgainstSection("definition.lengthY", host::CalcMemberLength(model.calcMember->definition), model,
                                findings);
        return findings;
    }
    const host::DefinitionValues& definition = model.definition;
    AddRelativeLength("definition.bucklingLengthY", definition.bucklingLengthY, "definition.memberLength",
                      definition.memberLength, findings);
    AddRelativeLength("definition.bucklingLengthZ", definition.bucklingLengthZ, "definition.memberLength",
                      definition.memberLength, findings);
    for (Finding& finding : FactorLengthFindings(model, codeBit)) findings.push_back(std::move(finding));
    AddLengthAgainstSection("definition.memberLength", definition.memberLength, model, findings);
    AddMaterialOrders(model.material, findings);
    AddApexVolume(model, findings);
    return findings;
}

}  // namespace codecheck

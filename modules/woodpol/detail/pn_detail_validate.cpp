// The validation of a detailed-check input before it is calculated: each part's rules in order,
// the first that fails giving its code. A rule is written as the condition the input must meet,
// so that a value that is no number fails it.
#include <span>

#include "modules/woodpol/detail/pn_detail_ids.h"
#include "modules/woodpol/detail/pn_detail_results.h"
#include "common/timbercommon/ec5_apex_factors.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timbercommon/match_sign.h"

namespace woodpol {
namespace {

using timbercommon::IsInputLength;

// What the rules read besides the input: the member length and the depth at the notched end.
struct PnValidation {
    double L = 0.0;
    double notchDepth = 0.0;
};

template <class Part>
struct PnRule {
    int code;
    bool (*holds)(const Part& in, const PnValidation& v);
};

template <class Part>
int FirstFailure(std::span<const PnRule<Part>> rules, const Part& in, const PnValidation& v)
{
    for (const PnRule<Part>& rule : rules)
        if (!rule.holds(in, v)) return rule.code;
    return 0;
}

constexpr PnRule<DTR_TransComp> kPnCompressionRules[] = {
    {1, [](const DTR_TransComp& c, const PnValidation&) { return IsInputLength(c.LengthL); }},
    {2, [](const DTR_TransComp& c, const PnValidation& v) { return c.LengthL < v.L; }},
    {3, [](const DTR_TransComp& c, const PnValidation&) { return IsInputLength(c.LengthL1); }},
    {4, [](const DTR_TransComp& c, const PnValidation& v) { return v.L - c.LengthL > c.LengthL1; }},
    {5, [](const DTR_TransComp& c, const PnValidation&) { return IsInputLength(c.Dista); }},
    {6, [](const DTR_TransComp& c, const PnValidation& v) { return v.L - c.LengthL - c.LengthL1 > c.Dista; }},
};

constexpr PnRule<DTR_Cuts> kPnNotchRules[] = {
    {11, [](const DTR_Cuts& c, const PnValidation&) { return IsInputLength(c.He); }},
    {12, [](const DTR_Cuts& c, const PnValidation& v) { return c.He < v.notchDepth; }},
    {13, [](const DTR_Cuts& c, const PnValidation&) { return IsInputLength(c.La); }},
    {14, [](const DTR_Cuts& c, const PnValidation& v) { return c.La < v.L; }},
    {15, [](const DTR_Cuts& c, const PnValidation&) { return !IsSlopedNotch(c) || IsInputLength(c.Lb); }},
    {16, [](const DTR_Cuts& c, const PnValidation& v) { return !IsSlopedNotch(c) || c.Lb < v.L; }},
};

constexpr short kPnApexUnchosen = 0;
// Code 18 tests the kind 0 that no stored choice has; kept, as the texts number it.
constexpr double kPnApexAngleLimit = 10.0;
constexpr double kPnApexRightAngle = 90.0;

constexpr PnRule<DTR_Curves> kPnApexRules[] = {
    {17, [](const DTR_Curves& c, const PnValidation&) { return c.Type == timbercommon::kApexCurved || c.Alfa > 0.0; }},
    {18, [](const DTR_Curves& c, const PnValidation&) { return c.Type != kPnApexUnchosen || !(c.Alfa > kPnApexAngleLimit); }},
    // An apex angle outside the 0 to 90 degrees the check would clamp it to is no beam's: refused.
    {24, [](const DTR_Curves& c, const PnValidation&) { return c.Alfa >= 0.0 && c.Alfa < kPnApexRightAngle; }},
    {19, [](const DTR_Curves& c, const PnValidation&) { return c.Type == timbercommon::kApexDoubleTapered || IsInputLength(c.Rin); }},
    {20, [](const DTR_Curves& c, const PnValidation&) { return IsInputLength(c.Hap); }},
    {21, [](const DTR_Curves& c, const PnValidation&) { return c.Type == timbercommon::kApexDoubleTapered || IsInputLength(c.T); }},
    {22, [](const DTR_Curves& c, const PnValidation&) { return c.Type == timbercommon::kApexDoubleTapered || c.Hap >= c.T; }},
    // A volume ratio is zero at the zero tolerance of a ratio: 1e-13 would raise the strength 400 times.
    {23, [](const DTR_Curves& c, const PnValidation&) { return c.VolumeRatio > timbercommon::kZeroTolerance; }},
};

constexpr int kPnNoPosition = 7, kPnListsDiffer = 8, kPnOutsideMember = 9, kPnBadSize = 10;

}  // namespace

int PnDetailResults::ValidateInput(const DTR_Data& input)
{
    PnValidation v{input.Openings.MemberLength, 0.0};
    // The notched end is read also when the notch is not checked.
    results_.Clear();
    const double v0 = ShearAt(0.0);
    const timbercommon::NotchSupportEnd end = timbercommon::GoverningSupportEnd(v0, ShearAt(1.0));
    v.notchDepth = TaperedSectionValue(end.End, kSectionDepth);
    if (input.TransComp.Enabled)
        if (const int code = FirstFailure<DTR_TransComp>(kPnCompressionRules, input.TransComp, v)) return code;
    if (input.Cuts.Enabled)
        if (const int code = FirstFailure<DTR_Cuts>(kPnNotchRules, input.Cuts, v)) return code;
    if (input.Curves.Enabled)
        if (const int code = FirstFailure<DTR_Curves>(kPnApexRules, input.Curves, v)) return code;
    if (input.Openings.Enabled) return ValidateOpenings(input.Openings);
    return 0;
}

// Each opening lies inside the member and leaves depth beside it, the depth taken at the
// opening's own place along a tapered member.
int PnDetailResults::ValidateOpenings(const timbercommon::DTR_Openings& in)
{
    if (in.Positions.empty()) return kPnNoPosition;
    if (in.Sizes.size() != in.Positions.size()) return kPnListsDiffer;
    const double L = in.MemberLength;
    for (std::size_t i = 0; i < in.Positions.size(); ++i) {
        const double size = in.Sizes[i];
        if (!IsInputLength(size)) return kPnBadSize;
        const double x = in.PositionsInMetres() ? in.Positions[i] : in.Positions[i] * L;
        if (!(x - size / 2.0 > 0.0) || !(x + size / 2.0 < L)) return kPnOutsideMember;
        if (!(TaperedSectionValue(x / L, kSectionDepth) > size)) return kPnBadSize;
    }
    return 0;
}

}  // namespace woodpol

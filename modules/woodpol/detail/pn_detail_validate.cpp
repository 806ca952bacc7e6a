// The validation of a detailed-check input before it is calculated: each part's rules in order,
// the first that fails giving its code and the fields it reads. A rule is written as the
// condition the input must meet, so that a value that is no number fails it.
#include <cstddef>
#include <vector>

#include "modules/woodpol/detail/pn_detail_ids.h"
#include "modules/woodpol/detail/pn_detail_results.h"
#include "common/timbercommon/ec5_apex_factors.h"
#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timbercommon/match_sign.h"

namespace woodpol {
namespace {

using timbercommon::InputRefusal;
using timbercommon::IsInputLength;

// What the rules read besides the input: the member length and the depth at the notched end.
struct PnValidation {
    double L = 0.0;
    double notchDepth = 0.0;
};

template <class Part>
using PnRule = timbercommon::InputRule<Part, PnValidation>;

using PnComp = DTR_TransComp;
using PnOpenings = timbercommon::DTR_Openings;

constexpr PnRule<PnComp> kPnCompressionRules[] = {
    {1, "compression.l", [](const PnComp& c, const PnValidation&) { return IsInputLength(c.LengthL); }},
    {2, "compression.l, memberLength", [](const PnComp& c, const PnValidation& v) { return c.LengthL < v.L; }},
    {3, "compression.l1", [](const PnComp& c, const PnValidation&) { return IsInputLength(c.LengthL1); }},
    {4, "compression.l1, compression.l, memberLength",
     [](const PnComp& c, const PnValidation& v) { return v.L - c.LengthL > c.LengthL1; }},
    {5, "compression.a", [](const PnComp& c, const PnValidation&) { return IsInputLength(c.Dista); }},
    {6, "compression.a, compression.l, compression.l1, memberLength",
     [](const PnComp& c, const PnValidation& v) { return v.L - c.LengthL - c.LengthL1 > c.Dista; }},
};

constexpr PnRule<DTR_Cuts> kPnNotchRules[] = {
    {11, "notch.he", [](const DTR_Cuts& c, const PnValidation&) { return IsInputLength(c.He); }},
    {12, "notch.he, sectionDepth", [](const DTR_Cuts& c, const PnValidation& v) { return c.He < v.notchDepth; }},
    {13, "notch.x", [](const DTR_Cuts& c, const PnValidation&) { return IsInputLength(c.La); }},
    {14, "notch.x, memberLength", [](const DTR_Cuts& c, const PnValidation& v) { return c.La < v.L; }},
    {15, "notch.slopeLength",
     [](const DTR_Cuts& c, const PnValidation&) { return !IsSlopedNotch(c) || IsInputLength(c.Lb); }},
    {16, "notch.slopeLength, memberLength",
     [](const DTR_Cuts& c, const PnValidation& v) { return !IsSlopedNotch(c) || c.Lb < v.L; }},
};

constexpr short kPnApexUnchosen = 0;
// Code 18 tests the kind 0 that no stored choice has; kept, as the texts number it.
constexpr double kPnApexAngleLimit = 10.0;
constexpr double kPnApexRightAngle = 90.0;

bool PnDoubleTapered(const DTR_Curves& c) { return c.Type == timbercommon::kApexDoubleTapered; }

// V/V0 below every apex zone a beam can have, V0 = 0.01 m³. The smallest apex, 40 mm wide and 50 mm
// deep, stresses b h_ap² = 1e-4 m³ where its faces are parallel (V/V0 0.01, on it, not above), and
// a double-tapered one b h_ap² (1 - tan α / 4): 0.00956 at 10°, 0.0075 at 45°, 0.005 at tan α = 2
// (63°). Below that kvol = (V0/V)^0.2 above 2.89 is no beam's: 2e-12 raised the strength 219 times.
constexpr double kPnSmallestVolumeRatio = 0.005;

constexpr PnRule<DTR_Curves> kPnApexRules[] = {
    {17, "apex.alpha",
     [](const DTR_Curves& c, const PnValidation&) { return c.Type == timbercommon::kApexCurved || c.Alfa > 0.0; }},
    {18, "apex.alpha, apex.type",
     [](const DTR_Curves& c, const PnValidation&) {
         return c.Type != kPnApexUnchosen || !(c.Alfa > kPnApexAngleLimit);
     }},
    // An apex angle outside the 0 to 90 degrees the check would clamp it to is no beam's: refused.
    {24, "apex.alpha",
     [](const DTR_Curves& c, const PnValidation&) { return c.Alfa >= 0.0 && c.Alfa < kPnApexRightAngle; }},
    {19, "apex.rin", [](const DTR_Curves& c, const PnValidation&) { return PnDoubleTapered(c) || IsInputLength(c.Rin); }},
    {20, "apex.hap", [](const DTR_Curves& c, const PnValidation&) { return IsInputLength(c.Hap); }},
    {21, "apex.t", [](const DTR_Curves& c, const PnValidation&) { return PnDoubleTapered(c) || IsInputLength(c.T); }},
    {22, "apex.hap, apex.t", [](const DTR_Curves& c, const PnValidation&) { return PnDoubleTapered(c) || c.Hap >= c.T; }},
    {23, "apex.volumeRatio",
     [](const DTR_Curves& c, const PnValidation&) { return c.VolumeRatio >= kPnSmallestVolumeRatio; }},
};

constexpr PnRule<PnOpenings> kPnOpeningListRules[] = {
    {7, "openings.positions", [](const PnOpenings& o, const PnValidation&) { return !o.Positions.empty(); }},
    {8, "openings.sizes, openings.positions",
     [](const PnOpenings& o, const PnValidation&) { return o.Sizes.size() == o.Positions.size(); }},
};

// One opening: its size and its centre from the member start (m), and the member depth there,
// read only for an opening that lies inside the member.
struct PnOpening {
    double size = 0.0;
    double x = 0.0;
    double depth = 0.0;
};

constexpr PnRule<PnOpening> kPnOpeningPlaceRules[] = {
    {10, "openings.sizes, sectionDepth", [](const PnOpening& o, const PnValidation&) { return IsInputLength(o.size); }},
    {9, "openings.positions, openings.sizes, memberLength",
     [](const PnOpening& o, const PnValidation& v) { return o.x - o.size / 2.0 > 0.0 && o.x + o.size / 2.0 < v.L; }},
};

constexpr PnRule<PnOpening> kPnOpeningDepthRules[] = {
    {10, "openings.sizes, sectionDepth", [](const PnOpening& o, const PnValidation&) { return o.depth > o.size; }},
};

}  // namespace

int PnDetailResults::ValidateInput(const DTR_Data& input) { return Refusal(input).code; }

InputRefusal PnDetailResults::Refusal(const DTR_Data& input)
{
    PnValidation v{input.Openings.MemberLength, 0.0};
    // The notched end is read also when the notch is not checked.
    results_.Clear();
    const double v0 = ShearAt(0.0);
    const timbercommon::NotchSupportEnd end = timbercommon::GoverningSupportEnd(v0, ShearAt(1.0));
    v.notchDepth = TaperedSectionValue(end.End, kSectionDepth);
    if (input.TransComp.Enabled)
        if (const InputRefusal refusal = FirstRefusal(kPnCompressionRules, input.TransComp, v); refusal.Refused())
            return refusal;
    if (input.Cuts.Enabled)
        if (const InputRefusal refusal = FirstRefusal(kPnNotchRules, input.Cuts, v); refusal.Refused()) return refusal;
    if (input.Curves.Enabled)
        if (const InputRefusal refusal = FirstRefusal(kPnApexRules, input.Curves, v); refusal.Refused()) return refusal;
    if (input.Openings.Enabled) return OpeningsRefusal(input.Openings);
    return {};
}

// Each opening lies inside the member and leaves depth beside it, the depth taken at the
// opening's own place along a tapered member.
InputRefusal PnDetailResults::OpeningsRefusal(const PnOpenings& in)
{
    const PnValidation v{in.MemberLength, 0.0};
    if (const InputRefusal list = FirstRefusal(kPnOpeningListRules, in, v); list.Refused()) return list;
    for (std::size_t i = 0; i < in.Positions.size(); ++i) {
        PnOpening opening{in.Sizes[i], in.PositionsInMetres() ? in.Positions[i] : in.Positions[i] * v.L};
        if (const InputRefusal place = FirstRefusal(kPnOpeningPlaceRules, opening, v); place.Refused()) return place;
        opening.depth = TaperedSectionValue(opening.x / v.L, kSectionDepth);
        if (const InputRefusal depth = FirstRefusal(kPnOpeningDepthRules, opening, v); depth.Refused()) return depth;
    }
    return {};
}

std::vector<InputRefusal> PnDetailInputRefusals()
{
    return timbercommon::RefusalsOf(kPnCompressionRules, kPnNotchRules, kPnApexRules, kPnOpeningListRules,
                                   kPnOpeningPlaceRules, kPnOpeningDepthRules);
}

}  // namespace woodpol

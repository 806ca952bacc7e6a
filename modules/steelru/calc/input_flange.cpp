/*
 * Decides which flange of a member is compressed, from the corner stresses already in the record,
 * and sets the length over which that flange can buckle sideways. The stress split therefore has
 * to be in the record first. Both restraint types are tested before anything is written, even
 * though at most one flange is used.
 */
#include "modules/steelru/calc/input_flange.h"

#include <algorithm>

namespace steelru {
namespace {

// Restraint types of a flange (pictures of the flange lengths).
constexpr SHORT kInputFlangeHeld = 2;
constexpr SHORT kInputFlangeUser = 1;
constexpr SHORT kInputFlangeLast = kFlangeTypeFromPoints;

struct InputFlangeSide {
    SHORT type;
    double userCoef;
    double hostLength;
    double hostFactor;
};

bool InputFlangeKnown(SHORT type)
{
    return type >= 0 && type <= kInputFlangeLast;
}

// The base length times the coefficient of the flange's type.
double InputFlangeLength(double base, const InputFlangeSide& side)
{
    // A 6 m member with a coefficient of 0.5 gives 3 m. The type below uses the host's length and
    // factor instead and ignores the member's length.
    if (side.type == kInputFlangeUser) return base * side.userCoef;
    if (side.type == kFlangeTypeFromPoints) return side.hostLength * side.hostFactor;
    return base;  // type 0: the member's length
}

}  // namespace

FlangeOutcome LateralBucklingFlange(const PointInput& in, CODE_Result& r)
{
    const MembDefRecord& def = in.definition;
    if (def.LaterBuck == 0) return FlangeOutcome::kDone;
    if (!InputFlangeKnown(def.UppFlange) || !InputFlangeKnown(def.LowFlange)) return FlangeOutcome::kStoredCode;
    const auto& s = r.Stresses;
    const double sigma0 = r.StressState == 0 ? s[5] : s[4];
    // Corner stresses, compression positive: c1 and c2 lie on the upper flange and share s[6], c3
    // and c4 on the lower one and share s[8]. With sigma0 = 20, s[6] = 100, s[8] = -100 and no
    // other part, the upper corners have 120 and the lower ones -80, so the upper flange is
    // chosen.
    const double c1 = sigma0 + s[6] + s[7];
    const double c2 = sigma0 + s[6] + s[9];
    const double c3 = sigma0 + s[8] + s[9];
    const double c4 = sigma0 + s[8] + s[7];
    const InputFlangeSide upper{def.UppFlange, def.UppFlangeCoef, in.flangeLengthUpper, in.flangeFactorUpper};
    const InputFlangeSide lower{def.LowFlange, def.LowFlangeCoef, in.flangeLengthLower, in.flangeFactorLower};
    const InputFlangeSide* side = nullptr;
    if ((c1 > 0.0 || c2 > 0.0) && def.UppFlange != kInputFlangeHeld && std::max(c1, c2) > std::max(c3, c4)) {
        r.CompressedFlange = 1;
        side = &upper;
    } else if ((c3 > 0.0 || c4 > 0.0) && def.LowFlange != kInputFlangeHeld) {
        r.CompressedFlange = 2;
        side = &lower;
    } else {
        r.Flags |= kFlagNoLateralBuckling;
        return FlangeOutcome::kDone;
    }
    r.LoadedFlangeValue = InputFlangeLength(in.memberLength, *side);
    return FlangeOutcome::kDone;
}

}  // namespace steelru

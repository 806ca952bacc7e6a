#include <algorithm>
#include <cmath>

#include "common/codefw/definition_record.h"
#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_buckling_values.h"
#include "modules/steelno/calc/ns_check_ratio.h"

namespace steelno {
namespace {

constexpr SHORT kUpperFlange = 1;
constexpr SHORT kLowerFlange = 2;
// Flange length type of a braced flange: no lateral buckling.
constexpr SHORT kFlangeTypeBraced = 4;
constexpr int kLengthAboutZ = 2;

// Upper flange compressed where a top corner is and the top is the more compressed side;
// else the lower flange where a bottom corner is; 0 when neither.
SHORT ChooseCompressedFlange(const NsPoint& p)
{
    const CODE_Result& r = p.r;
    const double s0 = r.ForceCase == 0 ? r.SigmaNTension : r.SigmaN;
    const double e1 = s0 + r.SigmaMyTop + r.SigmaMzLeft;
    const double e2 = s0 + r.SigmaMyTop + r.SigmaMzRight;
    const double e3 = s0 + r.SigmaMyBottom + r.SigmaMzRight;
    const double e4 = s0 + r.SigmaMyBottom + r.SigmaMzLeft;
    const NS_MembParams& params = p.def.params;
    if ((e1 > 0.0 || e2 > 0.0) && params.UppFlange != kFlangeTypeBraced && std::max(e1, e2) > std::max(e3, e4))
        return kUpperFlange;
    if (e3 > 0.0 || (e4 > 0.0 && params.LowFlange != kFlangeTypeBraced)) return kLowerFlange;
    return 0;
}

// The buckling length about z, the base of the lateral length. Only a member that asks for the
// lateral check is refused for a relative length without a member length.
double LateralBaseLength(NsPoint& p)
{
    const double stored = p.def.Length[kLengthAboutZ - 1];
    if (p.def.params.LaterBuck == 0 && !(stored >= 0.0) && !codefw::HasMemberLength(p.in.GetMemberLength()))
        return 0.0;
    return ResolvedLength(p, kLengthAboutZ);
}

// The lateral length of the compressed flange by its length type, a magnitude; a braced flange
// switches the lateral rows off and keeps the base length.
double LateralLength(NsPoint& p, SHORT flange)
{
    const NS_MembParams& params = p.def.params;
    const bool upper = flange == kUpperFlange;
    const SHORT type = upper ? params.UppFlange : params.LowFlange;
    if (type == kFlangeTypeFromPoints) {
        const double length = upper ? p.in.GetValue(kValueLateralLengthUpper) : p.in.GetValue(kValueLateralLengthLower);
        const double factor = upper ? p.in.GetValue(kValueLateralFactorUpper) : p.in.GetValue(kValueLateralFactorLower);
        return std::fabs(length * factor);
    }
    const double L = LateralBaseLength(p);
    switch (type) {
    case 0: return 2.0 * L;
    case 1: return L;
    case 2: return 0.5 * L;
    case kFlangeTypeUser: return std::fabs(L * (upper ? params.UppFlangeCoef : params.LowFlangeCoef));
    default: SwitchOffLateralBuckling(p.r); return L;
    }
}

// The load's height above the shear centre: at the top flange, a share of it, at the centre or
// at the bottom flange.
void SetLoadLevel(NsPoint& p)
{
    const double half = p.secFlagged.h / 2.0;
    const NS_MembParams& params = p.def.params;
    CODE_Result& r = p.r;
    switch (params.LoadLevel) {
    case 0: r.LoadLevelZg = half; break;
    case 1:
    case 3: r.LoadLevelZg = params.LoadLevelValue * half; break;
    case 2: r.LoadLevelZg = 0.0; break;
    case 4: r.LoadLevelZg = -half; break;
    default: SwitchOffLateralBuckling(r); break;
    }
}

}  // namespace

double CompressedFlangeFactor(const NsPoint& p)
{
    return p.in.GetValue(p.r.CompressedFlange == kUpperFlange ? kValueLateralFactorUpper : kValueLateralFactorLower);
}

void SetupLateralBuckling(NsPoint& p)
{
    CODE_Result& r = p.r;
    r.CompressedFlange = ChooseCompressedFlange(p);
    if (r.CompressedFlange == 0) {
        SwitchOffLateralBuckling(r);
        r.LengthLT = LateralBaseLength(p);
    } else {
        r.LengthLT = LateralLength(p, r.CompressedFlange);
    }
    SetLoadLevel(p);
}

}  // namespace steelno

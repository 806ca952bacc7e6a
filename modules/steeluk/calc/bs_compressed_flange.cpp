// The flange in compression at the point and the effective length LE of the lateral-torsional
// check.
#include <algorithm>
#include <cmath>

#include "common/codefw/not_checkable.h"
#include "common/codefw/picture_coefficients.h"
#include "common/modulecore/physical_range.h"
#include "modules/steeluk/calc/bs_lateral_lengths.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {
namespace {

constexpr SHORT kFlangeNone = 0;
constexpr SHORT kFlangeUpper = 1;
constexpr SHORT kFlangeLower = 2;
constexpr SHORT kLastLaterBuck = 2;

// Ids of the flanges' restraint segments: length and factor.
constexpr int kValueUpperSegment = 55;
constexpr int kValueLowerSegment = 56;
constexpr int kValueUpperFactor = 59;
constexpr int kValueLowerFactor = 60;

// The flange of the larger compression at its corners (compression positive); the lower one on
// equal corners.
SHORT CompressedFlange(const CODE_Result& r, const BS59_MembParams& def)
{
    const double s0 = r.ForceCase == 0 ? r.SigmaNt : r.SigmaNc;
    const double u1 = s0 + r.SigmaMy1 + r.SigmaMz1;
    const double u2 = s0 + r.SigmaMy1 + r.SigmaMz2;
    const double w1 = s0 + r.SigmaMy2 + r.SigmaMz1;
    const double w2 = s0 + r.SigmaMy2 + r.SigmaMz2;
    if ((u1 > 0.0 || u2 > 0.0) && def.UppFlange != kFlangeRestrained && std::max(u1, u2) > std::max(w1, w2))
        return kFlangeUpper;
    if ((w1 > 0.0 || w2 > 0.0) && def.LowFlange != kFlangeRestrained) return kFlangeLower;
    return kFlangeNone;
}

// LE of the compressed flange; 0 when the member length it is a multiple of is none.
double EffectiveLength(BsPoint& p, SHORT flange)
{
    const BS59_MembParams& def = p.def;
    const bool upper = flange == kFlangeUpper;
    const SHORT type = upper ? def.UppFlange : def.LowFlange;
    const double k = LateralLengthFactor(def.LaterBuck, type);
    if (k == codefw::kCoefficientInternalPoints) {
        return upper ? p.in.GetValue(kValueUpperSegment) * p.in.GetValue(kValueUpperFactor)
                     : p.in.GetValue(kValueLowerSegment) * p.in.GetValue(kValueLowerFactor);
    }
    const double L = p.in.GetMemberLength();
    if (!modulecore::IsPositiveQuantity(L)) return 0.0;
    if (AddsTwiceDepth(def.LaterBuck, type)) return 2.0 * p.sec.h + k * L;
    if (k == codefw::kCoefficientUserFactor) return (upper ? def.UppFlangeCoef : def.LowFlangeCoef) * L;
    return k * L;
}

}  // namespace

void CompressedFlangeAndLength(BsPoint& p)
{
    CODE_Result& r = p.r;
    if (p.def.LaterBuck < 0 || p.def.LaterBuck > kLastLaterBuck) {
        p.Refuse(codefw::kReasonStoredCode);
        return;
    }
    r.LengthLTKind = CompressedFlange(r, p.def);
    if (r.LengthLTKind == kFlangeNone) {
        r.Flags |= kFlagNoLateralBuckling | kFlagLtbNoCompressedFlange;
        return;
    }
    // A negative factor or length counts by its magnitude.
    r.LengthLT = std::fabs(EffectiveLength(p, r.LengthLTKind));
}

}  // namespace steeluk

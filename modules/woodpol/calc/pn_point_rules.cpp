// The rules of the check entry between and after the steps: lengths and the buckling switch of
// each direction, the limit slenderness, the flags of the buckling checks, the net area, the
// tapered-beam decision and the governing ratio.
#include <cmath>
#include <optional>

#include "common/codefw/calc/buckling_left_out.h"
#include "common/modulecore/physical_range.h"
#include "hostapi/refhost/limit_slenderness_rule.h"
#include "modules/woodpol/calc/pn_check_member.h"
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_steps.h"
#include "modules/woodpol/calc/pn_tapered.h"

namespace woodpol {
namespace {

// Below this a length, second moment or coefficient counts as none.
constexpr double kNone = 1e-12;
// A buckling-length coefficient below this, other than exactly 0 (no buckling about the axis on
// purpose), is no coefficient.
constexpr double kSmallestCoefficient = 1e-6;
// The limit slenderness applies above this compression (N).
constexpr double kLimitCompression = 0.001;
// A moment counts as present above this.
constexpr double kMomentPresent = 1e-12;

// One direction of flexural buckling as the record and the definition hold it.
struct PnDirection {
    int lengthId;
    int coefficientId;
    double CODE_Result::*length;
    double CODE_Result::*bucklingLength;
    SHORT CODE_Result::*buckling;
    double PnSection::*inertia;
    SHORT MembDefRecord::*support;
    LONG noLengthReason;
    LONG coefficientReason;
    bool aboutZ;
};
constexpr PnDirection kPnDirections[] = {
    {kValueLengthY, kValueCoefficientY, &CODE_Result::LengthY, &CODE_Result::BucklingLengthY, &CODE_Result::BucklingY,
     &PnSection::Iy, &MembDefRecord::SuppCondY, kReasonNoBucklingLengthY, kReasonBucklingCoefficientY, false},
    {kValueLengthZ, kValueCoefficientZ, &CODE_Result::LengthZ, &CODE_Result::BucklingLengthZ, &CODE_Result::BucklingZ,
     &PnSection::Iz, &MembDefRecord::SuppCondZ, kReasonNoBucklingLengthZ, kReasonBucklingCoefficientZ, true},
};

// A compressed member asks for buckling about an axis unless its type is the one without
// buckling or its coefficient is exactly 0: a length or coefficient of nothing there would drop
// the check and pass the point on its strength alone.
LONG MadeUpDirection(const PnPoint& p, const PnDirection& d, double length, double coefficient)
{
    const bool asked = p.def.*d.support != kNoFlexuralBucklingType && coefficient != 0.0;
    if (!asked || !(p.forces.N > kNone)) return codefw::kReasonNone;
    if (!(length > kNone)) return d.noLengthReason;
    return coefficient < kSmallestCoefficient ? d.coefficientReason : codefw::kReasonNone;
}

// A length or coefficient counts by its magnitude, so that no slenderness falls below 0 and no
// direction escapes buckling by its sign.
void FixDirection(PnPoint& p, const PnDirection& d)
{
    CODE_Result& r = p.r;
    const double length = std::fabs(p.in.GetValue(d.lengthId));
    const double coefficient = std::fabs(p.in.GetValue(d.coefficientId));
    if (!modulecore::IsPhysicalMagnitude(length) || !modulecore::IsPhysicalMagnitude(coefficient)) {
        p.Refuse(kReasonInvalidLength);
        return;
    }
    if (const LONG reason = MadeUpDirection(p, d, length, coefficient); reason != codefw::kReasonNone) {
        p.Refuse(reason);
        return;
    }
    // An axis left out on purpose is said so by the verification lines, never passed in silence.
    const codefw::LeftOut why = codefw::BucklingLeftOut(coefficient, p.def.*d.support, kNoFlexuralBucklingType);
    r.Flags |= d.aboutZ ? codefw::LeftOutFlags(codefw::LeftOut::No, why) : codefw::LeftOutFlags(why, codefw::LeftOut::No);
    r.*d.length = length;
    r.*d.bucklingLength = coefficient * length;
    const bool none = length < kNone || std::fabs(p.member.*d.inertia) < kNone ||
                      p.def.*d.support == kNoFlexuralBucklingType || coefficient < kNone;
    if (!none) return;
    r.*d.buckling = 0;
    r.*d.bucklingLength = length;
}

bool ReachesLimit(SHORT buckling, double lambda, std::optional<double> limit)
{
    return buckling == 1 && hostapi::ReachesLimitSlenderness(lambda, limit);
}

// The member definition asks for the check of a tapered edge, and a moment about y stresses it.
bool TaperedBeamAsked(const PnPoint& p)
{
    return p.def.DoVerify == 1 && std::fabs(p.forces.My) > kMomentPresent;
}

}  // namespace

void FixLengths(PnPoint& p)
{
    for (const PnDirection& d : kPnDirections) FixDirection(p, d);
}

void CheckLimitSlenderness(PnPoint& p)
{
    CODE_Result& r = p.r;
    if (!(p.forces.N > kLimitCompression) || p.in.GetSlendernessCheck() == 0) return;
    const std::optional<double> limit = hostapi::CaseLimitSlenderness(p.in.GetLimitSlenderness());  // 0: none
    if (limit && !modulecore::IsPhysicalMagnitude(*limit)) {
        p.Refuse(kReasonInvalidLimitSlenderness);
        return;
    }
    if (ReachesLimit(r.BucklingY, r.LambdaY, limit) || ReachesLimit(r.BucklingZ, r.LambdaZ, limit))
        r.SlendernessExceeded = 1;
}

void SetBucklingFlags(PnPoint& p)
{
    CODE_Result& r = p.r;
    if (p.forces.N <= 0.0 || (r.BucklingY != 1 && r.BucklingZ != 1)) r.Flags |= kFlagNoFlexuralBuckling;
    if (p.def.LaterBuck == 0 || !(std::fabs(p.forces.My) > kMomentPresent)) r.Flags |= kFlagNoLateralBuckling;
}

void ApplyNetArea(PnPoint& p)
{
    p.r.SigmaT /= p.def.Anetto;
    p.r.SigmaC /= p.def.Anetto;
}

bool TaperedBeamStops(PnPoint& p)
{
    if (!TaperedBeamAsked(p)) return false;
    if (p.material.TimberKind != kPnGluedLaminated) {
        p.r.Flags |= kFlagTaperNotGlulam;
        return true;
    }
    if (!IsTaperedBeamShape(p.shape)) p.Refuse(kReasonTaperShape);
    return false;
}

void TaperedBeam(PnPoint& p)
{
    CODE_Result& r = p.r;
    if (!TaperedBeamAsked(p)) return;
    if (r.FireCase != 0)
        r.Flags |= kFlagTaperInFire;
    else
        TaperedBeamCheck(p);
}

int GoverningRatio(CODE_Result& r)
{
    const double ratios[] = {r.RatioAxial,    r.RatioSection, r.RatioMember, r.RatioBendingY,
                             r.RatioShearZ,   r.RatioShearY,  r.RatioTaper};
    // No ratio that is no number is dropped by the search: it fails the point.
    bool finite = true;
    double largest = ratios[0];
    for (double ratio : ratios) {
        if (!std::isfinite(ratio)) {
            finite = false;
            continue;
        }
        if (!std::isfinite(largest) || ratio > largest) largest = ratio;
    }
    r.Ratio = std::isfinite(largest) ? largest : 0.0;
    if (r.SlendernessExceeded != 0) return kStatusLimitFailed;
    if (!finite) return kStatusFailed;
    return r.Ratio <= r.LimitRatio ? kStatusPassed : kStatusFailed;
}

}  // namespace woodpol

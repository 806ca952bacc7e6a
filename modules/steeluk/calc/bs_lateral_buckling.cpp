// Lateral-torsional buckling of the point: the buckling resistance moment Mb from the equivalent
// slenderness lambdaLT and the bending strength pb.
#include <cmath>
#include <numbers>

#include "common/modulecore/physical_range.h"
#include "common/steelsect/modulus_ratio.h"
#include "common/steelsect/torsion_constants.h"
#include "modules/steeluk/calc/bs_lateral_slenderness.h"
#include "modules/steeluk/calc/bs_moment_factors.h"
#include "modules/steeluk/calc/bs_perry.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {
namespace {

using modulecore::IsPositiveQuantity;

constexpr double kNoRadiusLT = 1e-7;

// The modulus S of the check by class: plastic, effective plastic, effective elastic.
double BendingModulus(const CODE_Result& r)
{
    if (r.SectionClass == 3) return r.SeffY;
    if (r.SectionClass == 4) return r.ZeffY;
    return r.Sy;
}

// The families whose torsion constant is always the formula's.
bool KeepsFormulaTorsion(SHORT family)
{
    return family == 14 || family == 15 || (family >= 17 && family <= 20);
}

void SetTorsionConstants(BsPoint& p)
{
    CODE_Result& r = p.r;
    const steelsect::TorsionConstants t =
        steelsect::SectionTorsionConstants(r.SectionFamily, p.sec, steelsect::BoxTorsion::HostWhenGiven);
    r.WarpingConstant = t.Iw;
    r.TorsionConstant = t.It;
    if (p.sec.It > modulecore::kZeroQuantity && !KeepsFormulaTorsion(r.SectionFamily)) r.TorsionConstant = p.sec.It;
}

bool NoLateralCheck(const BsPoint& p)
{
    const SHORT fc = p.r.ForceCase;
    return p.def.LaterBuck == kLaterBuckNotChecked || fc == 0 || fc == 4 || fc == 8 || p.r.LengthLTKind == 0;
}

// The imperfection of the bending strength; the welded families keep a plateau up to 3 lambdaL0.
double PerryFactorLT(SHORT family, double lambdaLT, double lambdaL0)
{
    const bool welded = family == 10 || family == 14 || family == 15 || (family >= 17 && family <= 20);
    if (!welded) return std::fmax(0.0, 7.0 * (lambdaLT - lambdaL0) / 1000.0);
    if (lambdaLT <= lambdaL0) return 0.0;
    if (lambdaLT < 2.0 * lambdaL0) return 2.0 * 7.0 * (lambdaLT - lambdaL0) / 1000.0;
    if (lambdaLT <= 3.0 * lambdaL0) return 2.0 * 7.0 * lambdaL0 / 1000.0;
    return 7.0 * (lambdaLT - lambdaL0) / 1000.0;
}

LateralSection SectionOfCheck(const BsPoint& p, double lambda)
{
    const CODE_Result& r = p.r;
    return {r.SectionFamily, p.shape,  r.LengthLTKind,       &p.sec, lambda, r.BetaW, r.Zy, r.Sy,
            r.TorsionConstant, r.WarpingConstant};
}

void SetFlagsOfRule(CODE_Result& r, LateralRule rule)
{
    r.Flags |= kFlagNoLateralBuckling;
    if (rule == LateralRule::NoCheck) r.Flags |= kFlagLtbNotSusceptible;
    if (rule == LateralRule::NoCheckShape) r.Flags |= kFlagLtbSkippedShape;
    if (rule == LateralRule::NoFamilyRule) r.Flags |= kFlagLtbNoFamilyRule;
}

// etaLT, pE, phiLT, pb and Mb.
void BendingStrength(CODE_Result& r, double S)
{
    r.EtaLT = PerryFactorLT(r.SectionFamily, r.LambdaLT, r.LambdaL0);
    const PerryStrength s = PerryRobertson(r.LambdaLT, r.EtaLT, r.ModulusE, r.Py);
    r.PeLT = s.pE;
    r.PhiLT = s.phi;
    r.Pb = s.p;
    r.Mb = s.p * S;
}

}  // namespace

void LateralTorsionalBuckling(BsPoint& p)
{
    CODE_Result& r = p.r;
    SetTorsionConstants(p);
    const double S = BendingModulus(r);
    r.Mb = r.Py * S;
    r.FactorMLT = MomentFactorLT(p);
    if (p.Refused() || NoLateralCheck(p)) return;

    const steelsect::SectionData& s = p.sec;
    if (!IsPositiveQuantity(r.LengthLT)) {
        p.Refuse(kReasonBucklingLength);
        return;
    }
    if (!IsPositiveQuantity(s.Iy) || !IsPositiveQuantity(s.Iz) || !IsPositiveQuantity(S)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    const double rz = s.A * 1e6 > 1e-6 ? std::sqrt(s.Iz / s.A) : kNoRadiusLT;
    const double lambda = r.LengthLT / rz;
    r.LambdaBase = lambda;
    r.BetaW = steelsect::ModulusRatioBetaW(r.SectionClass, r.SeffY, r.ZeffY, r.Sy);
    r.LambdaL0 = 0.4 * std::sqrt(std::numbers::pi * std::numbers::pi * r.ModulusE / r.Py);

    const LateralSlenderness lt = LateralTorsionalSlenderness(SectionOfCheck(p, lambda));
    if (lt.rule != LateralRule::Slenderness && lt.rule != LateralRule::SlendernessAlways) {
        SetFlagsOfRule(r, lt.rule);
        return;
    }
    if (!std::isfinite(lt.lambdaLT) || !std::isfinite(lt.u) || !std::isfinite(lt.x) || !std::isfinite(lt.v)) {
        // The segment's moment, not the point's, is the demand on Mb: the member-buckling ratios
        // refuse the point when they have one to divide, and stay 0 without.
        p.noBucklingMoment = true;
        return;
    }
    r.BucklingParamU = lt.u;
    r.TorsionalIndexX = lt.x;
    r.SlendernessFactorV = lt.v;
    r.LambdaLT = lt.lambdaLT;
    if (lt.rule == LateralRule::Slenderness && r.LambdaLT < r.LambdaL0) return;
    BendingStrength(r, S);
}

}  // namespace steeluk

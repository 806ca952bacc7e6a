// The strength steps of a point: the section moduli, kmod, the depth factors, the design
// strengths and the checks of the stress case, each over pure rules of pn_strength_*.
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_steps.h"
#include "modules/woodpol/calc/pn_strength_checks.h"

namespace woodpol {
namespace {

PnStresses StressesOf(const CODE_Result& r)
{
    return {r.SigmaT, r.SigmaC, r.SigmaMy1, r.SigmaMz1, r.SigmaMy2, r.SigmaMz2, r.TauY, r.TauZ};
}

PnStabilityFactors StabilityOf(const CODE_Result& r)
{
    return {r.Kc, r.KcY, r.KcZ, r.Kcrit, r.LambdaRelY, r.LambdaRelZ, r.BucklingY, r.BucklingZ};
}

void StoreRatios(const PnStrengthRatios& out, CODE_Result& r)
{
    r.RatioAxial = out.RatioAxial;
    r.RatioSection = out.RatioSection;
    r.RatioMember = out.RatioMember;
    r.RatioBendingY = out.RatioBendingY;
    r.RatioShearZ = out.RatioShearZ;
    r.RatioShearY = out.RatioShearY;
    r.GovSigmaMy = out.GovSigmaMy;
    r.GovSigmaMz = out.GovSigmaMz;
    r.LastPickIndex = out.LastPickIndex;
    r.SectionCandidate = out.SectionCandidate;
    r.MemberCandidate = out.MemberCandidate;
}

}  // namespace

void StoreSectionModuli(PnPoint& p)
{
    const PnSection& m = p.member;
    const PnSectionModuli w = SectionModuli({m.Iy, m.Iz, m.d16, m.d17, m.d18, m.d19});
    p.r.Wy = w.Wy;
    p.r.Wz = w.Wz;
}

void StoreModificationFactor(PnPoint& p)
{
    const double duration = p.in.GetValue(kValueDurationClass);
    // None given takes the permanent column with its flag; a class outside the table is refused.
    if (!IsDurationClassValue(duration)) p.Refuse(kReasonInvalidDurationClass);
    const PnKmod k = ModificationFactor(p.def.TimbClass, duration);
    p.r.Kmod = k.Kmod;
    p.r.Flags |= k.Flags;
}

void StoreSizeFactors(PnPoint& p)
{
    const PnDepthFactors kh = SizeFactorKh(p.material.TimberKind, p.member.b, p.member.h);
    p.r.KhY = kh.KhY;
    p.r.KhZ = kh.KhZ;
    p.r.KhT = kh.KhT;
}

void StoreDesignStrengths(PnPoint& p)
{
    CODE_Result& r = p.r;
    const PnDesignStrengths f = DesignStrengths(p.material, r.Kmod, {r.KhY, r.KhZ, r.KhT}, p.def.gammaM0);
    if (f.Fault != PnFault::kNone) {
        p.Refuse(ReasonOfFault(f.Fault));
        return;
    }
    p.strength = f;
    r.KSys = f.KSys;
    r.FtD = f.FtD;
    r.FcD = f.FcD;
    r.FmYD = f.FmYD;
    r.FmZD = f.FmZD;
    r.FvD = f.FvD;
    r.FmAlphaCD = f.FmAlphaCD;
    r.Fc90D = f.Fc90D;
    r.Ft90D = f.Ft90D;
}

void RunStressCaseChecks(PnPoint& p)
{
    CODE_Result& r = p.r;
    PnCaseInput in;
    in.StressCase = r.StressCase;
    in.N = p.forces.N;
    in.Km = r.Km;
    in.Stress = StressesOf(r);
    in.Strength = p.strength;
    in.Stability = StabilityOf(r);
    // A ratio that is no number stays in the record: the governing ratio fails the point on it.
    StoreRatios(CheckStressCase(in), r);
}

}  // namespace woodpol

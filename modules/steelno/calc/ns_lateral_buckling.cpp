#include <cmath>
#include <numbers>

#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_buckling_values.h"
#include "modules/steelno/calc/ns_buckling_reduction.h"
#include "modules/steelno/calc/ns_check_ratio.h"
#include "modules/steelno/calc/ns_material.h"

namespace steelno {
namespace {

constexpr double kAlphaLtRolled = 0.21;
constexpr double kAlphaLtWelded = 0.49;
constexpr double kMaxMuLT = 0.9;

// I and H sections, rolled (10-25, 77) and welded (30, 47, 48): the shapes that buckle laterally.
bool BucklesLaterally(SHORT shape)
{
    return (shape >= 10 && shape <= 25) || shape == 30 || shape == 47 || shape == 48 || shape == 77;
}

bool IsWeldedI(SHORT shape)
{
    return shape == 30 || shape == 47 || shape == 48;
}

// The elastic critical moment of the compressed flange's length; 0 where a divisor vanishes or
// the root is of a negative number.
double CriticalMoment(const NsPoint& p)
{
    const CODE_Result& r = p.r;
    const double k = CompressedFlangeFactor(p);
    const double L = r.LengthLT;
    const double Iz = p.secFlagged.Iz;
    const double E = r.E;
    if (!(L > codefw::kMinDivisor && Iz > codefw::kMinDivisor && E > codefw::kMinDivisor)) return 0.0;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    const double c2zg = r.C2 * r.LoadLevelZg;
    const double root = k * k * r.Iw / Iz + L * L * r.G * r.It / (pi2 * E * Iz) + c2zg * c2zg;
    if (!(root >= 0.0)) return 0.0;
    return r.C1 * pi2 * E * Iz / (L * L) * (std::sqrt(root) - c2zg);
}

// A length factor below 0 of the compressed flange (its k, or the user's coefficient of its
// length) has no meaning: its magnitude would take the free-end C1 of the tables and a larger
// Mcr.
bool HasNegativeLateralFactor(const NsPoint& p)
{
    const NS_MembParams& params = p.def.params;
    const bool upper = p.r.CompressedFlange == 1;
    const SHORT type = upper ? params.UppFlange : params.LowFlange;
    const double coef = upper ? params.UppFlangeCoef : params.LowFlangeCoef;
    return CompressedFlangeFactor(p) < 0.0 || (type == kFlangeTypeUser && coef < 0.0);
}

// kLT = 1 - muLT N/(A chiz betaA fy); 1.0 above 1, below 1e-6 or without a divisor.
double LateralInteractionFactor(const NsPoint& p)
{
    const CODE_Result& r = p.r;
    const double squash = p.sec.A * r.ChiZ * r.BetaA * r.Fy;
    if (!(squash > codefw::kMinDivisor)) return 1.0;
    const double k = 1.0 - r.MuLT * p.forces.N / squash;
    return (k > 1.0 || k < 1e-6) ? 1.0 : k;
}

}  // namespace

void CheckLateralTorsionalBuckling(NsPoint& p)
{
    CODE_Result& r = p.r;
    if (!BucklesLaterally(p.shape)) {
        SwitchOffLateralBuckling(r);
        return;
    }
    if (LateralCheckAsked(p) && HasNegativeLateralFactor(p)) {
        p.Refuse(kReasonNegativeLateralFactor);
        return;
    }
    ComputeMomentFactorC1(p);
    const steelsect::TorsionConstants torsion = SectionTorsionConstants(p);
    r.Iw = torsion.Iw;
    r.It = torsion.It;
    // No torsion constant: the member is not checked for lateral buckling where it asks for it.
    if (!(r.It > codefw::kMinDivisor)) {
        if (LateralCheckAsked(p)) p.Refuse(kReasonInvalidSection);
        r.CheckFlags |= kFlagNoLateralBuckling;
        return;
    }
    r.Mcr = CriticalMoment(p);
    const double plastic = r.BetaW * r.WplY * r.Fy;
    if (!(r.Mcr > codefw::kMinDivisor) || !(plastic >= 0.0)) {
        if (LateralCheckAsked(p)) p.Refuse(kReasonNotEvaluable);
        return;
    }
    r.LambdaRelLT = std::sqrt(plastic / r.Mcr);
    if (r.LambdaRelLT <= kLateralPlateau) {
        r.KLT = 1.0;
        r.ChiLT = 1.0;
        r.MbD = r.MdY;
        return;
    }
    const BucklingReduction lt =
        ReduceForBuckling(r.LambdaRelLT, IsWeldedI(p.shape) ? kAlphaLtWelded : kAlphaLtRolled, kLateralPlateau);
    r.PhiLT = lt.phi;
    r.ChiLT = lt.chi;
    r.MbD = r.ChiLT * plastic / r.GammaM1;
    const double mu = 0.15 * r.LambdaRelZ * r.BetaMLT - 0.15;
    r.MuLT = mu > kMaxMuLT ? kMaxMuLT : mu;
    r.KLT = LateralInteractionFactor(p);
}

}  // namespace steelno

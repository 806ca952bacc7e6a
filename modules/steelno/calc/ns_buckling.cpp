#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_buckling_values.h"

#include <cmath>
#include <numbers>

#include "modules/steelno/calc/ns_buckling_reduction.h"
#include "modules/steelno/calc/ns_check_ratio.h"
#include "modules/steelno/calc/ns_interaction.h"
#include "modules/steelno/calc/ns_reasons.h"

namespace steelno {
namespace {

// A radius of gyration at or below this gives no slenderness.
constexpr double kMinRadius = 1e-6;
constexpr double kNoRadius = 1e-7;

struct GyrationRadii {
    double y = kNoRadius;
    double z = kNoRadius;
};

// From the flagged section values; a second moment that is no positive number gives no radius.
GyrationRadii RadiiOfGyration(const steelsect::SectionData& s)
{
    GyrationRadii i;
    if (!(s.A * 1e6 > codefw::kPresentMagnitude)) return i;
    i.y = s.Iy > 0.0 ? std::sqrt(s.Iy / s.A) : 0.0;
    i.z = s.Iz > 0.0 ? std::sqrt(s.Iz / s.A) : 0.0;
    return i;
}

// Lk/i, a magnitude: a negative system length or factor counts by its size. An axis that buckles
// under compression but has no radius cannot be checked.
double FlexuralSlenderness(NsPoint& p, int lengthId, int factorId, double radius, SHORT active)
{
    if (radius > kMinRadius) return std::fabs(p.in.GetValue(lengthId) * p.in.GetValue(factorId)) / radius;
    if (active == 1 && p.forces.N > codefw::kPresentMagnitude) p.Refuse(kReasonInvalidSection);
    return 0.0;
}

// LambdaRelMax and ChiMin by the axes that buckle.
void GoverningBucklingAxis(CODE_Result& r)
{
    const bool y = r.BuckActiveY != 0;
    const bool z = r.BuckActiveZ != 0;
    const double larger = r.LambdaRelY > r.LambdaRelZ ? r.LambdaRelY : r.LambdaRelZ;
    if (!y && !z) {
        r.ChiMin = 1.0;
        r.LambdaRelMax = larger;
    } else if (!y) {
        r.LambdaRelMax = r.LambdaRelZ;
        r.ChiMin = r.ChiZ;
    } else if (!z) {
        r.LambdaRelMax = r.LambdaRelY;
        r.ChiMin = r.ChiY;
    } else {
        r.LambdaRelMax = larger;
        r.ChiMin = r.ChiY >= r.ChiZ ? r.ChiZ : r.ChiY;
    }
}

void SetBucklingResistances(NsPoint& p)
{
    CODE_Result& r = p.r;
    const double squash = p.sec.A * r.BetaA * r.Fy / r.GammaM1;
    r.NkdY = squash * r.ChiY;
    r.NkdZ = squash * r.ChiZ;
    if (r.BuckActiveY != 0 && r.BuckActiveZ != 0)
        r.Nkd = r.NkdY < r.NkdZ ? r.NkdY : r.NkdZ;
    else
        r.Nkd = squash * r.ChiMin;
}

}  // namespace

void CheckFlexuralBuckling(NsPoint& p)
{
    CODE_Result& r = p.r;
    const GyrationRadii i = RadiiOfGyration(p.secFlagged);
    r.LambdaY = FlexuralSlenderness(p, kValueSystemLengthY, kValueBuckFactorY, i.y, r.BuckActiveY);
    r.LambdaZ = FlexuralSlenderness(p, kValueSystemLengthZ, kValueBuckFactorZ, i.z, r.BuckActiveZ);
    // E and Fy are positive numbers here (the material step refuses others); BetaA is Aeff/A.
    const double relative = std::sqrt(r.Fy / r.E) * std::sqrt(r.BetaA > 0.0 ? r.BetaA : 0.0) / std::numbers::pi;
    r.LambdaRelY = r.LambdaY * relative;
    r.LambdaRelZ = r.LambdaZ * relative;

    BucklingCurves curves{r.CurveY, r.CurveZ, r.AlphaY, r.AlphaZ};
    // Without a curve alpha would be 0 and chi 1: a compressed member buckling about an axis
    // cannot be checked.
    const bool buckles = r.BuckActiveY != 0 || r.BuckActiveZ != 0;
    if (SelectBucklingCurves(p, curves) == 0 && buckles && p.forces.N > codefw::kPresentMagnitude)
        p.Refuse(kReasonNoBucklingCurve);
    r.CurveY = curves.curveY;
    r.CurveZ = curves.curveZ;
    r.AlphaY = curves.alphaY;
    r.AlphaZ = curves.alphaZ;

    const BucklingReduction y = ReduceForBuckling(r.LambdaRelY, r.AlphaY, kFlexuralPlateau);
    const BucklingReduction z = ReduceForBuckling(r.LambdaRelZ, r.AlphaZ, kFlexuralPlateau);
    r.PhiY = y.phi;
    r.ChiY = y.chi;
    r.PhiZ = z.phi;
    r.ChiZ = z.chi;
    GoverningBucklingAxis(r);

    ComputeInteractionFactors(p);
    SetBucklingResistances(p);
}

}  // namespace steelno

// The effective plastic moduli SeffY and SeffZ of a semi-compact section under bending.
#include <algorithm>
#include <cmath>

#include "modules/steeluk/calc/bs_classification.h"
#include "modules/steeluk/calc/bs_material.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {
namespace {

constexpr double kMinRange = 1e-12;
constexpr double kTubeFactor = 1.485;
constexpr double kTubeLimit = 140.0;

// Z + (S - Z) ((l3 / ratio)^n - 1) / ((l3 / l2)^n - 1) between the compact limit l2 and the
// semi-compact limit l3. A plate without that range (l3 at or below l2) is compact up to l3 and
// slender beyond it. The ratio and the limits are above 0.
double Interpolated(double Z, double S, double ratio, double l2, double l3, int power)
{
    const double range = std::pow(l3 / l2, power) - 1.0;
    if (!(range > kMinRange)) return ratio <= l3 ? S : Z;
    return Z + (S - Z) * (std::pow(l3 / ratio, power) - 1.0) / range;
}

double WebInterpolated(const CODE_Result& r, double Z, double S, int power)
{
    return Interpolated(Z, S, r.WebRatio, r.WebLimit2, r.WebLimit3, power);
}

double FlangeInterpolated(const CODE_Result& r, double Z, double S, int power)
{
    return Interpolated(Z, S, r.FlangeRatio, r.FlangeLimit2, r.FlangeLimit3, power);
}

void IOrBoxGirder(CODE_Result& r)
{
    r.SeffY = std::min(WebInterpolated(r, r.Zy, r.Sy, 2), FlangeInterpolated(r, r.Zy, r.Sy, 2));
    r.SeffZ = FlangeInterpolated(r, r.Zz, r.Sz, 2);
}

// Each axis on the limits of its own bending alone (first powers); then the point's own ratios,
// limits and classes again.
void RectangularHollow(BsPoint& p)
{
    CODE_Result& r = p.r;
    const struct {
        int axis;
        SHORT forceCase;
        double Z, S;
        double* Seff;
    } axes[] = {{kAxisY, kCaseBendingY, r.Zy, r.Sy, &r.SeffY}, {kAxisZ, kCaseBendingZ, r.Zz, r.Sz, &r.SeffZ}};
    for (const auto& a : axes) {
        PlateRatios(p, a.axis);
        if (!p.Refused()) StressRatios(p);
        if (p.Refused()) return;
        ClassLimits(p, a.forceCase);
        *a.Seff = std::min(WebInterpolated(r, a.Z, a.S, 1), FlangeInterpolated(r, a.Z, a.S, 1));
    }
    ClassifySection(p);
}

void TubeModulus(BsPoint& p)
{
    CODE_Result& r = p.r;
    // The ratio and py are above 0 here.
    const double root = std::sqrt(kTubeLimit / r.WebRatio * kEpsilonBase / r.Py);
    r.SeffZ = r.Zy + kTubeFactor * (root - 1.0) * (r.Sy - r.Zy);
    r.SeffY = r.SeffZ;
}

double Between(double value, double Z, double S)
{
    if (value < Z) value = Z;
    if (value > S) value = S;
    return value;
}

}  // namespace

void SemiCompactModulus(BsPoint& p)
{
    CODE_Result& r = p.r;
    if (IsShapeIn(p.shape, {{10, 25}, {30, 30}, {47, 47}, {77, 77}}))
        IOrBoxGirder(r);
    else if (IsShapeIn(p.shape, {{31, 31}, {35, 35}, {53, 53}, {60, 60}, {75, 75}}))
        RectangularHollow(p);
    else if (IsShapeIn(p.shape, {{36, 36}, {46, 46}, {54, 54}, {57, 57}, {61, 61}}))
        TubeModulus(p);
    if (p.Refused()) return;
    r.SeffY = Between(r.SeffY, r.Zy, r.Sy);
    r.SeffZ = Between(r.SeffZ, r.Zz, r.Sz);
}

}  // namespace steeluk

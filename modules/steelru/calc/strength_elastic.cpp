/*
 * Scales the strengths by their factors and measures the elastic normal stress against them. The
 * corner check takes the axial stress, adds the bending stresses at the four corners and divides
 * the largest magnitude by R1. The strengths divide by gammaN untested, so StrengthsUsable has to
 * hold first.
 */
#include <cmath>

#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

using formulas::IsDivisor;

double DesignStrengthR1(const StrengthMaterial& m)
{
    return m.Ry * m.gammaC1 / m.gammaN;
}

double DesignShearRs1(const StrengthMaterial& m)
{
    return m.Rs * m.gammaC1 / m.gammaN;
}

bool StrengthsUsable(const StrengthMaterial& m)
{
    const bool finite =
        std::isfinite(m.Ry) && std::isfinite(m.Rs) && std::isfinite(m.gammaC1) && std::isfinite(m.gammaN);
    return finite && IsDivisor(m.Ry) && IsDivisor(m.Rs) && IsDivisor(m.gammaC1) && IsDivisor(m.gammaN);
}

bool AxialStress(const StrengthInput& in, double* sigma)
{
    const double n = in.forces.N;
    // Only tension takes the net area: with A = 5.0e-3 and a factor of 0.9, N = -90 kN gives
    // -90000 / 4.5e-3 = -20 MPa.
    const double area = n > 0.0 ? in.section.area : in.section.area * in.section.netAreaFactor;
    *sigma = 0.0;
    if (n == 0.0) return true;
    if (!IsDivisor(area)) return std::fabs(n) <= formulas::kAbsent;
    *sigma = n / area;
    return true;
}

StrengthOutcome ElasticCornerCheck(const StrengthInput& in, CornerRatio* corner)
{
    double s0 = 0.0;
    if (!AxialStress(in, &s0)) return {0.0, StrengthFault::SectionValue};
    const StrengthStresses& s = in.stresses;
    const int shape = in.section.shapeCode;
    const int family = in.section.family;
    const int flangeFibre = in.section.flangeFibre;
    const auto sums = CornerSums(s0, s.sigmaY1, s.sigmaY2, s.sigmaZ1, s.sigmaZ2, shape, family, flangeFibre);
    *corner = GoverningCorner(sums, shape, family, flangeFibre);
    // R1 is common to the four corners, so dividing after the choice cannot change which one
    // governs.
    corner->ratio /= DesignStrengthR1(in.material);
    return {corner->ratio, StrengthFault::None};
}

}  // namespace steelru

// The reduction factor of a buckling curve (flexural and lateral-torsional alike).
#pragma once

#include <cmath>

namespace steelno {

// The plateaus of relative slenderness below which nothing buckles.
inline constexpr double kFlexuralPlateau = 0.2;
inline constexpr double kLateralPlateau = 0.4;

struct BucklingReduction {
    double phi = 0.0;
    double chi = 1.0;
};

// phi = 0.5(1 + alpha(lambda - plateau) + lambda^2), chi = 1/(phi + sqrt(phi^2 - lambda^2)), at
// most 1. The slenderness is a magnitude (one formed from a negative length or factor counts as
// its magnitude), so phi^2 >= lambda^2 and chi is a number.
inline BucklingReduction ReduceForBuckling(double lambdaRel, double alpha, double plateau)
{
    const double lambda = std::fabs(lambdaRel);
    BucklingReduction out;
    out.phi = 0.5 * (1.0 + alpha * (lambda - plateau) + lambda * lambda);
    const double chi = 1.0 / (out.phi + std::sqrt(out.phi * out.phi - lambda * lambda));
    out.chi = chi > 1.0 ? 1.0 : chi;
    return out;
}

}  // namespace steelno

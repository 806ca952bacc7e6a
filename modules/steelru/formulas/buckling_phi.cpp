/*
 * Computes the buckling coefficient phi of a compressed member in steps: radius of gyration,
 * slenderness, conditional slenderness, phi per axis, then the governing axis. Each step takes
 * plain numbers and keeps no state.
 */
#include "modules/steelru/formulas/buckling_phi.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

constexpr double kElasticEnd = 2.5;
constexpr double kInelasticEnd = 4.5;
constexpr double kFormula10Pole = 51.0;
constexpr double kPhiFloor = 1e-6;

}  // namespace

double RadiusOfGyration(double secondMoment, double area)
{
    // A vanishing area gives a tiny radius instead of a division by zero.
    if (area * 1e6 <= kAbsent) return 1e-7;
    return std::sqrt(std::max(secondMoment, 0.0) / area);
}

double Slenderness(double length, double lengthFactor, double radius)
{
    // No radius counts as no slenderness, for which BucklingPhi gives 1.
    if (radius <= kAbsent) return 0.0;
    return std::fabs(length * lengthFactor) / radius;
}

double ConditionalSlenderness(double lambda, double ryOverE)
{
    // With Ry/E = 0.0016 the root is 0.04, so lambda 100 becomes 4.
    return std::sqrt(std::max(ryOverE, 0.0)) * lambda;
}

double BucklingPhi(double lambdaBar, double ryOverE)
{
    const double l = std::fabs(lambdaBar);
    const double k = ryOverE;
    // Stays as the result from 51 on, where the third formula would divide by zero or turn
    // negative.
    double phi = kPhiFloor;
    if (l <= kElasticEnd) {
        phi = 1.0 - (0.073 - 5.53 * k) * l * std::sqrt(l);
    } else if (l <= kInelasticEnd) {
        phi = 1.47 - 13.0 * k - (0.371 - 27.3 * k) * l + (0.0275 - 5.53 * k) * l * l;
    } else if (l < kFormula10Pole) {
        // At l = 10: 332 / (100 * 41), about 0.081.
        phi = 332.0 / (l * l * (kFormula10Pole - l));
    }
    // a steel whose Ry/E turns formulas (8) and (9) negative gets the floor too
    return std::clamp(phi, kPhiFloor, 1.0);
}

GoverningPhi SelectGoverningPhi(double lambdaBarY, double phiY, bool checkY, double lambdaBarZ,
                                double phiZ, bool checkZ)
{
    if (checkY && checkZ) {
        // The larger slenderness and the smaller phi are picked separately and may come from
        // different axes.
        return {phiY, phiZ, lambdaBarY > lambdaBarZ ? lambdaBarY : lambdaBarZ,
                phiY < phiZ ? phiY : phiZ};
    }
    if (checkY) return {phiY, 1.0, lambdaBarY, phiY};
    if (checkZ) return {1.0, phiZ, lambdaBarZ, phiZ};
    return {1.0, 1.0, 0.0, 1.0};
}

}  // namespace steelru::formulas

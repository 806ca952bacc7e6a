#include "modules/steeluk/calc/bs_perry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/modulecore/physical_range.h"

namespace steeluk {

PerryStrength PerryRobertson(double lambda, double eta, double E, double py)
{
    if (!(lambda > modulecore::kZeroQuantity)) return {0.0, 0.0, py};
    const double pE = std::numbers::pi * std::numbers::pi * E / (lambda * lambda);
    const double phi = (py + (eta + 1.0) * pE) / 2.0;
    // phi^2 - pE py = ((py - pE) / 2)^2 plus a positive term: never below 0 but for rounding.
    const double root = std::sqrt(std::max(0.0, phi * phi - pE * py));
    return {pE, phi, pE * py / (phi + root)};
}

}  // namespace steeluk

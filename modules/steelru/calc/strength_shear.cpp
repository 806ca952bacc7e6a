/*
 * Compares a shear stress of either sign with Rs1: 50 MPa against 139.2 MPa gives 0.359.
 */
#include <cmath>

#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

double ShearRatio(const StrengthInput& in, double tau)
{
    if (std::fabs(tau) <= formulas::kAbsent) return 0.0;
    return std::fabs(tau) / DesignShearRs1(in.material);
}

}  // namespace steelru

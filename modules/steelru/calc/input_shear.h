// The shear stresses at mid-height of the section: tau = Q alpha / D with the divisor D = I t / S
// of each direction from the first moment of area S of the shape's plates.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

struct ShearDivisorPair {
    double y = 0.0;  // for Qy
    double z = 0.0;  // for Qz
};

// The divisors of the shape; shapes without a rule take the host's shear areas 24 and 25. A
// first moment at or below 1e-12 gives the divisor 0.
ShearDivisorPair MidHeightShearDivisors(int shape, const SectionValues& section, const SectionParts& parts);

// ShearDivisors and Stresses [2], [3]; a divisor not above 0 takes the mean shear stress of
// Stresses [0] or [1] (the stress split must have run).
void MidHeightShearStresses(int shape, const PointInput& in, CODE_Result& result);

}  // namespace steelru

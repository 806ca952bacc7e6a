// Refusing a point whose data no check can stand on: forces or section values that are no
// finite numbers within the physical range (below 1e12), a negative section value, an area or
// second moment that is not positive, bending about an axis without extreme fibres, a shear force
// without its shear area, lateral buckling without a torsion constant, a bent tee whose fibre
// distances do not tell the side of its flange, a material that is not positive, a shear force
// with a shear factor alpha that is not positive, an admissible ratio outside the range of a
// design factor, a user limit slenderness that will be compared but is no whole number.
#pragma once

#include "modules/steelru/calc/input_point.h"

namespace steelru {

// The reason the point is not checkable; kReasonNone when it can be checked.
LONG ValidatePointInput(const PointInput& in);

}  // namespace steelru

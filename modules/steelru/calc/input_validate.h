// Refusing a point whose data no check can stand on: forces or section values that are no
// finite numbers, an area that is not positive, bending about an axis without a second moment
// or extreme fibres, a user limit slenderness that will be compared but is no whole number.
#pragma once

#include "modules/steelru/calc/input_point.h"

namespace steelru {

// The reason the point is not checkable; kReasonNone when it can be checked.
LONG ValidatePointInput(const PointInput& in);

}  // namespace steelru

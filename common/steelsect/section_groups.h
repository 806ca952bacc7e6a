// The steel section groups (plate layouts that classification and shear areas follow) and
// section families (formulas of the section properties) of the host's shape codes, shared by the
// NS and the BS checks.
#pragma once

#include "platform/com/types.h"

namespace steelsect {

// Group of a shape that has no plate parts: every code outside the table, and negative codes.
inline constexpr SHORT kGroupNoPlates = 5;
// Family of a shape without one.
inline constexpr SHORT kNoFamily = -1;

// Group 1..10 of a shape code.
SHORT SectionGroup(SHORT shape);
// Family 0..21 of a shape code, kNoFamily when it has none.
SHORT MapShapeToFamily(SHORT shape);

// Whether the family is a box whose flanges lie between its webs (11, 14 and 15): a flange is an
// internal plate there, an outstand elsewhere.
bool IsInternalFlangeFamily(SHORT family);

// The shapes the NS and BS checks have no rule for (43, 55, 62-74, 78-81, 85-87), and every code
// below 0 or above 87.
bool IsUnsupportedShape(SHORT shape);

}  // namespace steelsect

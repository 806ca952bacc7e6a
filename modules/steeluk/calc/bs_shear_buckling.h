// The shear buckling resistance Vb of a slender web, and the moment capacity about y left to the
// flanges when the web carries high shear.
#pragma once

#include "modules/steeluk/calc/bs_point.h"

namespace steeluk {

// Runs after the moment capacities; refuses a web ratio, web thickness, panel length or fibre
// distance the rule divides by that is not above 0.
void ShearBuckling(BsPoint& p);

}  // namespace steeluk

// The basic allowable stresses in tension and shear, and the critical slenderness.
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

// ft = F / 1.5 (also the starting value of fcY, fcZ, fbY, fbZ), fs = ft / sqrt(3),
// LambdaCrit = sqrt(pi² E / (0.6 F)).
void BasicAllowableStresses(CheckState& state);

}  // namespace steeljp

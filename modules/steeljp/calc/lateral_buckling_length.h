// The compressed flange and the lateral-buckling length lb.
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

// compCorner, compFlange and lb; flag 0x2 when both flanges are of type 5 (no lateral
// buckling).
void LatBuckLength(CheckState& state);

}  // namespace steeljp

// Width-thickness ratios of the web and the flanges, and their limits (AIJ-ASD 05, 9.1).
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

// webRatio1, webRatio2, flangeRatio1, flangeRatio2, flangeRatio3 by section shape.
void WidthThicknessRatios(CheckState& state);
// webRatio and its limit webRatioMax from the stresses at the ends of the web; copies A, Iy, Iz.
void WebLimit(CheckState& state);
// flangeRatio and its limit flangeRatioMax.
void FlangeLimit(CheckState& state);

}  // namespace steeljp

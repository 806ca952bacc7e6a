// The plate slenderness ratios of webs and flanges (width or height over thickness) by section
// shape, and their conditional values sqrt(Ry/E) times the ratio.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

// Writes FlangeRatio and WebRatio (and FlangeRatio2, FlangeRatio3, WebRatio2 for the shapes that
// have them) and WebLimits [2], [3]; a shape without a rule leaves the ratios as they are. False,
// with nothing written, when a thickness the shape's ratios divide by is at or below 1e-12.
bool PlateSlenderness(int shape, const SectionValues& section, const SectionParts& parts, double ryOverE,
                      CODE_Result& result);

}  // namespace steelru

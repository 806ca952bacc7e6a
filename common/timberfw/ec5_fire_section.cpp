// Second moments and extreme fibres of a residual fire section with rounded corners.
#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {

void EC5_CalcEngine::FireSectionProperties(int, const std::array<int, 8>&) {}

}  // namespace timberfw

// Lateral buckling of a beam bent about y: effective length, torsion constant and kcrit.
#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {

void EC5_CalcEngine::ComputeLateralBuckling() {}

}  // namespace timberfw

// kmod, kh and the design values of a timber check.
#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {

void EC5_CalcEngine::ComputeKmod() {}
void EC5_CalcEngine::ComputeSizeFactorKh() {}
void EC5_CalcEngine::ComputeDesignValues() {}

}  // namespace timberfw

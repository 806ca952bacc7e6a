// Fire design: charring, the residual section and the fire design values.
#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {

void EC5_CalcEngine::CheckFire() {}
void EC5_CalcEngine::ComputeCharring() {}
void EC5_CalcEngine::ComputeFireKmod(double) {}
void EC5_CalcEngine::ComputeFireDesignValues() {}
void EC5_CalcEngine::FillFireSectionBlock() {}

}  // namespace timberfw

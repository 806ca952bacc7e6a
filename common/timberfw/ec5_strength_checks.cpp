// The strength and shear checks of each force case.
#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {

void EC5_CalcEngine::CheckTension() {}
void EC5_CalcEngine::CheckCompression() {}
void EC5_CalcEngine::CheckBendingY() {}
void EC5_CalcEngine::CheckBendingZ() {}
void EC5_CalcEngine::CheckBiaxialBending() {}
void EC5_CalcEngine::CheckAxialBendingY() {}
void EC5_CalcEngine::CheckAxialBendingZ() {}
void EC5_CalcEngine::CheckAxialBiaxialBending() {}
void EC5_CalcEngine::CheckShear() {}
double EC5_CalcEngine::AxialTerm() { return 0.0; }

}  // namespace timberfw

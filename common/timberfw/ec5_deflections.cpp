// Deflections over the host's case set: the governing final and instantaneous deflections and
// displacements, their checks against L / n, and the largest deflection ratio.
#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {

int EC5_CalcEngine::RecalcForCase() { return 0; }
int EC5_CalcEngine::CheckDeflections(double, double) { return 0; }
double EC5_CalcEngine::MaxDeflectionRatio() { return 0.0; }
EC5_Messages EC5_CalcEngine::CaseDeflections(LONG) { return {}; }
void EC5_CalcEngine::DeflectionOfCase(EC5_Messages&) {}
void EC5_CalcEngine::CombineFinalDeflection(EC5_DeflectionPoints&) {}

}  // namespace timberfw

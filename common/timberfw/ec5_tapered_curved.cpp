// Glued laminated beams: the tapered edge, and the apex of double tapered, curved and pitched
// cambered beams.
#include "common/timberfw/ec5_calc_engine.h"

namespace timberfw {

void EC5_CalcEngine::CheckTaperedBeam() {}
void EC5_CalcEngine::CheckCurvedBeam() {}

}  // namespace timberfw

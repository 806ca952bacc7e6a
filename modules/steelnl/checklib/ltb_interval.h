// One bracing interval of lateral-torsional buckling: its moments and its evaluation.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// The largest (>= 0) and smallest (<= 0) moment about y over interval (1-based) of count on
// Length2: the span moment at both interval ends and MY of every calculation point within them.
void IntervalMoments(const NLIB_Context* context, const NLIB_Model* model, int16_t interval, int16_t count,
                     float* Mmax, float* Mmin);

// Evaluates interval (1-based) of count on the compressed side (0 or 1) in pass 1 or 2: the
// status (LtbStatus), and for a checked interval LtbFactor and the critical-moment results; pass 2
// adds the bracing-spacing check. Status 1, 2 or 8 leaves LtbFactor 1.0 and LtbCurve −status.
void EvaluateLateralBuckling(const NLIB_Context* context, NLIB_Model* model, int16_t side, int16_t interval,
                             int16_t count, int16_t pass, int16_t* status);

}  // namespace nenlib

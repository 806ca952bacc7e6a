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

// How far beyond the end of interval (1-based) of count a point still lies within it, in mm:
// 0.0001 mm, and at the end of the span (Length2) its rounding too, 1e-6 of Length2.
float IntervalEndTolerance(const NLIB_MemberData& member, int16_t interval, int16_t count);

// Whether the calculation point lies beyond Length2, the span of the lateral-buckling intervals,
// beyond rounding: its place along Length (for y) falls in no interval.
bool CalcPointBeyondLtbSpan(const NLIB_Model& model);

// Evaluates interval (1-based) of count on the compressed side (0 or 1) in pass 1 or 2: the
// status (LtbStatus), and for a checked interval LtbFactor and the critical-moment results; pass 2
// adds the bracing-spacing check. Status 1, 2 or 8 leaves LtbFactor 1.0 and LtbCurve −status; an
// interval that needs the moments of a calculation point beyond the span is kLtbPointBeyondSpan,
// with LtbFactor 1.0 and LtbCurve −8 (not checkable).
void EvaluateLateralBuckling(const NLIB_Context* context, NLIB_Model* model, int16_t side, int16_t interval,
                             int16_t count, int16_t pass, int16_t* status);

}  // namespace nenlib

// The SNiP check of one calculation point: the shape filter, the buckling switches, the ordered
// preparation, strength, stability and local-stability steps, the limit slenderness and the
// status. Plain functions over the point's input and the results record.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

// What the ordered steps answer: the status of the ratio (1 within RatioLimit, 0 beyond), or
// the reason the point could not be checked.
struct RunOutcome {
    int status = kStatusPassed;
    LONG reason = 0;
};

// The record must have been reset. Answers the status it leaves in the record: 1, 0, -1 (a plate
// not locally stable or a limit slenderness reached) or -2 (an unsupported shape, or data no check
// can stand on; the record then keeps only the status, the flags of the shape filter, the ratio
// limit and the reason).
int CheckPoint(const PointInput& in, CODE_Result& result);

// The seventeen ordered steps after the buckling switches.
RunOutcome RunChecks(const PointInput& in, CODE_Result& result);

}  // namespace steelru

// The calls of one point of a framework-B member in the order the host makes them for complete
// results: calculate (18) and its ratio (19); over the member's load-case set the deflections
// (22), unscaled against their limits (23) and their largest ratio (24); the results made final
// (26 with 1); then the results object (25).
#pragma once

#include "host/memberrun/check_run.h"
#include "host/memberrun/deflection_calls.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "platform/com/comptr.h"

namespace codecheck {

// The calls before the results object (18, 19, then 22 to 24 when cases is given, and 26) on the
// point selected, into point (status, ratio and deflections; not checkable when slot 24 answers
// no ratio). Throws std::runtime_error naming the step that failed.
void RunTimberPointCalls(IQDsnMembCalc& calc, const CaseSetObject* cases, PointResult& point);

// Those calls, then the results object of slot 25. Throws std::runtime_error naming the step
// that failed, a results object the module could not make included.
platform::ComPtr<IQDsnMembRes> CalculateTimberPoint(IQDsnMembCalc& calc, const CaseSetObject* cases,
                                                    PointResult& point);

}  // namespace codecheck

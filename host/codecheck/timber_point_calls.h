// The calls of one point of a framework-B member in the order the host makes them for complete
// results: calculate (18) and its ratio (19); over the member's load-case set the deflections
// (22), unscaled against their limits (23) and their largest ratio (24); the results made final
// (26 with 1); then the results object (25).
#pragma once

#include "host/codecheck/check_run.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "platform/com/comptr.h"

namespace codecheck {

// The host's load-case set of a member: the object handed to slot 22 (borrowed) and its
// identifier.
struct CaseSetObject {
    IUnknown* object = nullptr;
    LONG id = 0;
};

// The calls before the results object (18, 19, then 22 to 24 when cases is given, and 26) on the
// point selected, into point (status, ratio and deflections; not checkable when slot 24 answers
// no ratio). Throws std::runtime_error naming the step that failed.
void RunTimberPointCalls(IQDsnMembCalc& calc, const CaseSetObject* cases, PointResult& point);

// Those calls, then the results object of slot 25. Throws std::runtime_error naming the step
// that failed, a results object the module could not make included.
platform::ComPtr<IQDsnMembRes> CalculateTimberPoint(IQDsnMembCalc& calc, const CaseSetObject* cases,
                                                    PointResult& point);

// From the results object, once it holds the definition: a point without a deflection check
// asked is "not asked"; one whose asked check has no ratio (slot 15 fails) is not checkable (a
// reason slot 24 gave stays), unless the largest ratio of the others (slot 24) fails: then the
// deflections failed, and the check without a ratio is noted beside them. Every asked check of a
// member without load cases is not checkable. A results object that does not answer slot 14
// leaves the point as slots 22 to 24 made it.
void DescribeDeflections(IQDsnMembRes& results, bool withCases, PointResult& point);

}  // namespace codecheck

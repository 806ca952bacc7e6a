// The deflection of one load case at one of the equally spaced points of the member, read from
// the host's load-case object: the case, then the point, then the value.
#pragma once

#include "hostapi/host_load_cases.h"

namespace timbercommon {

// Which deflection GetCaseDeflection reads.
enum class DeflectionAxis : LONG { Y = 0, Z = 1 };

// The deflection (m) of loadCase at point (1 to the count set on the host). value is 0 when a
// host call fails; the result is the first failure, S_OK when every call succeeded.
HRESULT GetCaseDeflection(HostLoadCases& cases, LONG loadCase, LONG point, DeflectionAxis axis, double* value);

}  // namespace timbercommon

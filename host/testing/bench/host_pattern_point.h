// One point of a member as the host checks it: the host's forces and the calculation select the
// point, the calculation calculates it, the ratio is read and the point's messages collected.
#pragma once

#include <cstddef>

#include "host/objects/member_host_objects.h"
#include "hostapi/iqdsn_memb_calc.h"

namespace codecheck_bench {

// Null when every call succeeded and the point was checkable, else what failed. index is 0-based
// of count points.
const char* CheckPointInHostPattern(const host::MemberHostObjects& objects, IQDsnMembCalc& calc, std::size_t index,
                                    std::size_t count, double& ratio);

}  // namespace codecheck_bench

/*
 * Stops at the first step that fails and returns a literal naming it, so the caller has nothing to
 * free.
 */
#include "host/testing/bench/host_pattern_point.h"

namespace codecheck_bench {
namespace {

constexpr LONG kCollectMessages = 1;
constexpr LONG kNotCheckable = -2;

}  // namespace

const char* CheckPointInHostPattern(const host::MemberHostObjects& objects, IQDsnMembCalc& calc, std::size_t index,
                                    std::size_t count, double& ratio)
{
    if (!objects.forces->SelectPoint(index)) return "the host selecting the point";
    LONG status = 0;
    // The forces take the 0-based index, the calculation a 1-based number: index 0 of 5 is point 1
    // of 5.
    if (FAILED(calc.SelectPoint(static_cast<LONG>(index) + 1, static_cast<LONG>(count), 0, 0))) return "selecting the point";
    if (FAILED(calc.Calculate(&status))) return "calculating the point";
    if (status == kNotCheckable) return "a point the module could not check";
    if (FAILED(calc.GetRatio(&ratio))) return "reading the ratio";
    if (FAILED(calc.UpdateMessages(kCollectMessages))) return "collecting the messages";
    return nullptr;
}

}  // namespace codecheck_bench

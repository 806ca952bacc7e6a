/*
 * Judges a run passed when every point has status 1; a run without points is not passed.
 */
#include "host/codecheck/check_run.h"

namespace codecheck {

bool CheckRun::AllPassed() const
{
    for (const PointResult& point : points)
        if (point.status != 1) return false;
    return !points.empty();
}

}  // namespace codecheck

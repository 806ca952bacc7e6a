/*
 * Resets the options and absolutePositions to 0 and leaves positions alone.
 */
#include "common/modulecore/calc_points_settings.h"

namespace modulecore {

void CalcPointsSettings::Clear()
{
    options.fill(0);
    absolutePositions = 0;
}

}  // namespace modulecore

// The calculation-points part of a calculation configuration; the host declares it.
#pragma once

#include "hostapi/calc_points_settings.h"

namespace modulecore {

using hostapi::CalcPointsSettings;

}  // namespace modulecore

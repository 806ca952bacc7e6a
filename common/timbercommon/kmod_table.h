// The modification factor kmod by service class and load-duration class.
#pragma once

namespace timbercommon {

// Service class 1 to 3; load-duration class 1 (permanent) to 5 (instantaneous). An index outside
// its table reads the nearest class: 0 and below the permanent column.
double KmodOf(int serviceClass, int loadDurationClass);

}  // namespace timbercommon

// The creep factor kdef of the final deflections, by service class and load-duration class.
#pragma once

#include "platform/com/types.h"

namespace timberfw {

// kdef of service class 1 to 3 and load-duration class 1 (permanent) to 5 (instantaneous); a
// class outside its range reads the nearest row or column.
double KdefOf(LONG serviceClass, LONG durationClass);

}  // namespace timberfw

// The creep factor kdef of the final deflections, by service class and load-duration class.
#pragma once

#include <array>

#include "platform/com/types.h"

namespace timbercommon {

inline constexpr LONG kKdefServiceClasses = 3;
inline constexpr LONG kKdefDurationClasses = 5;

// Rows: service classes 1 to 3. Columns: permanent, long-term, medium-term, short-term,
// instantaneous.
using KdefTable = std::array<std::array<double, kKdefDurationClasses>, kKdefServiceClasses>;

// kdef of service class 1 to 3 and load-duration class 1 (permanent) to 5 (instantaneous); a
// class outside its range reads the nearest row or column.
double KdefOf(const KdefTable& table, LONG serviceClass, LONG durationClass);

}  // namespace timbercommon

#include "common/timberfw/ec5_kdef_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace timberfw {

namespace {

constexpr LONG kServiceClasses = 3;
constexpr LONG kDurationClasses = 5;

// Rows: service classes 1 to 3. Columns: permanent, long-term, medium-term, short-term,
// instantaneous.
constexpr std::array<std::array<double, kDurationClasses>, kServiceClasses> kKdef = {{
    // Medium term in service class 1 is 0.2, not 0.25: kept, stored results were computed with it.
    {0.6, 0.5, 0.2, 0.0, 0.0},
    {0.8, 0.5, 0.25, 0.0, 0.0},
    {2.0, 1.5, 0.75, 0.3, 0.0},
}};

std::size_t Index(LONG value, LONG count) { return static_cast<std::size_t>(std::clamp<LONG>(value, 1, count) - 1); }

}  // namespace

// Service class outside 1 to 3 reads the nearest row (decision 5).
double KdefOf(LONG serviceClass, LONG durationClass)
{
    return kKdef[Index(serviceClass, kServiceClasses)][Index(durationClass, kDurationClasses)];
}

}  // namespace timberfw

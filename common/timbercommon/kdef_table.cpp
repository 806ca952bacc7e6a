#include "common/timbercommon/kdef_table.h"

#include <algorithm>
#include <cstddef>

namespace timbercommon {

namespace {

std::size_t KdefIndex(LONG value, LONG count)
{
    return static_cast<std::size_t>(std::clamp<LONG>(value, 1, count) - 1);
}

}  // namespace

// Service class outside 1 to 3 reads the nearest row (decision 5).
double KdefOf(const KdefTable& table, LONG serviceClass, LONG durationClass)
{
    return table[KdefIndex(serviceClass, kKdefServiceClasses)][KdefIndex(durationClass, kKdefDurationClasses)];
}

}  // namespace timbercommon

#include "modules/steelnl/host_narrowing.h"

#include <cmath>
#include <limits>

float HostNarrowing::operator()(double value, int16_t message)
{
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    if (message_ == 0) message_ = message;
    return 0.0f;
}

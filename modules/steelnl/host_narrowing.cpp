/*
 * Narrows doubles to floats, returns 0 for a value it refuses and keeps the message of the first
 * refusal, which later refusals do not overwrite.
 */
#include "modules/steelnl/host_narrowing.h"

#include <cmath>
#include <limits>

#include "common/modulecore/physical_range.h"

float HostNarrowing::operator()(double value, int16_t message)
{
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    if (message_ == 0) message_ = message;
    return 0.0f;
}

float HostNarrowing::Physical(double value, double base, int16_t message)
{
    if (modulecore::IsPhysicalMagnitude(base)) return (*this)(value, message);
    if (message_ == 0) message_ = message;
    return 0.0f;
}

/*
 * Rounding, magnitude, sign and range helpers without state.
 */
#include "modules/steelnl/checklib/nlib_numeric.h"

#include <cmath>
#include <limits>

namespace nenlib {

int32_t RoundUpToStep(double n, double step)
{
    // With step 10, 11 gives 20 while 10 stays 10.
    const double rounded = step > 0.0 ? step * std::ceil(n / step) : n;
    return static_cast<int32_t>(std::lround(rounded));
}

// On equal magnitudes this returns b and SmallerMagnitude a, so a pair is always split between
// them.
float LargerMagnitude(float a, float b) { return std::fabs(b) >= std::fabs(a) ? b : a; }

float SmallerMagnitude(float a, float b) { return std::fabs(b) >= std::fabs(a) ? a : b; }

float SignOf(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

int16_t SignOfTiny(float x) { return x > 1e-35f ? 1 : (x < -1e-35f ? -1 : 0); }

float FiniteOr(double x, float fallback)
{
    // Tested before the cast, whose result is undefined beyond the float range.
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max()) {
        return fallback;
    }
    return static_cast<float>(x);
}

}  // namespace nenlib

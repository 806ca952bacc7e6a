// The bending strength of a tapered edge, whose fibres meet the edge at an angle to the grain.
#pragma once

#include <cmath>

#include "common/timbercommon/match_sign.h"

namespace timbercommon {

// fm / (fm / f90 sin^2 a + cos^2 a) at angle a (radians), with f90 the strength across the grain
// on that side. No strength across the grain leaves no capacity at an angle, rather than an
// infinite divisor.
inline double StrengthAtAngle(double fm, double f90, double alphaRadians)
{
    const double sin2 = std::sin(alphaRadians) * std::sin(alphaRadians);
    const double cos2 = std::cos(alphaRadians) * std::cos(alphaRadians);
    if (sin2 <= kZeroTolerance) return fm;
    if (f90 <= kZeroTolerance) return 0.0;
    const double divisor = cos2 + fm / f90 * sin2;
    return divisor > kZeroTolerance ? fm / divisor : 0.0;
}

}  // namespace timbercommon

// Small arithmetic the checks share: whether a force or stress is there, and a quotient whose
// divisor may vanish.
#pragma once

#include <cmath>

namespace codefw {

// A force, moment or stress counts as present above this magnitude.
inline constexpr double kPresentMagnitude = 1e-6;
// A divisor at or below this takes a defined path.
inline constexpr double kMinDivisor = 1e-12;

// Above 1e-6 in magnitude. Inline: the checks call both at every step of a point.
inline bool IsPresent(double value) { return std::fabs(value) > kPresentMagnitude; }

// a / b, or 0.0 when b is at or below 1e-12 (geometry factors of stresses that vanish then).
inline double QuotientOrZero(double a, double b) { return b > kMinDivisor ? a / b : 0.0; }

}  // namespace codefw

// Small arithmetic the checks share: whether a force or stress is there, and a quotient whose
// divisor may vanish.
#pragma once

namespace codefw {

// A force, moment or stress counts as present above this magnitude.
inline constexpr double kPresentMagnitude = 1e-6;
// A divisor at or below this takes a defined path.
inline constexpr double kMinDivisor = 1e-12;

// Above 1e-6 in magnitude.
bool IsPresent(double value);

// a / b, or 0.0 when b is at or below 1e-12 (geometry factors of stresses that vanish then).
double QuotientOrZero(double a, double b);

}  // namespace codefw

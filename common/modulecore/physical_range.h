// The range a physical value of a check may take, for every module. Base units (m, m2, m4, N,
// Pa, N/m3): no section value, strength, modulus, factor, limit or length of a member reaches
// 1e12, so a value beyond it was made up (1e308 passes every stress check as 0) and the check
// refuses it.
#pragma once

#include <cmath>

namespace modulecore {

// A divisor or a quantity that must be positive counts as 0 at or below this.
inline constexpr double kZeroQuantity = 1e-12;
inline constexpr double kMaxPhysicalMagnitude = 1e12;

// Finite and not beyond the physical range, of either sign.
inline bool IsPhysicalMagnitude(double value) { return std::fabs(value) <= kMaxPhysicalMagnitude; }

// A quantity that must be positive: above the zero tolerance and within the physical range
// (NaN is neither).
inline bool IsPositiveQuantity(double value) { return value > kZeroQuantity && value <= kMaxPhysicalMagnitude; }

// A partial, material or working-condition factor, or the admissible ratio of a case: the checks
// divide or multiply by it, so one at or below 1e-12 or beyond the physical range was made up
// (a factor of 1e308 makes every stress vanish, an admissible ratio of 1e13 passes any member)
// and the point that uses it is not checkable.
inline bool IsDesignFactor(double value) { return IsPositiveQuantity(value); }

}  // namespace modulecore

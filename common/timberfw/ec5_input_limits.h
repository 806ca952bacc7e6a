// The range a physical value of a timber check may take. Base units (m, m2, m4, N, Pa, N/m3):
// no section value, strength, modulus, factor or length of a member reaches 1e12, so a value
// beyond it was made up (1e308 passes every stress check as 0) and the check refuses it.
#pragma once

#include <cmath>

#include "common/timbercommon/match_sign.h"

namespace timberfw {

inline constexpr double kMaxPhysicalMagnitude = 1e12;

// Finite and not beyond the physical range, of either sign.
inline bool IsPhysicalMagnitude(double value) { return std::fabs(value) <= kMaxPhysicalMagnitude; }

// A quantity that must be positive: above the zero tolerance and within the physical range
// (NaN is neither).
inline bool IsPositiveQuantity(double value)
{
    return value > timbercommon::kZeroTolerance && value <= kMaxPhysicalMagnitude;
}

}  // namespace timberfw

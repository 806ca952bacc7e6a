// Rules of the timber fire design that the codes share: the zero-strength layer of the reduced
// cross-section method, the corner radius of the reduced-properties method and the fire design
// value. Times in minutes, lengths in m.
#pragma once

#include <algorithm>

namespace timbercommon {

// The layer d0 = 7 mm of no strength, reached in full after 20 minutes (k0 = t / 20 before).
inline constexpr double kZeroStrengthLayer = 0.007;
inline constexpr double kZeroStrengthTime = 20.0;

inline double ZeroStrengthDepth(double t)
{
    const double k0 = t < kZeroStrengthTime ? t / kZeroStrengthTime : 1.0;
    return k0 * kZeroStrengthLayer;
}

// The corner radius grows with the fire up to 120 minutes, then stays at 50 mm.
inline constexpr double kCornerRadiusTime = 120.0;
inline constexpr double kCornerRadiusLimit = 0.05;

inline double FireCornerRadius(double t)
{
    if (t <= 30.0) return 2.0 * t / 3.0 / 1000.0;
    if (t <= kCornerRadiusTime) return (t / 3.0 + 10.0) / 1000.0;
    return kCornerRadiusLimit;
}

// kmod,fi = 1 - p / (divisor A) of the reduced-properties method, by the kind of strength.
inline constexpr double kKmodFiCompression = 125.0;
inline constexpr double kKmodFiTension = 330.0;
inline constexpr double kKmodFiBending = 200.0;

// The fire design value kfi kmod,fi fk, never above the characteristic value.
inline double FireDesignValue(double characteristic, double factor)
{
    return std::min(characteristic, factor * characteristic);
}

}  // namespace timbercommon

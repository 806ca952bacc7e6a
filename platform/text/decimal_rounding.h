// The two steps of rounding a double to decimal digits by floating-point arithmetic where that
// settles it: exact powers of ten, and the nearest whole number of a scaled value unless the
// value lies too near a half-way point to tell (an exact path decides those).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace platform::text {

namespace decimal_detail {

template <class Real, std::size_t N>
constexpr std::array<Real, N> PowersOfTen()
{
    std::array<Real, N> powers{};
    Real power = 1;
    for (Real& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}

// Exact in a double's significand up to 10^22, in the 64-bit long double's up to 10^27.
inline constexpr auto kDoublePowers = PowersOfTen<double, 23>();
inline constexpr auto kLongPowers = PowersOfTen<long double, 28>();

}  // namespace decimal_detail

// 10^n, exact: 0 <= n <= 22 for double, 0 <= n <= 27 for long double.
template <class Real>
Real ExactPowerOfTen(int n)
{
    if constexpr (std::is_same_v<Real, double>) return decimal_detail::kDoublePowers[static_cast<std::size_t>(n)];
    else return decimal_detail::kLongPowers[static_cast<std::size_t>(n)];
}

// A scaled magnitude (0 <= scaled < 10^17) rounded to the nearest whole number; nothing when its
// fraction lies within 1/4096 of one half, a margin far above the error of one scaling.
template <class Real>
std::optional<std::uint64_t> NearestWhole(Real scaled)
{
    constexpr Real kTieMargin = Real(1) / 4096;
    // Below 10^17: the whole part is its truncation.
    const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled));
    const Real fraction = scaled - static_cast<Real>(whole);
    if (std::fabs(fraction - Real(0.5)) < kTieMargin) return std::nullopt;
    return whole + (fraction > Real(0.5) ? 1 : 0);
}

}  // namespace platform::text

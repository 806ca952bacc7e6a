#include "host/objects/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/text/decimal_rounding.h"

namespace host {

namespace {

// Digits up to which any decimal reads to a double that writes back as the same decimal.
constexpr int kExactDecimalDigits = std::numeric_limits<double>::digits10;
// Decimal exponents of the first digit that NumberText writes as plain decimals.
constexpr int kPlainLowExponent = -4;
constexpr int kPlainHighExponent = 14;

bool PlainRange(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e15);
}

// A value rounded to some significant digits: digits * 10^(exponent - digit count + 1), its
// first digit at 10^exponent.
struct RoundedDecimal {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The magnitude scaled by 10^shift: one rounding, off by at most a unit in the last place of
// Real (2^-64 of it in long double, 2^-53 in double).
template <class Real>
Real Scaled(double magnitude, int shift)
{
    return shift >= 0 ? magnitude * platform::text::ExactPowerOfTen<Real>(shift)
                      : magnitude / platform::text::ExactPowerOfTen<Real>(-shift);
}

// The decimal exponent of a magnitude's first digit, or one below or above it: from its binary
// exponent b, floor(b log10 2) in integers (the magnitude lies in [2^b, 2^(b+1))).
int ExponentNear(double magnitude)
{
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    return (binary * 78913) >> 18;
}

// Rounded to nearest by exact decimal arithmetic where Real settles it; nothing when the value
// lies too near a half-way point to tell (the slow exact path decides those). The scaled value
// stays below 10^digits, so its error stays below the margin: under 2^-14 for 15 digits in long
// double, under 2^-19 for 10 digits in double.
template <class Real>
std::optional<RoundedDecimal> RoundFast(double magnitude, int significantDigits)
{
    const Real low = platform::text::ExactPowerOfTen<Real>(significantDigits - 1);
    const Real high = low * 10;
    int exponent = ExponentNear(magnitude);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (exponent < kPlainLowExponent - 1 || exponent > kPlainHighExponent) return std::nullopt;
        const Real scaled = Scaled<Real>(magnitude, significantDigits - 1 - exponent);
        if (scaled < low) {
            --exponent;
            continue;
        }
        if (scaled >= high) {
            ++exponent;
            continue;
        }
        const std::optional<std::uint64_t> whole = platform::text::NearestWhole(scaled);
        if (!whole) return std::nullopt;
        RoundedDecimal rounded{*whole, exponent};
        if (static_cast<Real>(rounded.digits) == high) {
            rounded.digits /= 10;
            ++rounded.exponent;
        }
        return rounded;
    }
    return std::nullopt;
}

// Up to this many digits double arithmetic settles the rounding (its shifts stay within the
// exact powers of ten, 10^22); more take long double.
constexpr int kDoubleDigits = 10;

std::optional<RoundedDecimal> RoundFast(double magnitude, int significantDigits)
{
    static_assert(std::numeric_limits<long double>::digits >= 64, "needs an extended long double");
    return significantDigits <= kDoubleDigits ? RoundFast<double>(magnitude, significantDigits)
                                              : RoundFast<long double>(magnitude, significantDigits);
}

// The decimal written plainly with its trailing zeros dropped, as the shortest form of the
// double it reads to is (it has no more digits than a double keeps exactly).
std::string PlainText(bool negative, RoundedDecimal rounded, int significantDigits)
{
    while (significantDigits > 1 && rounded.digits % 10 == 0) {
        rounded.digits /= 10;
        --significantDigits;
    }
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, rounded.digits);
    const std::string_view shown(digits, static_cast<std::size_t>(written.ptr - digits));
    // Sign, "0." and four zeros, or up to 15 integer digits and a point, and 17 digits.
    char text[48];
    char* out = text;
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    if (negative) *out++ = '-';
    if (rounded.exponent < 0) {
        put("0.");
        out = std::fill_n(out, -rounded.exponent - 1, '0');
        put(shown);
    } else if (const auto whole = static_cast<std::size_t>(rounded.exponent) + 1; shown.size() <= whole) {
        put(shown);
        out = std::fill_n(out, whole - shown.size(), '0');
    } else {
        put(shown.substr(0, whole));
        *out++ = '.';
        put(shown.substr(whole));
    }
    return std::string(text, out);
}

// Rounded through the standard library's exact conversions: any value, any digit count.
std::string RoundedThroughText(double value, int significantDigits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::general,
                                      significantDigits);
    double rounded = 0.0;
    std::from_chars(buffer, result.ptr, rounded);
    return NumberText(rounded);
}

}  // namespace

std::string NumberText(double value)
{
    // Widest plain text in range: sign, 15 integer digits, point, 4 zeros and 17 digits.
    char buffer[64];
    const auto result = std::isfinite(value) && PlainRange(value)
                            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string NumberText(double value, int significantDigits)
{
    if (significantDigits <= 0 || !std::isfinite(value)) return NumberText(value);
    if (value != 0.0 && significantDigits <= kExactDecimalDigits) {
        const auto rounded = RoundFast(std::fabs(value), significantDigits);
        if (rounded && rounded->exponent >= kPlainLowExponent && rounded->exponent <= kPlainHighExponent)
            return PlainText(std::signbit(value), *rounded, significantDigits);
    }
    return RoundedThroughText(value, significantDigits);
}

}  // namespace host

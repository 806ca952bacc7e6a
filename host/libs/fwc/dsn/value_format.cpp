#include "host/libs/fwc/dsn/value_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "hostapi/fwc/unit_to_user.h"
#include "platform/text/decimal_rounding.h"
#include "platform/text/text.h"

namespace host::dsn {
namespace {

struct PrecisionDigits {
    SHORT precision;
    int digits;
};

constexpr PrecisionDigits kDigits[] = {
    {kPrecisionModulus, 4}, {kPrecisionLength, 4}, {kPrecisionForce, 4},
    {kPrecisionMoment, 4},  {kPrecisionStress, 4}, {kPrecisionNumber, 3},
};
constexpr int kOtherDigits = 6;

// 10 to the power n: from a table of the literals over the range values of a member take, else
// pow. Either is the double nearest the power, or within a unit of the last place of it, which
// the margins of RoundedExponent absorb.
double PowerOfTen(int n)
{
    static constexpr double kPowers[] = {1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
                                         1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
                                         1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
                                         1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,
                                         1e20};
    constexpr int kLowest = -20;
    constexpr int kHighest = 20;
    if (n < kLowest || n > kHighest) return std::pow(10.0, n);
    return kPowers[n - kLowest];
}

// The decimal exponent of the value once rounded to the digits ("9.9996" to 4 digits is 10.00,
// exponent 1). Away from the places where rounding or log10 could move it (next to a power of ten,
// or where the digits round up to the next one) it is log10's; there it is taken from the
// exponent form, so that the rounding is the library's own.
int RoundedExponent(double value, int digits)
{
    constexpr double kMargin = 1e-9;
    const double magnitude = std::fabs(value);
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const double scaled = magnitude / PowerOfTen(exponent);
    const double roundsUp = 10.0 - 5.0 * PowerOfTen(1 - digits);
    if (scaled > 1.0 + kMargin && scaled < roundsUp * (1.0 - kMargin)) return exponent;
    char scientific[64];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific - 1, value,
                                       std::chars_format::scientific, digits - 1);
    *written.ptr = '\0';
    const char* e = std::strchr(scientific, 'e');
    return e ? std::atoi(e + 1) : 0;
}

// The magnitude times 10^decimals rounded to the nearest whole number by long double arithmetic,
// where it settles it: below 10^15 its rounding error lies far inside the margin kept from a
// half-way point. Nothing nearer a half-way point or for a larger magnitude.
std::optional<std::uint64_t> RoundedFast(double magnitude, int decimals)
{
    static_assert(std::numeric_limits<long double>::digits >= 64, "needs an extended long double");
    constexpr long double kLimit = 1e15L;
    // Beyond the decimals a text takes, the exact conversion answers (the powers of ten end).
    if (decimals < 0 || decimals > kMaxDecimals) return std::nullopt;
    const long double scaled =
        static_cast<long double>(magnitude) * platform::text::ExactPowerOfTen<long double>(decimals);
    if (!(scaled < kLimit)) return std::nullopt;
    return platform::text::NearestWhole(scaled);
}

bool IsZeroText(const std::string& text)
{
    return text.find_first_not_of("-0.") == std::string::npos;
}

}  // namespace

int SignificantDigits(SHORT precision)
{
    const auto* found = std::ranges::find(kDigits, precision, &PrecisionDigits::precision);
    return found != std::end(kDigits) ? found->digits : kOtherDigits;
}

std::string FixedText(double value, int decimals)
{
    if (const std::optional<std::uint64_t> rounded = RoundedFast(std::fabs(value), decimals)) {
        char digits[24];
        const char* first = digits;
        const char* end = std::to_chars(digits, digits + sizeof digits, *rounded).ptr;
        const auto count = static_cast<int>(end - first);
        // The sign, the whole part ("0" below one), the point and the decimals.
        char text[48];
        char* out = text;
        if (std::signbit(value)) *out++ = '-';
        if (count <= decimals) {
            *out++ = '0';
            *out++ = '.';
            out = std::fill_n(out, decimals - count, '0');
            out = std::copy(first, end, out);
        } else {
            out = std::copy(first, end - decimals, out);
            if (decimals > 0) {
                *out++ = '.';
                out = std::copy(end - decimals, end, out);
            }
        }
        return std::string(text, out);
    }
    // Correctly rounded, as printf's "%.*f", without its locale and parsing.
    char fixed[400];
    const auto written = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? std::string(fixed, written.ptr) : std::string();
}

std::string FormatSignificant(double value, int digits)
{
    if (!std::isfinite(value)) return "?";
    const int exponent = value == 0.0 ? 0 : RoundedExponent(value, digits);
    const int decimals = std::clamp(digits - 1 - exponent, 0, kMaxDecimals);
    std::string text = FixedText(value, decimals);
    if (text.empty()) return "?";
    if (text.front() == '-' && IsZeroText(text)) text.erase(0, 1);
    return text;
}

}  // namespace host::dsn

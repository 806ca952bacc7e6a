#include "host/libs/fwc/dsn/value_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "hostapi/fwc/unit_to_user.h"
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

// The decimal exponent of the value once rounded to the digits ("9.9996" to 4 digits is 10.00,
// exponent 1). Away from the places where rounding or log10 could move it (next to a power of ten,
// or where the digits round up to the next one) it is log10's; there it is taken from the
// exponent form, so that the rounding is the library's own.
int RoundedExponent(double value, int digits)
{
    constexpr double kMargin = 1e-9;
    const double magnitude = std::fabs(value);
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const double scaled = magnitude / std::pow(10.0, exponent);
    const double roundsUp = 10.0 - 5.0 * std::pow(10.0, 1 - digits);
    if (scaled > 1.0 + kMargin && scaled < roundsUp * (1.0 - kMargin)) return exponent;
    char scientific[64];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific - 1, value,
                                       std::chars_format::scientific, digits - 1);
    *written.ptr = '\0';
    const char* e = std::strchr(scientific, 'e');
    return e ? std::atoi(e + 1) : 0;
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

std::string FormatSignificant(double value, int digits)
{
    if (!std::isfinite(value)) return "?";
    const int exponent = value == 0.0 ? 0 : RoundedExponent(value, digits);
    const int decimals = std::clamp(digits - 1 - exponent, 0, kMaxDecimals);
    // Correctly rounded, as printf's "%.*f", without its locale and parsing.
    char fixed[400];
    const auto written = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return "?";
    std::string text(fixed, written.ptr);
    if (text.front() == '-' && IsZeroText(text)) text.erase(0, 1);
    return text;
}

}  // namespace host::dsn

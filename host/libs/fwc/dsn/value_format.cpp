#include "host/libs/fwc/dsn/value_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
// exponent 1), taken from the exponent form so that the rounding is the library's own.
int RoundedExponent(double value, int digits)
{
    const std::string scientific = platform::text::Format("%.*e", digits - 1, value);
    const std::size_t e = scientific.find('e');
    return e == std::string::npos ? 0 : std::atoi(scientific.c_str() + e + 1);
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
    std::string text = platform::text::Format("%.*f", decimals, value);
    if (text.front() == '-' && IsZeroText(text)) text.erase(0, 1);
    return text;
}

}  // namespace host::dsn

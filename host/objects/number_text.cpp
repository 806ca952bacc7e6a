#include "host/objects/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace host {

namespace {
bool PlainRange(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude == 0.0 || (magnitude >= 1e-4 && magnitude < 1e15);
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
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::general,
                                      significantDigits);
    *result.ptr = '\0';
    return NumberText(std::strtod(buffer, nullptr));
}

}  // namespace host

#include <charconv>
#include <cstdio>

#include "platform/text/c_locale.h"
#include "platform/text/text.h"

namespace platform::text {

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string result = VFormat(format, args);
    va_end(args);
    return result;
}

std::string VFormat(const char* format, va_list args)
{
    if (format == nullptr) return {};
    const ScopedCLocale cLocale;
    // Most texts fit on the stack; a longer one is formatted again at its exact length.
    char small[256];
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(small, sizeof small, format, measure);
    va_end(measure);
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < sizeof small) return std::string(small, length);
    std::string result(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(result.data(), result.size() + 1, format, args);
    return result;
}

// to_chars writes exactly what printf writes for the same precision; a value too long for the
// buffer goes through printf.
void AppendFixed(std::string& out, double value, int decimals)
{
    char digits[512];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (written.ec == std::errc()) out.append(digits, written.ptr);
    else out += Format("%.*f", decimals, value);
}

}  // namespace platform::text

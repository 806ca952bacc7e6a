/*
 * Converts text to double through strtod_l with an explicit "C" locale, so a decimal comma in the
 * process locale changes nothing. StrToD and AToF accept a number followed by other text.
 * ReadDecimal first checks the whole text against its own grammar and only then converts it.
 */
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/text/c_locale.h"
#include "platform/text/decimal.h"
#include "platform/text/text.h"

namespace platform::text {
namespace {

bool IsNumberBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* at)
{
    while (IsDecimalDigit(*at)) ++at;
    return at;
}

const char* SkipSign(const char* at) { return *at == '+' || *at == '-' ? at + 1 : at; }

// Where the decimal number at the start of text ends: [sign] digits [. digits] [e [sign]
// digits], with at least one digit before the exponent; text itself when none starts there.
const char* DecimalNumberEnd(const char* text)
{
    const char* integer = SkipSign(text);
    const char* at = SkipDigits(integer);
    bool digits = at != integer;
    if (*at == '.') {
        const char* fraction = SkipDigits(at + 1);
        // Digits on either side of the point are enough: "5." and ".5" pass, "." alone does not.
        digits = digits || fraction != at + 1;
        at = fraction;
    }
    if (!digits) return text;
    if (*at == 'e' || *at == 'E') {
        const char* exponent = SkipSign(at + 1);
        const char* end = SkipDigits(exponent);
        // An exponent without digits rejects the whole number, where strtod would read "1e" as 1
        // and stop at the "e".
        if (end == exponent) return text;
        at = end;
    }
    return at;
}

}  // namespace

double StrToD(const char* text, const char** end)
{
    if (text == nullptr) {
        if (end != nullptr) *end = text;
        return 0.0;
    }
    char* stop = nullptr;
    const double value = strtod_l(text, &stop, CLocale());
    if (end != nullptr) *end = stop;
    return value;
}

double AToF(const char* text) { return StrToD(text, nullptr); }

bool ReadDecimal(const char* text, double& value)
{
    if (text == nullptr) return false;
    while (IsNumberBlank(*text)) ++text;
    const char* end = DecimalNumberEnd(text);
    if (end == text) return false;
    // "0x10" fails here: the scan ends after the 0 and x is no blank.
    for (const char* rest = end; *rest != '\0'; ++rest)
        if (!IsNumberBlank(*rest)) return false;
    // strtod sets errno on a range error but never clears it, so an older ERANGE would reject a
    // good number.
    errno = 0;
    const double read = strtod_l(text, nullptr, CLocale());
    if (errno == ERANGE || !std::isfinite(read)) return false;
    value = read;
    return true;
}

}  // namespace platform::text

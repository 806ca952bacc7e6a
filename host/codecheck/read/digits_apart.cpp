#include "host/codecheck/read/digits_apart.h"

#include "platform/text/text.h"

namespace codecheck {
namespace {

constexpr int kShortDigits = 6;  // %g's own
constexpr int kAllDigits = 17;   // enough for any double to read back as itself

}  // namespace

int DigitsApart(double value, double bound)
{
    for (int digits = kShortDigits; digits <= kAllDigits; ++digits)
        if (WithDigits(value, digits) != WithDigits(bound, digits)) return digits;
    return kShortDigits;
}

std::string WithDigits(double number, int digits) { return platform::text::Format("%.*g", digits, number); }

}  // namespace codecheck

/*
 * Turns lists of numbers into display text and typed text back into numbers. Doubles are separated
 * by blanks, which leaves the comma free to be a decimal sign when text is read.
 */
#include "common/modulecore/number_lists.h"

#include <algorithm>

#include "platform/text/text.h"

namespace modulecore {
namespace {

constexpr std::size_t kIntListShown = 10;

std::string TrimLeadingSpace(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n\v\f");
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

void FormatDoubleList(const std::vector<double>& values, std::string& text)
{
    text.clear();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += "  ";
        // %g keeps six significant digits, so 1234567 shows as 1.23457e+06 and reading it back
        // does not restore the value.
        text += platform::text::Format("%g", values[i]);
    }
}

std::string FormatScaledList(const std::vector<double>& values, double divisor)
{
    std::vector<double> shown;
    shown.reserve(values.size());
    for (double value : values) shown.push_back(value / divisor);
    std::string text;
    FormatDoubleList(shown, text);
    return text;
}

void ParseDoubleList(const std::string& text, std::vector<double>& values)
{
    values.clear();
    std::string rest = TrimLeadingSpace(text);
    // "1,5  2" thus gives 1.5 and 2, not three values.
    std::replace(rest.begin(), rest.end(), ',', '.');
    for (;;) {
        const std::size_t blank = rest.find(' ');
        if (blank == std::string::npos) {
            // The rest is converted even when it is empty, so every call yields at least one value
            // and a trailing blank adds one.
            values.push_back(platform::text::AToF(rest.c_str()));
            return;
        }
        values.push_back(platform::text::AToF(rest.substr(0, blank).c_str()));
        rest = TrimLeadingSpace(rest.substr(blank + 1));
    }
}

std::string FormatIntList(const std::vector<LONG>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Reached only when an eleventh number exists: exactly ten are shown without the dots.
        if (i == kIntListShown) return text + " ... ";
        if (i > 0) text += ", ";
        text += platform::text::Format("%ld", static_cast<long>(values[i]));
    }
    return text;
}

}  // namespace modulecore

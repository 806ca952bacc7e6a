/*
 * Turns typed text into doubles in layers: the list reader cuts out tokens, the number reader
 * parses one, and the comma rewrite runs on each token before parsing. A first-comma rule
 * therefore starts afresh with every list entry. One refused token discards the values gathered so
 * far, while a blank text gives an empty list, not nullopt.
 */
#include "common/moduleui/typed_numbers.h"

#include <cmath>
#include <string_view>

#include "platform/text/decimal.h"

namespace moduleui {
namespace {

// Trimmed at both ends of a list only; inside it just ' ' separates, so "0.25\t0.5" is one token
// and refused.
constexpr std::string_view kListBlanks = " \t\n\r\v\f";

}  // namespace

std::string CommaAsPoint(std::string text, const DialogPolicy& policy)
{
    if (!policy.commaAsDecimalPoint) return text;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', comma + 1)) {
        text[comma] = '.';
        // "1,2,5" becomes "1.2,5", which the number reader then refuses.
        if (policy.firstCommaOnly) break;
    }
    return text;
}

std::optional<double> ReadTypedNumber(const std::string& text, const DialogPolicy& policy)
{
    double value = 0.0;
    if (!platform::text::ReadDecimal(CommaAsPoint(text, policy).c_str(), value)) return std::nullopt;
    return value;
}

std::optional<std::vector<double>> ReadTypedList(const std::string& text, const DialogPolicy& policy, double scale)
{
    std::vector<double> values;
    const std::size_t first = text.find_first_not_of(kListBlanks);
    if (first == std::string::npos) return values;
    // A character that is no blank exists here, so the backward search can't fail.
    const std::string_view list(text.data() + first, text.find_last_not_of(kListBlanks) + 1 - first);
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t blank = list.find(' ', at);
        const std::size_t end = blank == std::string_view::npos ? list.size() : blank;
        // In a run of blanks end equals at, and the empty token is skipped.
        if (end > at) {
            const std::optional<double> value = ReadTypedNumber(std::string(list.substr(at, end - at)), policy);
            // The product is checked too: 1e308 is a valid number, but times 10 it is infinite.
            if (!value || !std::isfinite(*value * scale)) return std::nullopt;
            values.push_back(*value * scale);
        }
        at = end + 1;
    }
    return values;
}

}  // namespace moduleui

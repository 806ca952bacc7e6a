#include "common/modulecore/safe_format.h"

#include <optional>

namespace modulecore {
namespace {

constexpr std::string_view kOneLetterConversions = "scdiu";
constexpr std::string_view kLongConversion = "ld";

// Length of the conversion at pattern[pos] (just after '%'), or 0 when there is none.
std::size_t ConversionLength(std::string_view pattern, std::size_t pos)
{
    if (kOneLetterConversions.find(pattern[pos]) != std::string_view::npos) return 1;
    return pattern.substr(pos, kLongConversion.size()) == kLongConversion ? kLongConversion.size() : 0;
}

// The letters of the pattern's conversions ('d' for every integer one); none when the pattern
// holds a '%' that starts no conversion this formatter knows.
std::optional<std::string> ConversionLetters(std::string_view pattern)
{
    std::string letters;
    for (std::size_t i = pattern.find('%'); i != std::string_view::npos; i = pattern.find('%', i)) {
        if (i + 1 >= pattern.size()) return std::nullopt;
        if (pattern[i + 1] == '%') {
            i += 2;
            continue;
        }
        const std::size_t length = ConversionLength(pattern, i + 1);
        if (length == 0) return std::nullopt;
        const char letter = pattern[i + 1];
        letters += letter == 's' || letter == 'c' ? letter : 'd';
        i += 1 + length;
    }
    return letters;
}

}  // namespace

std::string FormatExactly(std::string_view pattern, std::string_view expected,
                          std::initializer_list<std::string_view> args)
{
    if (args.size() != expected.size()) return {};
    const std::optional<std::string> letters = ConversionLetters(pattern);
    if (!letters || *letters != expected) return {};
    return SafeFormat(pattern, args);
}

std::string SafeFormat(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::size_t size = pattern.size();
    for (std::string_view arg : args) size += arg.size();
    std::string out;
    out.reserve(size);
    auto next = args.begin();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t percent = pattern.find('%', i);
        // A '%' that ends the pattern is copied as it is.
        if (percent == std::string_view::npos || percent + 1 >= pattern.size()) {
            out += pattern.substr(i);
            break;
        }
        out += pattern.substr(i, percent - i);
        i = percent + 1;
        if (pattern[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        const std::size_t length = ConversionLength(pattern, i);
        if (length == 0) {
            out += '%';
            continue;
        }
        if (next != args.end()) out += *next++;
        i += length;
    }
    return out;
}

}  // namespace modulecore

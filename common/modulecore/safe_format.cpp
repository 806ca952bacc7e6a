#include "common/modulecore/safe_format.h"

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

}  // namespace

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

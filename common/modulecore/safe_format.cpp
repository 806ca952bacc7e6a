#include "common/modulecore/safe_format.h"

#include <array>

namespace modulecore {
namespace {

constexpr std::array<std::string_view, 6> kConversions = {"s", "c", "d", "i", "ld", "u"};

// Length of the conversion at pattern[pos] (just after '%'), or 0 when there is none.
std::size_t ConversionLength(std::string_view pattern, std::size_t pos)
{
    std::size_t best = 0;
    for (std::string_view c : kConversions)
        if (pattern.substr(pos, c.size()) == c && c.size() > best) best = c.size();
    return best;
}

}  // namespace

std::string SafeFormat(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        const std::size_t length = ConversionLength(pattern, i + 1);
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

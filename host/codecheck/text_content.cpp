#include "host/codecheck/text_content.h"

#include <algorithm>
#include <array>

namespace codecheck {
namespace {

constexpr std::array<std::string_view, 4> kConversions = {"%s", "%d", "%ld", "%c"};

// "[owner Operation ...]": a lower-case word, a blank and a capital.
template <class Char>
bool IsBaseAnswer(std::basic_string_view<Char> text)
{
    if (text.size() < 4 || text.front() != Char('[') || text.back() != Char(']')) return false;
    const auto blank = text.find(Char(' '));
    if (blank == std::basic_string_view<Char>::npos || blank < 2 || blank + 1 >= text.size()) return false;
    const auto lower = [](Char c) { return c >= Char('a') && c <= Char('z'); };
    return std::all_of(text.begin() + 1, text.begin() + static_cast<std::ptrdiff_t>(blank), lower) &&
           text[blank + 1] >= Char('A') && text[blank + 1] <= Char('Z');
}

template <class Char>
bool HoldsConversion(std::basic_string_view<Char> text)
{
    return std::any_of(kConversions.begin(), kConversions.end(), [text](std::string_view conversion) {
        return std::search(text.begin(), text.end(), conversion.begin(), conversion.end(),
                           [](Char a, char b) { return a == Char(b); }) != text.end();
    });
}

template <class Char>
bool IsBlank(std::basic_string_view<Char> text)
{
    return std::all_of(text.begin(), text.end(), [](Char c) { return c == Char(' ') || c == Char('\t'); });
}

template <class Char>
bool StandIn(std::basic_string_view<Char> text)
{
    return IsBaseAnswer(text) || HoldsConversion(text);
}

}  // namespace

bool HasContent(std::string_view text) { return !IsBlank(text) && !StandIn(text); }
bool HasContent(std::u16string_view text) { return !IsBlank(text) && !StandIn(text); }

bool TextTally::IsStandIn(std::string_view text) { return StandIn(text); }
bool TextTally::IsStandIn(std::u16string_view text) { return StandIn(text); }

}  // namespace codecheck

#include "host/codecheck/text_content.h"

#include <algorithm>
#include <cstddef>

namespace codecheck {
namespace {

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

// "%s", "%d", "%ld" or "%c": one pass from each percent sign.
template <class Char>
bool HoldsConversion(std::basic_string_view<Char> text)
{
    const auto at = [&text](std::size_t i) { return i < text.size() ? text[i] : Char(0); };
    for (std::size_t percent = text.find(Char('%')); percent != text.npos; percent = text.find(Char('%'), percent + 1)) {
        const Char next = at(percent + 1);
        if (next == Char('s') || next == Char('d') || next == Char('c')) return true;
        if (next == Char('l') && at(percent + 2) == Char('d')) return true;
    }
    return false;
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

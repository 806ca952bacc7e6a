#include "host/codecheck/text_content.h"

#include <algorithm>
#include <cstddef>

namespace codecheck {
namespace {

// "[owner Operation ...]": a lower-case word, a blank and a capital, closed by a bracket.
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

// A base's answer anywhere: each bracketed part of the text in turn.
template <class Char>
bool HoldsBaseAnswer(std::basic_string_view<Char> text)
{
    for (std::size_t open = text.find(Char('[')); open != text.npos; open = text.find(Char('['), open + 1)) {
        const std::size_t close = text.find(Char(']'), open);
        if (close == text.npos) return false;
        if (IsBaseAnswer(text.substr(open, close - open + 1))) return true;
    }
    return false;
}

template <class Char>
bool IsConversion(Char c)
{
    return c == Char('s') || c == Char('d') || c == Char('c') || c == Char('f');
}

// "%s", "%d", "%c" or "%f", or one of them after "l": one pass from each percent sign.
template <class Char>
bool HoldsConversion(std::basic_string_view<Char> text)
{
    const auto at = [&text](std::size_t i) { return i < text.size() ? text[i] : Char(0); };
    for (std::size_t percent = text.find(Char('%')); percent != text.npos; percent = text.find(Char('%'), percent + 1)) {
        const std::size_t letter = at(percent + 1) == Char('l') ? percent + 2 : percent + 1;
        if (IsConversion(at(letter))) return true;
    }
    return false;
}

template <class Char>
bool IsDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

// "[T123]" or "[T-5]" anywhere: the host's text for a text number the language library lacks.
template <class Char>
bool HoldsNumberWithoutText(std::basic_string_view<Char> text)
{
    const auto at = [&text](std::size_t i) { return i < text.size() ? text[i] : Char(0); };
    for (std::size_t open = text.find(Char('[')); open != text.npos; open = text.find(Char('['), open + 1)) {
        if (at(open + 1) != Char('T')) continue;
        std::size_t end = at(open + 2) == Char('-') ? open + 3 : open + 2;
        const std::size_t digits = end;
        while (IsDigit(at(end))) ++end;
        if (end > digits && at(end) == Char(']')) return true;
    }
    return false;
}

template <class Char>
bool IsBlank(std::basic_string_view<Char> text)
{
    return std::all_of(text.begin(), text.end(), [](Char c) { return c == Char(' ') || c == Char('\t'); });
}

// Every stand-in opens with a bracket or a percent sign: one scan clears a text with neither.
template <class Char>
bool OpensNoStandIn(std::basic_string_view<Char> text)
{
    return std::none_of(text.begin(), text.end(), [](Char c) { return c == Char('[') || c == Char('%'); });
}

template <class Char>
bool StandIn(std::basic_string_view<Char> text)
{
    if (OpensNoStandIn(text)) return false;
    return HoldsBaseAnswer(text) || HoldsConversion(text) || HoldsNumberWithoutText(text);
}

}  // namespace

bool HasContent(std::string_view text) { return !IsBlank(text) && !StandIn(text); }
bool HasContent(std::u16string_view text) { return !IsBlank(text) && !StandIn(text); }

bool IsStandIn(std::string_view text) { return StandIn(text); }
bool IsStandIn(std::u16string_view text) { return StandIn(text); }

}  // namespace codecheck

#include "host/memberrun/text_content.h"

#include <algorithm>
#include <cstddef>

namespace codecheck {
namespace {

template <class Char>
bool IsLower(Char c)
{
    return c >= Char('a') && c <= Char('z');
}

template <class Char>
bool IsUpper(Char c)
{
    return c >= Char('A') && c <= Char('Z');
}

template <class Char>
bool IsDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}

// The character at i, or 0 past the end.
template <class Char>
Char At(std::basic_string_view<Char> text, std::size_t i)
{
    return i < text.size() ? text[i] : Char(0);
}

// "[owner Operation ...]" opening at the bracket at open: a lower-case word, a blank and a
// capital, closed by a bracket further on.
template <class Char>
bool BaseAnswerAt(std::basic_string_view<Char> text, std::size_t open)
{
    std::size_t blank = open + 1;
    while (IsLower(At(text, blank))) ++blank;
    if (blank == open + 1 || At(text, blank) != Char(' ') || !IsUpper(At(text, blank + 1))) return false;
    return text.find(Char(']'), blank + 2) != text.npos;
}

// "[T123]" or "[T-5]" opening at the bracket at open: the host's text for a text number the
// language library lacks.
template <class Char>
bool NumberWithoutTextAt(std::basic_string_view<Char> text, std::size_t open)
{
    if (At(text, open + 1) != Char('T')) return false;
    std::size_t end = At(text, open + 2) == Char('-') ? open + 3 : open + 2;
    const std::size_t digits = end;
    while (IsDigit(At(text, end))) ++end;
    return end > digits && At(text, end) == Char(']');
}

// "%s", "%d", "%c" or "%f", or one of them after "l", from the percent sign at percent.
template <class Char>
bool ConversionAt(std::basic_string_view<Char> text, std::size_t percent)
{
    const std::size_t letter = At(text, percent + 1) == Char('l') ? percent + 2 : percent + 1;
    const Char c = At(text, letter);
    return c == Char('s') || c == Char('d') || c == Char('c') || c == Char('f');
}

// Every stand-in opens with a bracket or a percent sign: each is tried where it stands.
template <class Char>
bool HoldsStandIn(std::basic_string_view<Char> text)
{
    const auto opens = [](Char c) { return c == Char('%') || c == Char('['); };
    const auto next = [&text, &opens](auto from) { return std::find_if(from, text.end(), opens); };
    for (auto at = next(text.begin()); at != text.end(); at = next(at + 1)) {
        const auto i = static_cast<std::size_t>(at - text.begin());
        if (*at == Char('%') ? ConversionAt(text, i) : BaseAnswerAt(text, i) || NumberWithoutTextAt(text, i)) return true;
    }
    return false;
}

template <class Char>
bool IsBlank(std::basic_string_view<Char> text)
{
    return std::all_of(text.begin(), text.end(), [](Char c) { return c == Char(' ') || c == Char('\t'); });
}

template <class Char>
TextKind Classify(std::basic_string_view<Char> text)
{
    if (IsBlank(text)) return TextKind::Blank;
    return HoldsStandIn(text) ? TextKind::StandIn : TextKind::Content;
}

}  // namespace

TextKind KindOf(std::string_view text) { return Classify(text); }
TextKind KindOf(std::u16string_view text) { return Classify(text); }

bool HasContent(std::string_view text) { return KindOf(text) == TextKind::Content; }
bool HasContent(std::u16string_view text) { return KindOf(text) == TextKind::Content; }

bool IsStandIn(std::string_view text) { return KindOf(text) == TextKind::StandIn; }
bool IsStandIn(std::u16string_view text) { return KindOf(text) == TextKind::StandIn; }

}  // namespace codecheck

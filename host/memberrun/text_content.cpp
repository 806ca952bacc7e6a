#include "host/memberrun/text_content.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == Char('%') && ConversionAt(text, i)) return true;
        if (text[i] == Char('[') && (BaseAnswerAt(text, i) || NumberWithoutTextAt(text, i))) return true;
    }
    return false;
}

// What one pass over a text finds: whether a character other than a blank or a tab occurs, and
// whether a bracket or a percent sign does.
struct Scan {
    bool said = false;
    bool marked = false;
};

#if defined(__SSE2__)
inline __m128i Equal(__m128i block, char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); }
inline __m128i Equal(__m128i block, char16_t c) { return _mm_cmpeq_epi16(block, _mm_set1_epi16(static_cast<short>(c))); }
inline __m128i Every(char c) { return _mm_set1_epi8(c); }
inline __m128i Every(char16_t c) { return _mm_set1_epi16(static_cast<short>(c)); }

template <class Word>
Word LoadAt(const char* bytes, std::size_t at)
{
    Word word;
    std::memcpy(&word, bytes + at, sizeof word);
    return word;
}

// A text shorter than a block as one block: the same number of bytes loaded from its start and
// from its end, which may overlap and repeat characters but take in none beyond the text (an
// empty text is a blank).
template <class Char>
__m128i ShortBlock(std::basic_string_view<Char> text)
{
    const char* bytes = reinterpret_cast<const char*>(text.data());
    const std::size_t size = text.size() * sizeof(Char);
    if (size >= 8) return _mm_set_epi64x(LoadAt<long long>(bytes, size - 8), LoadAt<long long>(bytes, 0));
    if (size >= 4) {
        const int first = LoadAt<int>(bytes, 0);
        const int last = LoadAt<int>(bytes, size - 4);
        return _mm_set_epi32(last, first, last, first);
    }
    if (size >= 2) {
        const short first = LoadAt<short>(bytes, 0);
        const short last = LoadAt<short>(bytes, size - 2);
        return _mm_set_epi16(last, first, last, first, last, first, last, first);
    }
    return size == 1 ? _mm_set1_epi8(bytes[0]) : Every(Char(' '));
}

// Sixteen bytes or eight UTF-16 units at a time, the last block ending with the text (it may
// cover part of the one before).
template <class Char>
Scan ScanText(std::basic_string_view<Char> text)
{
    constexpr std::size_t kPerBlock = sizeof(__m128i) / sizeof(Char);
    __m128i blanks = _mm_set1_epi8(-1);
    __m128i marks = _mm_setzero_si128();
    const auto add = [&](__m128i block) {
        blanks = _mm_and_si128(blanks, _mm_or_si128(Equal(block, Char(' ')), Equal(block, Char('\t'))));
        marks = _mm_or_si128(marks, _mm_or_si128(Equal(block, Char('[')), Equal(block, Char('%'))));
    };
    const auto load = [&text](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    };
    if (text.size() < kPerBlock) {
        add(ShortBlock(text));
    } else {
        for (std::size_t pos = 0; pos + kPerBlock < text.size(); pos += kPerBlock) add(load(pos));
        add(load(text.size() - kPerBlock));
    }
    return {_mm_movemask_epi8(blanks) != 0xFFFF, _mm_movemask_epi8(marks) != 0};
}
#else
template <class Char>
Scan ScanText(std::basic_string_view<Char> text)
{
    Scan scan;
    for (const Char c : text) {
        scan.said = scan.said || (c != Char(' ') && c != Char('\t'));
        scan.marked = scan.marked || c == Char('[') || c == Char('%');
    }
    return scan;
}
#endif

template <class Char>
TextKind Classify(std::basic_string_view<Char> text)
{
    if (text.empty()) return TextKind::Blank;  // the most common text of all: no scan
    const Scan scan = ScanText(text);
    if (!scan.said) return TextKind::Blank;
    return scan.marked && HoldsStandIn(text) ? TextKind::StandIn : TextKind::Content;
}

}  // namespace

TextKind KindOf(std::string_view text) { return Classify(text); }
TextKind KindOf(std::u16string_view text) { return Classify(text); }

bool HasContent(std::string_view text) { return KindOf(text) == TextKind::Content; }
bool HasContent(std::u16string_view text) { return KindOf(text) == TextKind::Content; }

bool IsStandIn(std::string_view text) { return KindOf(text) == TextKind::StandIn; }
bool IsStandIn(std::u16string_view text) { return KindOf(text) == TextKind::StandIn; }

}  // namespace codecheck

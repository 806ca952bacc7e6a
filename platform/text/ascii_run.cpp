#include "platform/text/ascii_run.h"

#include <type_traits>

namespace platform::text {
namespace {

template <class Char>
bool IsAscii(Char c)
{
    // Compared as unsigned: a char past 0x7F is negative.
    return static_cast<std::make_unsigned_t<Char>>(c) < 0x80;
}

template <class Char>
std::size_t Prefix(std::basic_string_view<Char> text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsAscii(text[pos])) ++pos;
    return pos;
}

template <class From, class To>
std::size_t CopyPrefix(std::basic_string_view<From> text, To* out)
{
    std::size_t pos = 0;
    for (; pos < text.size() && IsAscii(text[pos]); ++pos) out[pos] = static_cast<To>(text[pos]);
    return pos;
}

}  // namespace

std::size_t AsciiPrefix(std::string_view text) { return Prefix(text); }
std::size_t AsciiPrefix(std::u16string_view text) { return Prefix(text); }

std::size_t CopyAsciiPrefix(std::string_view text, char16_t* out) { return CopyPrefix(text, out); }
std::size_t CopyAsciiPrefix(std::u16string_view text, char* out) { return CopyPrefix(text, out); }

}  // namespace platform::text

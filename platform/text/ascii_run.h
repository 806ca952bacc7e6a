// The leading run of ASCII characters of a text, found eight bytes at a time: the fast path of
// the UTF conversions, since almost every text a module shows is ASCII.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::text {

// Bytes before the first one past 0x7F.
std::size_t AsciiPrefix(std::string_view text);
// Code units before the first one past 0x7F.
std::size_t AsciiPrefix(std::u16string_view text);

// The leading ASCII run copied unit for byte (out has room for text.size()), sixteen or four
// at a time; answers its length.
std::size_t CopyAsciiPrefix(std::string_view text, char16_t* out);
std::size_t CopyAsciiPrefix(std::u16string_view text, char* out);

}  // namespace platform::text

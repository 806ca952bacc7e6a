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

}  // namespace platform::text

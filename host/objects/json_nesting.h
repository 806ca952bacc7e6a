// How deep the objects and arrays of a member file may lie within each other, and where a text
// goes deeper. The parser's document is copied and destroyed by recursion, one call a level, so a
// text nested a hundred thousand deep would overflow the stack; it is refused as it is parsed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// The deepest a member file may nest: a member file needs 8 levels at most (a frame around the
// member), so 64 leaves room for any file written by hand.
inline constexpr int kJsonNestingLimit = 64;

// The offset of the first '[' or '{' outside a string that opens a level beyond limit, counted
// from the start of text; npos when none does. For text that is JSON up to that place.
std::size_t JsonNestingBeyond(std::string_view text, int limit = kJsonNestingLimit);

// "line 3, column 7", both counted from 1, of the byte at offset (the end of text at most).
std::string LineAndColumn(std::string_view text, std::size_t offset);

}  // namespace host

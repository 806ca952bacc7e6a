/*
 * Measures nesting in one pass with a counter and two flags instead of recursion, so a deep text
 * costs no stack, and turns an offset into a place a reader can find.
 */
#include "host/objects/json_nesting.h"

#include <algorithm>

namespace host {

std::size_t JsonNestingBeyond(std::string_view text, int limit)
{
    int level = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash covers just the next character, so \" does not end the string while \\"
            // does.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level > limit) return i;
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    return std::string_view::npos;
}

std::string LineAndColumn(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    // The byte after a newline is column 1: in "a", newline, "b", offset 2 gives 2 - 2 + 1.
    const std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace host

/*
 * Turns text into a quoted, escaped form and back, with one table of named escapes serving both
 * directions. Writing goes byte by byte and falls back to \xHH for the remaining control bytes.
 * Reading copies plain runs whole and decodes one escape at a time until the closing quote.
 */
#include "platform/registry/quoted_string.h"

#include <algorithm>
#include <array>

#include "platform/registry/hex_digits.h"

namespace platform::registry {
namespace {

struct NamedEscape {
    char byte;
    char letter;
};

constexpr std::array<NamedEscape, 5> kNamedEscapes{{
    {'\\', '\\'}, {'"', '"'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'},
}};

// Takes an unsigned byte: where char is signed, a UTF-8 byte such as 0xC3 would be negative and
// pass as below 0x20.
bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

void AppendEscaped(std::string& out, char c)
{
    for (auto const& escape : kNamedEscapes) {
        if (escape.byte == c) {
            out += '\\';
            out += escape.letter;
            return;
        }
    }
    auto const byte = static_cast<unsigned char>(c);
    if (!IsControlByte(byte)) {
        out += c;
        return;
    }
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

// Reads the escape after a backslash at line[0]; gives the byte and how many bytes it took.
std::optional<std::pair<char, std::size_t>> ReadEscape(std::string_view line)
{
    if (line.size() < 2) return std::nullopt;
    for (auto const& escape : kNamedEscapes) {
        if (escape.letter == line[1]) return std::pair{escape.byte, std::size_t{2}};
    }
    // \x takes exactly two digits, so four bytes must be left; in \x41B the B is plain text.
    if (line[1] != 'x' || line.size() < 4) return std::nullopt;
    auto const value = ParseHex(line.substr(2, 2));
    if (!value) return std::nullopt;
    return std::pair{static_cast<char>(*value), std::size_t{4}};
}

}  // namespace

std::string QuoteString(std::string_view text)
{
    std::string out = "\"";
    out.reserve(text.size() + 2);
    for (char c : text) AppendEscaped(out, c);
    out += '"';
    return out;
}

std::optional<UnquotedString> UnquoteString(std::string_view line, std::string& error)
{
    if (line.empty() || line[0] != '"') {
        error = "has no quoted string where one is expected";
        return std::nullopt;
    }
    UnquotedString result;
    std::size_t pos = 1;
    while (pos < line.size() && line[pos] != '"') {
        if (line[pos] != '\\') {
            // The plain run up to the next quote or escape, at once.
            auto const run = std::min(line.find_first_of("\"\\", pos), line.size());
            // With no quote or backslash left, run is the end of the line, the loop ends and the
            // check after it reports the missing quote.
            result.text.append(line.substr(pos, run - pos));
            pos = run;
            continue;
        }
        auto const escape = ReadEscape(line.substr(pos));
        if (!escape) {
            error = "holds a bad escape in a string";
            return std::nullopt;
        }
        result.text += escape->first;
        pos += escape->second;
    }
    if (pos == line.size()) {
        error = "holds an unterminated string";
        return std::nullopt;
    }
    // pos stands on the closing quote: for "ab" it is 3, so the length is 4.
    result.length = pos + 1;
    return result;
}

}  // namespace platform::registry

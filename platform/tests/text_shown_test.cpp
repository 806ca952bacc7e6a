// A text from outside as a printout line shows it: its control characters written \xHH.
#include <gtest/gtest.h>

#include "platform/text/shown_text.h"

namespace {

using platform::text::ControlEscaped;

// Escapes stand for bytes, not characters, so the two-byte control C2 9B becomes two of them. A
// backslash is escaped, as \x5C, only when the text also holds a control character; otherwise a
// literal \x0A in the input would look like an escaped line break.
TEST(ControlEscaped, ControlCharactersAreWrittenByteByByte)
{
    const struct {
        const char* name;
        // A std::string can carry the NUL case, whose length of 3 is given explicitly.
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain", "beam.json", "beam.json"},
        {"a backslash alone stays", "dir\\beam.json", "dir\\beam.json"},
        {"UTF-8 stays", "st\xC3\xBC" "tze.json", "st\xC3\xBC" "tze.json"},
        {"a byte outside UTF-8 stays", "beam\xE9.json", "beam\xE9.json"},
        {"a line break", "a\nb.json", "a\\x0Ab.json"},
        {"an escape sequence", "\x1B[2Jb.json", "\\x1B[2Jb.json"},
        {"a carriage return and DEL", "a\r\x7F.json", "a\\x0D\\x7F.json"},
        {"a C1 control (CSI) in UTF-8", "a\xC2\x9B" "2J", "a\\xC2\\x9B2J"},
        {"NUL", std::string("a\0b", 3), "a\\x00b"},
        {"a backslash beside a control", "a\\x0A\tb", "a\\x5Cx0A\\x09b"},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlEscaped(c.text), c.shown) << c.name;
}

}  // namespace

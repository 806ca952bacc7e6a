#include <gtest/gtest.h>

#include <string>

#include "platform/text/ascii_run.h"
#include "platform/text/text.h"

namespace {

using platform::text::Utf16ToUtf8;
using platform::text::Utf8ToUtf16;

struct RoundTrip {
    std::string utf8;
    std::u16string utf16;
};

class UtfRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(UtfRoundTrip, BothWays)
{
    EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(Utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, UtfRoundTrip, ::testing::Values(
    RoundTrip{"", u""},
    RoundTrip{"Ab", u"Ab"},
    RoundTrip{std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    RoundTrip{"\xC3\xA9", u"\u00E9"},                        // two bytes
    RoundTrip{"\xE2\x82\xAC", u"\u20AC"},                    // three bytes
    RoundTrip{"\xEF\xBF\xBF", u"\uFFFF"},                    // last three-byte value
    RoundTrip{"\xF0\x9D\x84\x9E", u"\xD834\xDD1E"},          // U+1D11E, a surrogate pair
    RoundTrip{"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},          // U+10FFFF, the last code point
    RoundTrip{"N\xC2\xB7m", u"N\u00B7m"}));

struct Invalid8 {
    std::string utf8;
    std::u16string utf16;
};

class InvalidUtf8 : public ::testing::TestWithParam<Invalid8> {};

TEST_P(InvalidUtf8, BecomesReplacementCharacters)
{
    EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// One U+FFFD for each maximal ill-formed part.
INSTANTIATE_TEST_SUITE_P(Cases, InvalidUtf8, ::testing::Values(
    Invalid8{"\x80", u"\uFFFD"},                             // lone continuation byte
    Invalid8{"\xFF", u"\uFFFD"},
    Invalid8{"a\xC3", u"a\uFFFD"},                           // cut at the end
    Invalid8{"\xE2\x82x", u"\uFFFDx"},                       // cut before an ASCII byte
    Invalid8{"\xF0\x9D\x84", u"\uFFFD"},
    Invalid8{"\xC0\xAF", u"\uFFFD\uFFFD"},                   // overlong '/'
    Invalid8{"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},         // overlong three-byte
    Invalid8{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},         // encoded surrogate
    Invalid8{"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    Invalid8{"\xC3\xA9\xA9", u"\u00E9\uFFFD"}));

TEST(Utf16ToUtf8, LoneSurrogatesBecomeReplacementCharacters)
{
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(Utf16ToUtf8(u"\xD834"), fffd);
    EXPECT_EQ(Utf16ToUtf8(u"\xDD1E" u"a"), fffd + "a");
    EXPECT_EQ(Utf16ToUtf8(u"\xD834\xD834\xDD1E"), fffd + "\xF0\x9D\x84\x9E");
    EXPECT_EQ(Utf16ToUtf8(u"\xD834x"), fffd + "x");
}

// The ASCII run is read eight bytes (four units) at a time: a character past 0x7F at every
// position of the first two words and beyond, and a text ending inside a word, must each end it.
TEST(AsciiPrefix, EndsAtTheFirstCharacterPastAscii)
{
    for (std::size_t length = 0; length <= 19; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            std::string narrow(length, 'a');
            std::u16string wide(length, u'a');
            if (at < length) {
                narrow[at] = '\x80';
                wide[at] = u'\u0080';
            }
            EXPECT_EQ(platform::text::AsciiPrefix(narrow), at) << "length " << length << ", at " << at;
            EXPECT_EQ(platform::text::AsciiPrefix(wide), at) << "length " << length << ", at " << at;
        }
    }
    // 0x7F is the last ASCII character; a unit with only its high byte set is not ASCII.
    EXPECT_EQ(platform::text::AsciiPrefix(std::string_view("\x7F\x7F\xFF")), 2u);
    EXPECT_EQ(platform::text::AsciiPrefix(std::u16string_view(u"\x7F\x7F\x7F\x7F\x7F\u0100")), 5u);
}

// An ASCII character of its own for each place of a text.
char Character(std::size_t place) { return static_cast<char>('0' + place % 64); }

// The ASCII run is copied sixteen and four characters at a time: it ends at a character past
// 0x7F in any place of a block or at a text's end inside one, and nothing after the run is
// written.
TEST(CopyAsciiPrefix, CopiesTheRunUpToTheFirstCharacterPastAscii)
{
    for (std::size_t length = 0; length <= 37; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            std::string narrow;
            std::u16string wide;
            for (std::size_t i = 0; i < length; ++i) {
                narrow += Character(i);
                wide += static_cast<char16_t>(Character(i + 1));
            }
            if (at < length) {
                narrow[at] = '\xC3';
                wide[at] = u'\u00E9';
            }
            std::u16string widened(length + 1, u'#');
            std::string narrowed(length + 1, '#');
            EXPECT_EQ(platform::text::CopyAsciiPrefix(narrow, widened.data()), at) << length << " " << at;
            EXPECT_EQ(platform::text::CopyAsciiPrefix(wide, narrowed.data()), at) << length << " " << at;
            for (std::size_t i = 0; i <= length; ++i) {
                const char16_t wideCopy = i < at ? static_cast<char16_t>(Character(i)) : u'#';
                EXPECT_EQ(widened[i], wideCopy) << length << " " << at << " " << i;
                EXPECT_EQ(narrowed[i], i < at ? Character(i + 1) : '#') << length << " " << at << " " << i;
            }
        }
    }
}

// A conversion into a string replaces all it held, shorter or longer, and keeps its storage
// when the text fits.
TEST(AssignUtf8, ReplacesTheTextInTheStringsOwnStorage)
{
    std::string out(40, 'x');
    const char* storage = out.data();
    platform::text::AssignUtf8(u"C1 beam-column", out);
    EXPECT_EQ(out, "C1 beam-column");
    platform::text::AssignUtf8(u"N\u00B7m \u20AC", out);
    EXPECT_EQ(out, "N\xC2\xB7m \xE2\x82\xAC");
    platform::text::AssignUtf8(u"\xD834\xDD1E", out);
    EXPECT_EQ(out, "\xF0\x9D\x84\x9E");
    platform::text::AssignUtf8(u"", out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(out.data(), storage);
}

// Non-ASCII text after an ASCII run longer than a word converts as the characters alone do.
TEST(Utf8ToUtf16, AnAsciiRunThenOtherCharacters)
{
    const std::string prefix = "Design ratio = ";  // 15 ASCII bytes
    const std::string utf8 = prefix + "\xE2\x82\xAC\xC3\xA9" + "x" + "\xF0\x9D\x84\x9E";
    const std::u16string utf16 = u"Design ratio = " u"\u20AC\u00E9" u"x" u"\xD834\xDD1E";
    EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
    EXPECT_EQ(Utf16ToUtf8(utf16), utf8);

    // Written into a buffer of one unit per byte, with the units written counted.
    std::u16string buffer(utf8.size(), u'#');
    ASSERT_EQ(platform::text::WriteUtf16(utf8, buffer.data()), utf16.size());
    EXPECT_EQ(buffer.substr(0, utf16.size()), utf16);
}

}  // namespace

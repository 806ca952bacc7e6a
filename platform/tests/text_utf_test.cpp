#include <gtest/gtest.h>

#include <string>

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

}  // namespace

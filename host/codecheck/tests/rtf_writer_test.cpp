// The RTF writer's text: RTF's own characters escaped, control characters dropped or written as
// RTF's line break and tab, and each UTF-16 unit beyond ASCII as "\uN?" with N signed, a run of
// them in a group.
#include "host/codecheck/output/rtf_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(RtfWriter, EscapesItsOwnCharactersAndWritesUnicodeAsSigned16BitUnits)
{
    const struct {
        const char* text;
        const char* rtf;
    } cases[] = {
        {"plain 1.0 < 2", "plain 1.0 < 2"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"\\par", "\\\\par"},
        // é U+00E9 = 233, € U+20AC = 8364, χ U+03C7 = 967
        {"é€χ", "{\\u233?\\u8364?\\u967?}"},
        // U+FFFD = 65533 - 65536 = -3
        {"\xEF\xBF\xBD", "{\\u-3?}"},
        // U+1F600: surrogates D83D DE00 = 55357 and 56832, less 65536: -10179 and -8704
        {"\xF0\x9F\x98\x80", "{\\u-10179?\\u-8704?}"},
        // a byte that is no UTF-8 reads as U+FFFD
        {"a\xFFz", "a{\\u-3?}z"},
        {"one\ntwo\tthree\x01\x7F", "one\\line two\\tab three"},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::RtfText(c.text), c.rtf) << c.text;
}

TEST(RtfWriter, ADocumentIsOneGroupOfParagraphs)
{
    codecheck::RtfDocument document;
    document.Heading("T", 1);
    document.Paragraph("p");
    const std::string text = document.Finish();
    EXPECT_TRUE(text.starts_with("{\\rtf1\\ansi")) << text;
    EXPECT_TRUE(text.ends_with("{\\pard\\keepn\\sb240\\sa120\\b\\fs32 T\\par}\n{\\pard\\sa60 p\\par}\n}\n")) << text;
}

}  // namespace

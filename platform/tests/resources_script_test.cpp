/*
 * Feeds script text to ParseResourceScript and checks the strings, dialogs, bitmaps and icons it
 * fills in, or the located error it gives. One valid script serves the reading tests, which go
 * through Parse and compare fields with values worked out by hand. A table of malformed scripts
 * then checks the file, the line and a piece of the message, and that a failed parse leaves the
 * output alone. Random bytes and the header check IsResourceScript close the set.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "platform/resources/resource_script.h"

namespace {

using platform::resources::ParseResourceScript;
using platform::resources::ResourceScript;

// In a raw literal the backslashes reach the parser as written, so its own escape handling is what
// gets tested. Ids 0 and 65535 are the two ends of the string range.
constexpr const char* kScript = R"(RESOURCE-SCRIPT 1
// strings first
STRINGTABLE
  1 "Steel members"
  2 "Say \"hi\"\\n	\tend\n"
  0 ""
  65535 "last"
END

DIALOG 1015 10 20 280 160
  CAPTION "Member definition"
  STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | 0x0040
  FONT 8 "Sans Serif"
  CONTROL BUTTON 1 "OK" 220 140 50 14 BS_DEFPUSHBUTTON | WS_TABSTOP
  CONTROL STATIC -1 "&Length:" 10 10 60 8
  CONTROL EDIT 1001 "" 80 10 60 12 ES_AUTOHSCROLL | NOT WS_VISIBLE EXSTYLE WS_EX_CLIENTEDGE
  CONTROL "PictureCtrl" 1002 "" 0 -5 100 32767 0x10  // a custom class
END
BITMAP 201 "I section" 32 24
ICON 1 "module" 16 16
)";

// A failed parse is recorded with its message but does not stop the test, since a function that
// returns a value cannot use ASSERT. The caller then gets the script as the parser left it.
ResourceScript Parse(const std::string& text)
{
    ResourceScript script;
    std::string error;
    EXPECT_TRUE(ParseResourceScript(text, "test.rc", script, error)) << error;
    return script;
}

TEST(ResourceScript, ReadsStringsWithEscapes)
{
    const ResourceScript script = Parse(kScript);
    ASSERT_EQ(script.strings.size(), 4u);
    EXPECT_EQ(script.strings.at(1), "Steel members");
    // a raw tab stays, \t is a tab, \\ a backslash, \n a newline
    EXPECT_EQ(script.strings.at(2), "Say \"hi\"\\n\t\tend\n");
    // at() throws for a missing id, so this tells an empty string from an absent one.
    EXPECT_EQ(script.strings.at(0), "");
    EXPECT_EQ(script.strings.at(65535), "last");
}

TEST(ResourceScript, ReadsDialogAndControls)
{
    const ResourceScript script = Parse(kScript);
    ASSERT_EQ(script.dialogs.count(1015), 1u);
    const auto& dialog = script.dialogs.at(1015);
    EXPECT_EQ(dialog.id, 1015);
    EXPECT_EQ(dialog.caption, "Member definition");
    // A dialog starts with no default style bits; the result is just the four terms of the script.
    EXPECT_EQ(dialog.style, 0x80C000C0u);  // 0x80 | 0x80000000 | 0x00C00000 | 0x40
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::array{10, 20, 280, 160}));
    EXPECT_EQ(dialog.fontName, "Sans Serif");
    EXPECT_EQ(dialog.fontSize, 8);
    ASSERT_EQ(dialog.controls.size(), 4u);

    const auto& ok = dialog.controls[0];
    EXPECT_EQ(ok.className, "BUTTON");
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.text, "OK");
    // The script names two flags; the other two are defaults. 0x50000000 | 0x00010000 | 0x1 gives
    // 0x50010001.
    EXPECT_EQ(ok.style, 0x50010001u);  // WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON
    EXPECT_EQ((std::array{ok.x, ok.y, ok.cx, ok.cy}), (std::array{220, 140, 50, 14}));

    const auto& label = dialog.controls[1];
    // The lowest control id accepted; the malformed cases below reject -2.
    EXPECT_EQ(label.id, -1);
    EXPECT_EQ(label.style, 0x50000000u);  // the default WS_CHILD | WS_VISIBLE only
    EXPECT_EQ(label.exStyle, 0u);

    const auto& edit = dialog.controls[2];
    EXPECT_EQ(edit.text, "");
    // NOT takes a bit away from the defaults: 0x50000000 without 0x10000000 is 0x40000000, and
    // 0x80 is then added.
    EXPECT_EQ(edit.style, 0x40000080u);  // WS_VISIBLE cleared, ES_AUTOHSCROLL kept
    EXPECT_EQ(edit.exStyle, 0x200u);

    const auto& picture = dialog.controls[3];
    EXPECT_EQ(picture.className, "PictureCtrl");
    // A plain number is accepted as a flag and joins the defaults as a named one would.
    EXPECT_EQ(picture.style, 0x50000010u);
    EXPECT_EQ(picture.y, -5);
    // The largest size accepted; 32768 as a dialog coordinate is out of range in the cases below.
    EXPECT_EQ(picture.cy, 32767);
}

TEST(ResourceScript, ReadsBitmapsAndIcons)
{
    const ResourceScript script = Parse(kScript);
    ASSERT_EQ(script.bitmaps.count(201), 1u);
    EXPECT_EQ(script.bitmaps.at(201).name, "I section");
    EXPECT_EQ(script.bitmaps.at(201).width, 32);
    EXPECT_EQ(script.bitmaps.at(201).height, 24);
    ASSERT_EQ(script.icons.count(1), 1u);
    EXPECT_EQ(script.icons.at(1).id, 1);
    EXPECT_EQ(script.icons.at(1).name, "module");
}

TEST(ResourceScript, AcceptsByteOrderMarkAndCrLf)
{
    // The three mark bytes before the header are skipped, and a carriage return directly before a
    // newline counts as part of the line end. Elsewhere it is an error, as CarriageReturnInside
    // shows.
    const ResourceScript script =
        Parse("\xEF\xBB\xBFRESOURCE-SCRIPT 1\r\nSTRINGTABLE\r\n 7 \"caf\xC3\xA9\"\r\nEND\r\n");
    EXPECT_EQ(script.strings.at(7), "caf\xC3\xA9");
}

// The header needs no newline after it, and a script without any section is valid.
TEST(ResourceScript, HeaderOnlyIsEmpty)
{
    const ResourceScript script = Parse("RESOURCE-SCRIPT 1");
    EXPECT_TRUE(script.strings.empty());
    EXPECT_TRUE(script.dialogs.empty());
}

// One bad script and where its error must point. The name becomes the test's suffix, so it has to
// be unique and made of letters and digits. The text is a std::string because one case carries a
// NUL byte, and line counts from 1.
struct Malformed {
    const char* name;
    std::string text;
    int line;
    const char* says;
};

class MalformedScript : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedScript, NamesFileAndLine)
{
    ResourceScript script;
    // A marker that was there before the parse. In DuplicateString the first string is valid, so a
    // parser that wrote straight into the output would leave id 1 beside it.
    script.strings[9] = "kept";
    std::string error;
    ASSERT_FALSE(ParseResourceScript(GetParam().text, "test.rc", script, error));
    const std::string prefix = "test.rc:" + std::to_string(GetParam().line) + ": ";
    // substr stops at the end of a shorter message, so an empty error fails the comparison instead
    // of throwing.
    EXPECT_EQ(error.substr(0, prefix.size()), prefix) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(script.strings.size(), 1u);  // untouched on failure
}

const std::string kHead = "RESOURCE-SCRIPT 1\n";
const std::string kDialog = kHead + "DIALOG 5 0 0 1 1\n";

// A section without END is reported at the line that opened it, not at the end of the text:
// DialogNotClosed gives 3 because the blank line counts. A quote has to close on its own line.
// NulByte passes its length, 12 + 9 + 4 = 25 bytes, because a plain literal would be cut at the
// NUL.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedScript, ::testing::Values(
    Malformed{"Empty", "", 1, "header"},
    Malformed{"NoHeader", "STRINGTABLE\nEND\n", 1, "header"},
    Malformed{"OtherVersion", "RESOURCE-SCRIPT 2\n", 1, "version"},
    // The loader does not take this for a script (IsResourceScript), so neither does the reader.
    Malformed{"VersionWithoutBlank", "RESOURCE-SCRIPT1\n", 1, "header"},
    Malformed{"StringsNotClosed", kHead + "STRINGTABLE\n 1 \"a\"\n", 2, "no END"},
    Malformed{"DialogNotClosed", kHead + "\nDIALOG 4 0 0 1 1\n CAPTION \"x\"\n", 3, "DIALOG 4 has no END"},
    Malformed{"UnclosedQuote", kHead + "STRINGTABLE\n 1 \"a\nEND\n", 3, "closing quote"},
    Malformed{"UnknownEscape", kHead + "STRINGTABLE\n 1 \"a\\q\"\nEND\n", 3, "escape"},
    Malformed{"BackslashAtEnd", kHead + "STRINGTABLE\n 1 \"a\\", 3, "end of the line"},
    Malformed{"DuplicateString", kHead + "STRINGTABLE\n 1 \"a\"\n 1 \"b\"\nEND\n", 4, "duplicate string id 1"},
    Malformed{"StringIdTooLarge", kHead + "STRINGTABLE\n 65536 \"a\"\nEND\n", 3, "out of range"},
    Malformed{"StringIdNegative", kHead + "STRINGTABLE\n -1 \"a\"\nEND\n", 3, "out of range"},
    Malformed{"StringWithoutText", kHead + "STRINGTABLE\n 5\nEND\n", 3, "string text"},
    Malformed{"WordForStringId", kHead + "STRINGTABLE\n five \"a\"\nEND\n", 3, "string id"},
    Malformed{"TextAfterString", kHead + "STRINGTABLE\n 5 \"a\" \"b\"\nEND\n", 3, "unexpected"},
    Malformed{"ShortDialog", kHead + "DIALOG 5 0 0 10\nEND\n", 2, "height"},
    Malformed{"DialogIdZero", kHead + "DIALOG 0 0 0 10 10\nEND\n", 2, "out of range"},
    Malformed{"DuplicateDialog", kDialog + "END\nDIALOG 5 0 0 9 9\nEND\n", 4, "duplicate dialog id 5"},
    Malformed{"CoordinateTooLarge", kHead + "DIALOG 5 0 32768 1 1\nEND\n", 2, "out of range"},
    Malformed{"UnknownFlag", kDialog + " STYLE WS_POPUP | WS_FOO\nEND\n", 3, "WS_FOO"},
    Malformed{"DanglingBar", kDialog + " CONTROL BUTTON 1 \"OK\" 0 0 9 9 WS_TABSTOP |\nEND\n", 3, "style flag"},
    Malformed{"NegativeStyle", kDialog + " STYLE -4\nEND\n", 3, "negative"},
    Malformed{"ControlWithoutText", kDialog + " CONTROL EDIT 7 0 0 9 9\nEND\n", 3, "control text"},
    Malformed{"ControlIdBelowMinusOne", kDialog + " CONTROL EDIT -2 \"\" 0 0 9 9\nEND\n", 3, "out of range"},
    Malformed{"EmptyExStyle", kDialog + " CONTROL EDIT 2 \"\" 0 0 9 9 EXSTYLE\nEND\n", 3, "style flag"},
    Malformed{"FontWithoutName", kDialog + " FONT 8\nEND\n", 3, "font name"},
    Malformed{"StringsInDialog", kDialog + " STRINGTABLE\nEND\n", 3, "STRINGTABLE"},
    Malformed{"CaptionAtTop", kHead + "CAPTION \"x\"\n", 2, "CAPTION"},
    Malformed{"StrayEnd", kHead + "STRINGTABLE\nEND\nEND\n", 4, "END"},
    Malformed{"UnknownKeyword", kHead + "MENU 1\n", 2, "MENU"},
    Malformed{"BitmapIdZero", kHead + "BITMAP 0 \"x\" 1 1\n", 2, "out of range"},
    Malformed{"DuplicateIcon", kHead + "ICON 1 \"x\" 1 1\nICON 1 \"y\" 1 1\n", 3, "duplicate icon id 1"},
    Malformed{"IconExtra", kHead + "ICON 1 \"x\" 1 1 2\n", 2, "unexpected 2"},
    Malformed{"NegativeWidth", kHead + "BITMAP 3 \"x\" -1 1\n", 2, "out of range"},
    Malformed{"NumberTooLarge", kHead + "BITMAP 99999999999 \"x\" 1 1\n", 2, "too large"},
    Malformed{"BadHex", kHead + "BITMAP 0x \"x\" 1 1\n", 2, "bad number"},
    Malformed{"DigitsThenLetters", kHead + "BITMAP 12ab \"x\" 1 1\n", 2, "bad number"},
    Malformed{"BinaryByte", kHead + "\n\xFF\n", 3, "0xFF"},
    Malformed{"NulByte", kHead + std::string("STRINGTABLE\n 1 \"a\0b\"\nEND\n", 25), 3, "control character"},
    Malformed{"InvalidUtf8Text", kHead + "STRINGTABLE\n 1 \"\xC3\x28\"\nEND\n", 3, "UTF-8"},
    Malformed{"CarriageReturnInside", kHead + "ICON 1 \"x\"\r 1 1\n", 2, "0x0D"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

// Whatever the bytes, the parser answers true or a located error; it never crashes.
TEST(ResourceScript, SurvivesArbitraryBytes)
{
    // A fixed seed gives the same texts on every run, so a failing round can be repeated.
    std::mt19937 random(20240521);
    const std::string valid = kScript;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        if (round % 2 == 0) {
            text = valid;  // a valid script with a few bytes changed
            // One to five changes: round 8, for example, makes 1 + 8 % 5 = 4. Positions may repeat
            // and a new byte may equal the old one, so the text can still be valid.
            for (int flips = 1 + round % 5; flips > 0; --flips) {
                text[random() % text.size()] = static_cast<char>(random() % 256);
            }
        } else {
            // The valid header stays in front, so the 0 to 399 random bytes after it get past the
            // header check and into the body.
            text = kHead;
            text.resize(kHead.size() + random() % 400);
            for (std::size_t i = kHead.size(); i < text.size(); ++i) text[i] = static_cast<char>(random() % 256);
        }
        ResourceScript script;
        std::string error;
        // Either answer is accepted; a failure must start with the file name. rfind from position
        // 0 can match at the very start and nowhere else.
        if (!ParseResourceScript(text, "fuzz.rc", script, error)) {
            EXPECT_EQ(error.rfind("fuzz.rc:", 0), 0u) << error;
        }
    }
}

TEST(ResourceScript, RecognisesTheHeader)
{
    using platform::resources::IsResourceScript;
    EXPECT_TRUE(IsResourceScript("RESOURCE-SCRIPT 1\n"));
    EXPECT_TRUE(IsResourceScript("\xEF\xBB\xBFRESOURCE-SCRIPT 1"));
    // The word alone is enough: the version is left to the parser, which rejects 2.
    EXPECT_TRUE(IsResourceScript("RESOURCE-SCRIPT"));
    // The word has to end there; a further letter makes it another word.
    EXPECT_FALSE(IsResourceScript("RESOURCE-SCRIPTS 1"));
    EXPECT_FALSE(IsResourceScript(" RESOURCE-SCRIPT 1"));
    // The literal is split because E is a hex digit and would otherwise be read into the escape.
    EXPECT_FALSE(IsResourceScript("\x7F" "ELF"));
}

}  // namespace

/*
 * Pins what CString returns and holds after construction, slicing, searching, editing, formatting,
 * raw buffer access and loading from string resources. The editing tests reuse one text, so each
 * step starts from what the previous one left and their order matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/tests/resources_executable_fixture.h"
#include "platform/tests/text_comma_locale.h"
#include "platform/text/cstring.h"

namespace {

TEST(CString, ConstructsFromTextsCharactersAndNull)
{
    EXPECT_EQ(CString(), "");
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(CString("abc", 2), "ab");
    // The count is only an upper limit: reading stops at the terminator, after 3 of the 9
    // characters asked for.
    EXPECT_EQ(CString("abc", 9), "abc");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString('-', -1), "");
    const CString text = "I 200";
    EXPECT_STREQ(static_cast<const char*>(text), "I 200");
    EXPECT_EQ(text.GetLength(), 5);
    EXPECT_FALSE(text.IsEmpty());
}

// The call is kept as text only to name a failing case; the result is computed while the table is
// built.
struct PartCase {
    const char* call;
    CString result;
    const char* expected;
};

TEST(CString, LeftMidRightClampTheirCounts)
{
    const CString text = "Buckling";
    // A negative start counts as 0 without shortening the count, so Mid(-2,3) gives three
    // characters, not one. Mid(7,9) finds a single character left of the eight.
    const PartCase cases[] = {
        {"Left(3)", text.Left(3), "Buc"},          {"Left(-1)", text.Left(-1), ""},
        {"Left(99)", text.Left(99), "Buckling"},   {"Mid(4)", text.Mid(4), "ling"},
        {"Mid(2,3)", text.Mid(2, 3), "ckl"},       {"Mid(-2,3)", text.Mid(-2, 3), "Buc"},
        {"Mid(7,9)", text.Mid(7, 9), "g"},         {"Mid(9)", text.Mid(9), ""},
        {"Right(4)", text.Right(4), "ling"},       {"Right(99)", text.Right(99), "Buckling"},
        {"Right(-4)", text.Right(-4), ""},
    };
    for (const PartCase& c : cases) EXPECT_EQ(c.result, c.expected) << c.call;
}

TEST(CString, FindsFromAStart)
{
    const CString text = "a,b,,c";
    EXPECT_EQ(text.Find(','), 1);
    EXPECT_EQ(text.Find(',', 2), 3);
    EXPECT_EQ(text.Find(",,"), 3);
    EXPECT_EQ(text.Find('x'), -1);
    EXPECT_EQ(text.Find(',', 6), -1);
    // Unlike in Mid, a negative start is not moved to 0; the comma at 1 would otherwise be found.
    EXPECT_EQ(text.Find(',', -1), -1);
    EXPECT_EQ(text.Find(""), 0);
    EXPECT_EQ(text.ReverseFind(','), 4);
    EXPECT_EQ(text.FindOneOf("cb"), 2);
}

TEST(CString, ReplacesAndCountsEveryOccurrence)
{
    CString text = "2,5 and 3,75";
    EXPECT_EQ(text.Replace(",", "."), 2);
    EXPECT_EQ(text, "2.5 and 3.75");
    // An empty search text matches nothing, so the call returns 0 and leaves the text as it is.
    EXPECT_EQ(text.Replace("", "x"), 0);
    EXPECT_EQ(text.Replace(".", ""), 2);
    EXPECT_EQ(text, "25 and 375");
    CString grow = "aaa";
    EXPECT_EQ(grow.Replace("a", "aa"), 3);  // replacements are not searched again
    EXPECT_EQ(grow, "aaaaaa");
    EXPECT_EQ(grow.Replace('a', 'b'), 6);
    EXPECT_EQ(grow.Remove('b'), 6);
    EXPECT_TRUE(grow.IsEmpty());
}

TEST(CString, TrimsWhiteSpaceOrGivenCharacters)
{
    CString text = " \t 12.5 m\r\n";
    EXPECT_EQ(text.TrimLeft(), "12.5 m\r\n");
    EXPECT_EQ(text.TrimRight(), "12.5 m");
    CString zeros = "0012300";
    EXPECT_EQ(zeros.TrimLeft('0').TrimRight("0"), "123");
    CString blank = "   ";
    EXPECT_EQ(blank.Trim(), "");
}

TEST(CString, ChangesCaseOfAsciiLettersOnly)
{
    CString text = "Maße ab";
    EXPECT_EQ(text.MakeUpper(), "MAßE AB");
    EXPECT_EQ(text.MakeLower(), "maße ab");
    EXPECT_EQ(CString("Abc").CompareNoCase("aBC"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("abcd").CompareNoCase("ABC"), 0);
    EXPECT_EQ(CString("b").Compare("a"), 1);
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("x") != "y");
}

TEST(CString, FormatIsPrintfInTheCLocale)
{
    // Holds the comma locale until the test ends. Without such a locale installed the test still
    // runs, but then shows nothing about locale independence.
    const platform::text::testing::CommaLocale comma;
    CString text;
    text.Format("%ld %s", 12L, "IPE 200");
    EXPECT_EQ(text, "12 IPE 200");
    text.Format("%g|%.2f|%03d|%lg", 1.5, 2.345, 7, 0.1);
    EXPECT_EQ(text, "1.5|2.35|007|0.1");
    text.AppendFormat("-%c", 'x');
    EXPECT_EQ(text, "1.5|2.35|007|0.1-x");
}

TEST(CString, ConcatenatesAndInserts)
{
    CString text = "L";
    text += "cr";
    text += '=';
    text += CString("2");
    EXPECT_EQ(text, "Lcr=2");
    EXPECT_EQ("<" + text + '>', "<Lcr=2>");
    EXPECT_EQ(text.Insert(1, "_"), 6);
    // A position past the end appends; the value returned is the new length, 6 + 1.
    EXPECT_EQ(text.Insert(99, '!'), 7);
    EXPECT_EQ(text, "L_cr=2!");
    EXPECT_EQ(text.Delete(1, 3), 4);
    EXPECT_EQ(text, "L=2!");
    EXPECT_EQ(text.Delete(3, 10), 3);
}

TEST(CString, BufferAccessTakesTheLengthUpToTheTerminator)
{
    CString text = "abc";
    char* buffer = text.GetBuffer(10);
    EXPECT_STREQ(buffer, "abc");
    // Writes 11 bytes, ten digits and the terminator, so GetBuffer(10) must leave room for one
    // more than asked.
    std::strcpy(buffer, "0123456789");
    text.ReleaseBuffer();
    EXPECT_EQ(text.GetLength(), 10);
    buffer = text.GetBuffer(0);
    buffer[2] = '\0';
    text.ReleaseBuffer();
    EXPECT_EQ(text, "01");
    text.GetBufferSetLength(5);
    // A length given here takes the place of the search for the terminator: only the first
    // character stays.
    text.ReleaseBuffer(1);
    EXPECT_EQ(text, "0");
}

using CStringResources = platform::resources::testing::ExecutableResources;

TEST_F(CStringResources, LoadsStringsOfAModule)
{
    CString text = "old";
    EXPECT_TRUE(text.LoadString(self_, 1));
    EXPECT_EQ(text, "Steel members");
    EXPECT_TRUE(text.LoadString(self_, 2));
    // The literal is split because the e would otherwise be read as a further digit of the hex
    // escape.
    EXPECT_EQ(text, "Ma\xC3\x9F" "e");
    // A failed load clears the text instead of keeping the earlier string.
    EXPECT_FALSE(text.LoadString(self_, 9));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(text.LoadString(65535));  // the executable is the resource handle by default
    EXPECT_EQ(text, "last");
}

}  // namespace

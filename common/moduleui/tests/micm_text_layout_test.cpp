// The layout text of a text-defined icon menu and the line reader under it.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm_line_reader.h"
#include "common/moduleui/micm_text_layout.h"
#include "common/moduleui/tests/micm_item_states.h"

namespace {

using namespace moduleui;

using micmtest::E;
using micmtest::S;

// The result of ReadLine alone can't tell an empty line from exhausted input, since both give "".
// AtEnd makes the difference: the second read is a real empty line, and the reads after "last"
// return "" because nothing is left.
TEST(MIcmLineReader, ReadsLinesAndThenNothing)
{
    MIcmLineReader reader("3\n\n12\nlast");
    EXPECT_EQ(reader.ReadLine(), "3");
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "12");
    EXPECT_EQ(reader.ReadLine(), "last");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadUpTo('|', 10), "");
}

TEST(MIcmLineReader, CutsLongLinesAndSkipsTheirRest)
{
    // Of the 50 characters 39 are kept and the other 11 dropped up to the line feed. Without that
    // skip the second ReadLine would return those 11 instead of "next". The closing line feed
    // starts no further line, so AtEnd holds.
    const std::string text = std::string(50, 'x') + "\nnext\n";
    MIcmLineReader reader(text);
    EXPECT_EQ(reader.ReadLine(), std::string(39, 'x'));
    EXPECT_EQ(reader.ReadLine(), "next");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(MIcmLineReader, ReadsUpToTheDelimiterOrTheLimit)
{
    MIcmLineReader reader("ab\ncd|ef");
    EXPECT_EQ(reader.ReadUpTo('|', 10), "ab\ncd");  // line feeds are matrix characters too
    // The first call consumed the '|', so this one starts at "e". The limit cuts what is returned,
    // not what is consumed: "f" is skipped as well, which is why AtEnd holds next.
    EXPECT_EQ(reader.ReadUpTo('|', 1), "e");
    EXPECT_TRUE(reader.AtEnd());
}

struct NumberCase {
    const char* line;
    int value;
};

class Number : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Number, ReadsTheLeadingDecimal)
{
    EXPECT_EQ(LineNumber(GetParam().line), GetParam().value);
}

// Leading blanks and a sign are accepted, and reading stops at the first character that is no
// digit, so a carriage return does no harm. Without a digit the number is 0, and one too large is
// held at plus or minus kMaxLineNumber rather than overflowing.
INSTANTIATE_TEST_SUITE_P(Cases, Number, ::testing::Values(
    NumberCase{"15", 15}, NumberCase{"  7", 7}, NumberCase{"30\r", 30}, NumberCase{"12px", 12},
    NumberCase{"-3", -3}, NumberCase{"+4", 4}, NumberCase{"", 0}, NumberCase{"x9", 0}, NumberCase{"-", 0},
    NumberCase{"99999999999999999999", kMaxLineNumber}, NumberCase{"-99999999999999", -kMaxLineNumber}));

struct TextCase {
    // Becomes the test's name through the generator below, so it must be unique among the rows and
    // made of letters, digits or underscores.
    const char* name;
    std::string text;
    WORD style;
    MIcmLayout layout;
    std::vector<std::uint32_t> states;
    std::string matrix;
};

class LayoutText : public ::testing::TestWithParam<TextCase> {};

TEST_P(LayoutText, GivesLayoutStatesAndMatrix)
{
    const TextCase& c = GetParam();
    const MIcmTextLayout parsed = ParseIcmLayoutText(c.text, c.style);
    EXPECT_EQ(parsed.layout.count, c.layout.count);
    EXPECT_EQ(parsed.layout.columns, c.layout.columns);
    EXPECT_EQ(parsed.layout.itemWidth, c.layout.itemWidth);
    EXPECT_EQ(parsed.layout.itemHeight, c.layout.itemHeight);
    // The margin is no field of the text, so it is compared with the constant for every row.
    EXPECT_EQ(parsed.layout.margin, kIcmTextControlMargin);
    EXPECT_EQ(parsed.states, c.states);
    EXPECT_EQ(parsed.matrix, c.matrix);
}

constexpr WORD kSingle = ICM_STYLE_SINGLE;
constexpr WORD kLayoutMatrix = ICM_STYLE_MATRIX;
constexpr int kM = kIcmTextControlMargin;

// The lines are count, columns, width, height and states, then the matrix. A state is the low two
// bits of its character: 'A' is 0x41, which gives 1 like '1', and '@' is 0x40, which gives 0.
// Characters beyond the count are ignored, and items without one get 0. The matrix ends at '|', at
// the end of the text or at count squared, 4 cells for 2 items. A refused grid loses count,
// columns, states and matrix but keeps its item size, where a negative width becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutText, ::testing::Values(
    TextCase{"Plain", "3\n2\n30\n20\n0123\n", kSingle, {3, 2, 30, 20, kM}, {0, E, S}, ""},
    TextCase{"StatesAreBits", "4\n4\n8\n8\n3Aa@\n", kSingle, {4, 4, 8, 8, kM}, {E | S, E, E, 0}, ""},
    TextCase{"ShortStateLine", "4\n2\n8\n8\n1", kSingle, {4, 2, 8, 8, kM}, {E, 0, 0, 0}, ""},
    TextCase{"NoStateLine", "2\n1\n8\n8", kSingle, {2, 1, 8, 8, kM}, {0, 0}, ""},
    TextCase{"Matrix", "2\n2\n8\n8\n11\nSRCS|ignored", kLayoutMatrix, {2, 2, 8, 8, kM}, {E, E}, "SRCS"},
    TextCase{"MatrixToTheEnd", "2\n2\n8\n8\n11\nSR", kLayoutMatrix, {2, 2, 8, 8, kM}, {E, E}, "SR"},
    TextCase{"MatrixCutAtCountSquared", "2\n2\n8\n8\n11\nSRCSSS|", kLayoutMatrix, {2, 2, 8, 8, kM}, {E, E}, "SRCS"},
    TextCase{"MatrixOnlyWithTheStyle", "2\n2\n8\n8\n11\nSRCS|", kSingle, {2, 2, 8, 8, kM}, {E, E}, ""},
    TextCase{"NoColumns", "3\n0\n30\n20\n111\n", kSingle, {0, 0, 30, 20, kM}, {}, ""},
    TextCase{"NegativeColumns", "3\n-1\n30\n20\n111\n", kSingle, {0, 0, 30, 20, kM}, {}, ""},
    TextCase{"TooManyItems", "1001\n10\n30\n20\n111\n", kLayoutMatrix, {0, 0, 30, 20, kM}, {}, ""},
    TextCase{"NegativeCount", "-2\n1\n30\n20\n111\n", kSingle, {0, 0, 30, 20, kM}, {}, ""},
    TextCase{"NegativeWidth", "2\n1\n-30\n20\n11\n", kSingle, {0, 0, 0, 20, kM}, {}, ""},
    TextCase{"Empty", "", kLayoutMatrix, {0, 0, 0, 0, kM}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Items past the 39th character of the state line get no state of their own.
TEST(MIcmLayoutText, StateLineIsCutAt39Characters)
{
    const std::string text = "41\n41\n4\n4\n" + std::string(45, '1') + "\n";
    const MIcmTextLayout parsed = ParseIcmLayoutText(text, kSingle);
    // Must stop the test on failure, as the indexes below reach up to 40.
    ASSERT_EQ(parsed.states.size(), 41u);
    EXPECT_EQ(parsed.states[38], E);
    EXPECT_EQ(parsed.states[39], 0u);
    EXPECT_EQ(parsed.states[40], 0u);
}

// A long number line is cut too, and the next line is the next field.
TEST(MIcmLayoutText, LongLinesDoNotShiftTheFields)
{
    // The line has 46 characters, of which 39 are read. Were the remaining 7 blanks left for the
    // next read, they would be taken as the columns and give 0.
    const std::string text = "2" + std::string(45, ' ') + "\n1\n8\n9\n33\n";
    const MIcmTextLayout parsed = ParseIcmLayoutText(text, kSingle);
    EXPECT_EQ(parsed.layout.count, 2);
    EXPECT_EQ(parsed.layout.columns, 1);
    EXPECT_EQ(parsed.layout.itemHeight, 9);
    EXPECT_EQ(parsed.states, (std::vector<std::uint32_t>{E | S, E | S}));
}

TEST(MIcmLayoutText, AppliedLayoutGivesTheItemsTheirStatesAndCells)
{
    // The matrix has no '|' and runs to the end of the text: nine cells for three items.
    const MIcmTextLayout parsed = ParseIcmLayoutText("3\n2\n30\n20\n302\nCCCRRRSSS", kLayoutMatrix);
    MIcmItems items;
    ApplyIcmTextLayout(items, parsed, kLayoutMatrix);
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.At(0).state, E | S);
    EXPECT_EQ(items.At(1).state, 0u);
    EXPECT_EQ(items.At(2).state, S);
    // Item 2 is the first of the second row in two columns. A row takes 20 + 6 = 26, so top is 33
    // and bottom 33 + 20 = 53; left is 6 + 1 = 7 and right 7 + 30 = 37.
    EXPECT_EQ(items.At(2).rect, (RECT{7, 33, 37, 53}));  // row 1: 6 + 1 + 26
    // Cells are stored row by row, so (2, 0) is character 2 * 3 + 0 = 6, an 'S'. With the indexes
    // swapped it would be character 2, a 'C'.
    EXPECT_EQ(items.Matrix().At(2, 0), 'S');
    EXPECT_EQ(parsed.layout.TextControlSize(), (SIZE{84, 64}));  // 2 x 36 + 12, 2 x 26 + 12
}

// A matrix shorter than count × count is padded with cells that do nothing.
TEST(MIcmLayoutText, ShortMatrixIsPadded)
{
    const MIcmTextLayout parsed = ParseIcmLayoutText("3\n3\n8\n8\n111\nCC|", kLayoutMatrix);
    MIcmItems items;
    ApplyIcmTextLayout(items, parsed, kLayoutMatrix);
    // Two cells from the text and seven blanks make 3 * 3. The parser hands on a short matrix as
    // it is; the padding comes with applying it.
    EXPECT_EQ(items.Matrix().Cells(), "CC       ");
}

}  // namespace

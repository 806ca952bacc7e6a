/*
 * Checks the conversion between lists of numbers and the text that shows them: parsing doubles,
 * and formatting doubles, scaled doubles and integers.
 */
#include "common/modulecore/number_lists.h"

#include <gtest/gtest.h>

using modulecore::FormatDoubleList;
using modulecore::FormatIntList;
using modulecore::FormatScaledList;
using modulecore::ParseDoubleList;

// Where no number can be read the parser stores 0.0: for an empty text, for the "x", and after a
// trailing blank, so "1 2 " gives three values.
TEST(ParseDoubleList, CommaIsADecimalPointAndBlanksSeparate)
{
    struct Case {
        const char* text;
        std::vector<double> values;
    } cases[] = {
        {"1,5 2,5", {1.5, 2.5}},
        {"3  4", {3.0, 4.0}},
        {"", {0.0}},
        {"   7", {7.0}},
        {"1 2 ", {1.0, 2.0, 0.0}},
        {"0.25 x 3", {0.25, 0.0, 3.0}},
    };
    for (const Case& c : cases) {
        // The 99.0 must be gone afterwards: parsing replaces the list and does not append to it.
        std::vector<double> values{99.0};
        ParseDoubleList(c.text, values);
        EXPECT_EQ(values, c.values) << '"' << c.text << '"';
    }
}

TEST(FormatDoubleList, TwoBlanksBetweenValues)
{
    std::string text = "old";
    FormatDoubleList({0.5, 2.0}, text);
    EXPECT_EQ(text, "0.5  2");
    FormatDoubleList({}, text);
    EXPECT_EQ(text, "");
}

// Positions of 1.5 m and 3 m shown in mm.
TEST(FormatScaledList, DividesEachValueBeforeFormatting)
{
    // The factor is the size of the shown unit: 1.5 / 0.001 = 1500.
    EXPECT_EQ(FormatScaledList({1.5, 3.0}, 0.001), "1500  3000");
    EXPECT_EQ(FormatScaledList({}, 0.001), "");
}

TEST(FormatIntList, StopsAfterTenValues)
{
    EXPECT_EQ(FormatIntList({}), "");
    EXPECT_EQ(FormatIntList({4}), "4");
    EXPECT_EQ(FormatIntList({1, 2, 3}), "1, 2, 3");
    EXPECT_EQ(FormatIntList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    // Ten values end without dots; from the eleventh on, " ... " stands for the rest, with its
    // trailing blank.
    EXPECT_EQ(FormatIntList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ... ");
}

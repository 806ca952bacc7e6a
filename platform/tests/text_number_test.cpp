/*
 * Checks that StrToD and AToF read a number from the start of a text, with a point as the only
 * decimal separator whatever the process locale. StrToD also reports where it stopped, which the
 * table measures as a distance from the start.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/tests/text_comma_locale.h"
#include "platform/text/text.h"

namespace {

using platform::text::StrToD;

struct NumberCase {
    const char* text;
    double value;
    // Includes leading white space once a number follows: two spaces and "3.25" make 6.
    std::ptrdiff_t consumed;
};

class StrToDPrefix : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StrToDPrefix, ReadsTheLongestNumberPrefix)
{
    const NumberCase& c = GetParam();
    const char* end = nullptr;
    EXPECT_DOUBLE_EQ(StrToD(c.text, &end), c.value) << c.text;
    EXPECT_EQ(end - c.text, c.consumed) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToDPrefix, ::testing::Values(
    NumberCase{"  3.25xyz", 3.25, 6},
    NumberCase{"\t\n+7.0e-1 ", 0.7, 9},
    NumberCase{"1e3", 1000.0, 3},
    NumberCase{"1e", 1.0, 1},     // an exponent without digits is not part of the number
    NumberCase{"-.5,", -0.5, 3},
    NumberCase{"3,5", 3.0, 1},    // a comma is never a decimal separator
    NumberCase{"abc", 0.0, 0},    // no number: nothing consumed, not even white space
    NumberCase{"   ", 0.0, 0},
    NumberCase{"", 0.0, 0}));

TEST(StrToD, NullText)
{
    // Starts non-null so that the check below proves StrToD wrote the null itself.
    const char* end = "x";
    EXPECT_EQ(StrToD(nullptr, &end), 0.0);
    EXPECT_EQ(end, nullptr);
    EXPECT_EQ(platform::text::AToF(nullptr), 0.0);
}

TEST(AToF, StopsAtTheUnit) { EXPECT_DOUBLE_EQ(platform::text::AToF("2.5kN"), 2.5); }

TEST(StrToD, IgnoresTheProcessLocale)
{
    platform::text::testing::CommaLocale comma;
    // Under a point locale even a locale-dependent parser would pass.
    if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale installed";
    const char* end = nullptr;
    const char* text = "3,5";
    EXPECT_DOUBLE_EQ(StrToD(text, &end), 3.0);
    EXPECT_EQ(end, text + 1);
    EXPECT_DOUBLE_EQ(platform::text::AToF("0.125"), 0.125);
}

}  // namespace

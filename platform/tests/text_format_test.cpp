#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/tests/text_comma_locale.h"
#include "platform/text/text.h"

namespace {

using platform::text::Format;

struct FormatCase {
    const char* format;
    double value;
    const char* expected;
};

class FormatDouble : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDouble, MatchesCFormatting)
{
    EXPECT_EQ(Format(GetParam().format, GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatDouble, ::testing::Values(
    FormatCase{"%g", 0.1, "0.1"},
    FormatCase{"%g", 100000.0, "100000"},
    FormatCase{"%g", 1234567.0, "1.23457e+06"},  // six significant digits, rounded up
    FormatCase{"%g", 0.00001, "1e-05"},
    FormatCase{"%.2f", 2.675, "2.67"},  // 2.675 is stored as 2.67499999...
    FormatCase{"%.2f", -0.001, "-0.00"},
    FormatCase{"%.2f", 12.5, "12.50"}));

struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

class AppendFixed : public ::testing::TestWithParam<FixedCase> {};

// What printf's "%.*f" writes, after the text already there.
TEST_P(AppendFixed, WritesAsCFormattingDoes)
{
    std::string text = "x=";
    platform::text::AppendFixed(text, GetParam().value, GetParam().decimals);
    EXPECT_EQ(text, std::string("x=") + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppendFixed, ::testing::Values(
    FixedCase{2.675, 2, "2.67"},  // stored as 2.67499999...
    FixedCase{0.125, 2, "0.12"},  // exactly half: to even
    FixedCase{1.5, 0, "2"},
    FixedCase{-234.5, 0, "-234"},
    FixedCase{-0.001, 2, "-0.00"},
    FixedCase{12.5, 1, "12.5"},
    FixedCase{1e22, 1, "10000000000000000000000.0"}));

// A text longer than the buffer on the stack goes through printf, with the same digits.
TEST(AppendFixedLong, MoreDecimalsThanTheBufferHolds)
{
    std::string text;
    platform::text::AppendFixed(text, 1.0, 600);
    EXPECT_EQ(text, "1." + std::string(600, '0'));
}

TEST(AppendFixedLocale, IgnoresTheProcessLocale)
{
    platform::text::testing::CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale installed";
    std::string text;
    platform::text::AppendFixed(text, 1.5, 2);
    EXPECT_EQ(text, "1.50");
}

TEST(Format, ZeroPaddedIntegers)
{
    EXPECT_EQ(Format("%03d", 7), "007");
    EXPECT_EQ(Format("%03d", -7), "-07");
    EXPECT_EQ(Format("%03d", 1234), "1234");
    EXPECT_EQ(Format("%s_%03d.dll", "steeljp", 49), "steeljp_049.dll");
}

TEST(Format, AnyLength)
{
    // 255 characters still fit the first attempt with the terminator; 256 need a second one.
    for (std::size_t length : {0u, 255u, 256u, 257u, 100000u}) {
        const std::string text(length, 'x');
        EXPECT_EQ(Format("%s", text.c_str()), text) << length;
        EXPECT_EQ(Format("<%s>", text.c_str()), "<" + text + ">") << length;
    }
}

TEST(Format, IgnoresTheProcessLocale)
{
    platform::text::testing::CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale installed";
    EXPECT_EQ(Format("%.2f", 1.5), "1.50");
    EXPECT_EQ(Format("%g", 0.25), "0.25");
    // The thread goes back to the process locale afterwards.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_STREQ(buffer, "2,5");
}

}  // namespace

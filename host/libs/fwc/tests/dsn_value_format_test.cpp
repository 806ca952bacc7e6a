// dsn.dll's fixed notation against the standard library's exact conversion: the same text for
// values over every magnitude a member shows, both signs, each number of decimals, and the
// neighbours of half-way points, where the quick rounding gives way to the exact one.
#include "host/libs/fwc/dsn/value_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string ExactFixed(double value, int decimals)
{
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, written.ptr);
}

TEST(DsnFixedText, AgreesWithTheExactConversion)
{
    // 700 mantissas from 1 to 10 in steps that share no factor with the decimals, in every decade
    // from 1e-14 to 1e15, of both signs, each with its own number of decimals.
    for (int exponent = -14; exponent <= 15; ++exponent) {
        for (int step = 0; step < 700; ++step) {
            const double mantissa = 1.0 + step * (9.0 / 701.0) + 1e-7 * step;
            const double value = (step % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, exponent);
            const int decimals = step % (host::dsn::kMaxDecimals + 1);
            ASSERT_EQ(host::dsn::FixedText(value, decimals), ExactFixed(value, decimals)) << value << " " << decimals;
        }
    }
    for (int decimals = 0; decimals <= host::dsn::kMaxDecimals; ++decimals) {
        for (int whole = 0; whole < 1000; ++whole) {
            const double half = (whole + 0.5) * std::pow(10.0, -decimals);
            for (double value : {std::nextafter(half, 0.0), half, std::nextafter(half, 1.0), -half})
                ASSERT_EQ(host::dsn::FixedText(value, decimals), ExactFixed(value, decimals)) << value << " " << decimals;
        }
    }
}

// More decimals than a text takes are still written exactly (the quick rounding's powers of ten
// stop short of them).
TEST(DsnFixedText, MoreDecimalsThanATextTakesAreExact)
{
    for (int decimals : {host::dsn::kMaxDecimals + 1, 27, 28, 40})
        for (double value : {0.125, -2.5e-9, 1234.5678})
            EXPECT_EQ(host::dsn::FixedText(value, decimals), ExactFixed(value, decimals)) << value << " " << decimals;
}

// Worked by hand: the sign of a value that rounds to zero stays (FormatSignificant drops it),
// a whole part below one is written as 0, and no point without decimals.
TEST(DsnFixedText, SignsZerosAndPoints)
{
    EXPECT_EQ(host::dsn::FixedText(-0.0001, 2), "-0.00");
    EXPECT_EQ(host::dsn::FixedText(0.05, 2), "0.05");
    EXPECT_EQ(host::dsn::FixedText(0.0, 3), "0.000");
    EXPECT_EQ(host::dsn::FixedText(1234.567, 1), "1234.6");
    EXPECT_EQ(host::dsn::FixedText(7.3, 0), "7");
    // Three digits of -0.0001 are 1.00e-4: six decimals, the sign kept.
    EXPECT_EQ(host::dsn::FormatSignificant(-0.0001, 3), "-0.000100");
    // Three digits of -1e-20 would need 22 decimals: twelve of zeros, and no sign.
    EXPECT_EQ(host::dsn::FormatSignificant(-1e-20, 3), "0.000000000000");
}

}  // namespace

#include "host/objects/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct RoundedCase {
    double value;
    int digits;
    const char* text;
};

// Worked by hand from each value's decimal expansion; ties are the exact binary values 0.125,
// 0.375, 2.5, 3.5 and 12.5, which go to the even digit.
const RoundedCase kRoundedCases[] = {
    {134.80813432282503, 6, "134.808"},
    {0.125, 2, "0.12"},
    {0.375, 2, "0.38"},
    {2.5, 1, "2"},
    {3.5, 1, "4"},
    {12.5, 2, "12"},
    {999.9996, 6, "1000"},
    {-999.9996, 6, "-1000"},
    {9.999996e-5, 6, "0.0001"},
    {0.00012345678, 3, "0.000123"},
    {1e-5, 3, "1e-05"},
    {999999999999999.9, 15, "1e+15"},
    {123456789012345.6, 15, "123456789012346"},
    {0.1 + 0.2, 15, "0.3"},
    {0.1 + 0.2, 17, "0.30000000000000004"},
    {1.0 / 3.0, 15, "0.333333333333333"},
    {2.0 / 3.0, 4, "0.6667"},
    {-1234567.0, 6, "-1234570"},
    {1234567.0, 1, "1000000"},
    {0.0, 6, "0"},
    {-0.0, 6, "-0"},
    {8474.264705882353, 0, "8474.264705882353"},
};

TEST(NumberTextTest, RoundsToSignificantDigitsAndWritesTheShortestExactText)
{
    for (const RoundedCase& c : kRoundedCases)
        EXPECT_EQ(host::NumberText(c.value, c.digits), c.text) << c.value << " to " << c.digits;
}

// The rounding as the standard library's exact conversions do it: the value written with the
// digits, read back, and written in its shortest exact form.
std::string RoundedByTheStandardLibrary(double value, int digits)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    double rounded = 0.0;
    std::from_chars(buffer, written.ptr, rounded);
    return host::NumberText(rounded);
}

// Values spread over every magnitude the plain form covers and past both ends, including the
// neighbours of half-way points: the result is what exact decimal rounding gives.
TEST(NumberTextTest, AgreesWithExactDecimalRoundingOverManyMagnitudes)
{
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        const double mantissa = 1.0 + static_cast<double>(next() % 1000000007u) / 1000000007.0 * 9.0;
        const int exponent = static_cast<int>(next() % 24) - 7;
        const double value = (next() % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, exponent);
        const int digits = 1 + static_cast<int>(next() % 17);
        ASSERT_EQ(host::NumberText(value, digits), RoundedByTheStandardLibrary(value, digits))
            << value << " to " << digits;
    }
    for (int digits = 1; digits <= 15; ++digits) {
        for (int whole = 1; whole < 2000; ++whole) {
            const double half = (whole + 0.5) * std::pow(10.0, -digits);
            for (double value : {std::nextafter(half, 0.0), half, std::nextafter(half, 1.0)}) {
                ASSERT_EQ(host::NumberText(value, digits), RoundedByTheStandardLibrary(value, digits))
                    << value << " to " << digits;
            }
        }
    }
}

}  // namespace

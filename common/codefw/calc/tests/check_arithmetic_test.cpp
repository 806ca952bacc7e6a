// The arithmetic the checks share at its thresholds: present above 1e-6, and a quotient whose
// divisor at or below 1e-12 gives 0.
#include <gtest/gtest.h>

#include <limits>

#include "common/codefw/calc/check_arithmetic.h"

namespace check_arithmetic_test {
namespace {

TEST(CheckArithmetic, PresentStrictlyAbove1e6InMagnitude)
{
    const struct {
        double value;
        bool present;
    } cases[] = {{0.0, false}, {1e-6, false}, {-1e-6, false}, {1.0001e-6, true}, {-1.0001e-6, true}, {5.0, true}};
    for (const auto& c : cases) EXPECT_EQ(codefw::IsPresent(c.value), c.present) << c.value;
}

TEST(CheckArithmetic, QuotientOrZeroAtTheDivisorFloor)
{
    const struct {
        double a, b, quotient;
    } cases[] = {
        {6.0, 2.0, 3.0},        {6.0, 1e-12, 0.0}, {6.0, 0.0, 0.0}, {6.0, -2.0, 0.0},
        {6e-12, 2e-12, 3.0},    {0.0, 5.0, 0.0},   {-6.0, 4.0, -1.5},
        {6.0, std::numeric_limits<double>::quiet_NaN(), 0.0},  // NaN is not above the floor
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(codefw::QuotientOrZero(c.a, c.b), c.quotient) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace check_arithmetic_test

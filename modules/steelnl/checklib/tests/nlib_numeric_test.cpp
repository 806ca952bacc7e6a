// The small numeric helpers of the library.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steelnl/checklib/nlib_numeric.h"

namespace {

using namespace nenlib;

// Table tests of the helpers for rounding, magnitudes, signs and non-finite values. The rows sit
// around the edges where a helper changes its answer: an exact multiple stays as it is (20 by 20
// gives 20) while 21 goes up to 40.
TEST(RoundUpToStep, TheNextMultipleOfTheStep)
{
    const struct {
        double n, step;
        int32_t rounded;
    } cases[] = {
        {21, 20, 40}, {20, 20, 20}, {1, 10, 10}, {0, 20, 0}, {41, 20, 60}, {11, 10, 20}, {10, 10, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rounded, RoundUpToStep(c.n, c.step)) << c.n << " by " << c.step;
    }
}

TEST(Magnitudes, LargerAndSmallerKeepTheirSigns)
{
    const struct {
        float a, b, larger, smaller;
    } cases[] = {
        {3.0f, -4.0f, -4.0f, 3.0f},
        {-4.0f, 3.0f, -4.0f, 3.0f},
        {2.0f, -2.0f, -2.0f, 2.0f},  // equal magnitudes: b is the larger, a the smaller
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // The comparison uses absolute values but the result keeps its sign: 3 and -4 give -4, not
        // 4.
        EXPECT_EQ(c.larger, LargerMagnitude(c.a, c.b)) << c.a << ", " << c.b;
        EXPECT_EQ(c.smaller, SmallerMagnitude(c.a, c.b)) << c.a << ", " << c.b;
    }
}

TEST(Signs, OfAValueAndOfATinyValue)
{
    const struct {
        float x;
        float sign;
        int16_t tinySign;
    } cases[] = {
        {5.0f, 1.0f, 1},     {1e-34f, 1.0f, 1},  {1e-36f, 1.0f, 0}, {0.0f, 0.0f, 0},
        {-1e-36f, -1.0f, 0}, {-1e-34f, -1.0f, -1}, {-2.0f, -1.0f, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.sign, SignOf(c.x)) << c.x;
        // SignOfTiny has a dead band around zero whose limit lies between 1e-36 and 1e-34: 1e-36
        // gives 0 here, although SignOf still gives 1.
        EXPECT_EQ(c.tinySign, SignOfTiny(c.x)) << c.x;
    }
}

TEST(FiniteOr, ValuesWithoutAFiniteFloatTakeTheFallback)
{
    EXPECT_EQ(2.5f, FiniteOr(2.5, 7.0f));
    // NaN and infinity both take the fallback, as does a finite double that a float cannot hold.
    EXPECT_EQ(7.0f, FiniteOr(std::numeric_limits<double>::quiet_NaN(), 7.0f));
    EXPECT_EQ(7.0f, FiniteOr(-std::numeric_limits<double>::infinity(), 7.0f));
    EXPECT_EQ(7.0f, FiniteOr(1e300, 7.0f));  // beyond a float
}

}  // namespace

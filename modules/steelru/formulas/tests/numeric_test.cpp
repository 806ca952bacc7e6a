// Straight-line interpolation and the band tables built on it.
#include <gtest/gtest.h>

#include "modules/steelru/formulas/numeric.h"

namespace {

using namespace steelru::formulas;

// Nothing is clamped here: x = 3 lies past x2 = 2, so the line runs on to 2 + 2 * (3 - 1) / 1 = 6.
TEST(Interpolate, LineThroughTwoPointsFromEitherEnd)
{
    const struct {
        double y1, y2, x1, x2, x, expected;
    } cases[] = {
        {1.2, 1.25, 0.25, 0.5, 0.375, 1.225},  // midpoint
        {1.25, 1.2, 0.25, 0.5, 0.375, 1.225},  // falling line, same midpoint
        {2.0, 4.0, 1.0, 2.0, 3.0, 6.0},        // beyond the upper end: extrapolation
        {1.3, 1.3, 0.5, 1.0, 0.8, 1.3},        // equal ends give exactly that value
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Interpolate(c.y1, c.y2, c.x1, c.x2, c.x), c.expected, 1e-12) << c.x;
    }
}

TEST(BandValue, EndsHeldAndUpperBoundInsideItsBand)
{
    // Knots are {x, value} in rising x. At 0.375, halfway through the first band, the value is
    // 1.5; outside the knots the end values 1 and 4 hold, unlike Interpolate.
    const Knot knots[] = {{0.25, 1.0}, {0.5, 2.0}, {1.0, 4.0}};
    const struct {
        double x, expected;
    } cases[] = {
        {-1.0, 1.0}, {0.25, 1.0}, {0.375, 1.5}, {0.5, 2.0}, {0.75, 3.0}, {1.0, 4.0}, {9.0, 4.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(BandValue(knots, c.x), c.expected) << c.x;
    // No knots give 0 rather than a read of a missing end knot.
    EXPECT_EQ(BandValue({}, 1.0), 0.0);
}

TEST(BandRatio, ZeroDivisorTakesTheTopBand)
{
    EXPECT_DOUBLE_EQ(BandRatio(1.0, 4.0), 0.25);
    EXPECT_EQ(BandRatio(1.0, 0.0), kUnboundedRatio);
    // A negative divisor counts as no divisor too, even under a zero numerator.
    EXPECT_EQ(BandRatio(0.0, -1.0), kUnboundedRatio);
}

TEST(LargerMoment, LargerMagnitudeWithSignFirstOnTies)
{
    EXPECT_EQ(LargerMoment(30.0, -40.0), -40.0);
    // On equal magnitudes argument order decides the sign.
    EXPECT_EQ(LargerMoment(-7.0, 7.0), -7.0);
    EXPECT_EQ(LargerMoment(5.0, -3.0), 5.0);
}

}  // namespace

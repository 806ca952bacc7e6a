// Straight-line interpolation: rising, falling and level bands, their ends, and a band of no
// width.
#include <gtest/gtest.h>

#include "common/modulecore/interpolate.h"

namespace {

using modulecore::Interpolate;

TEST(Interpolate, EitherWay)
{
    EXPECT_DOUBLE_EQ(Interpolate(1.0, 3.0, 0.0, 2.0, 0.5), 1.5);  // rising
    EXPECT_DOUBLE_EQ(Interpolate(3.0, 1.0, 0.0, 2.0, 0.5), 2.5);  // falling
    EXPECT_DOUBLE_EQ(Interpolate(2.0, 2.0, 0.0, 1.0, 0.3), 2.0);  // level
    EXPECT_DOUBLE_EQ(Interpolate(1.0, 3.0, 0.0, 2.0, 2.0), 3.0);  // at x2
    EXPECT_DOUBLE_EQ(Interpolate(3.0, 1.0, 0.0, 2.0, 0.0), 3.0);  // at x1
    // A band of no width gives its first value instead of dividing by zero.
    EXPECT_EQ(Interpolate(4.0, 7.0, 1.0, 1.0, 1.0), 4.0);
    EXPECT_EQ(Interpolate(4.0, 7.0, 1.0, 1.0 + 1e-13, 1.0), 4.0);
}

}  // namespace

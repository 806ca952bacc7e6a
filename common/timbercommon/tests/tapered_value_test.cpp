// The value along a member tapered symmetrically about mid-span.
#include <gtest/gtest.h>

#include "common/timbercommon/tapered_value.h"

namespace {

// Ends 0.4, mid-span 0.8: 0.4 + 0.4 * 2 min(x, 1 - x), so 0.6 at a quarter from either end.
TEST(TaperedValue, LinearToMidSpanAndMirrored)
{
    const struct {
        double x;
        double value;
    } cases[] = {{0.0, 0.4}, {0.25, 0.6}, {0.5, 0.8}, {0.75, 0.6}, {1.0, 0.4}};
    for (const auto& c : cases) EXPECT_NEAR(timbercommon::TaperedValue(0.4, 0.8, c.x), c.value, 1e-15) << c.x;
    EXPECT_DOUBLE_EQ(timbercommon::TaperedValue(0.7, 0.7, 0.3), 0.7) << "a prismatic member keeps its value";
}

}  // namespace

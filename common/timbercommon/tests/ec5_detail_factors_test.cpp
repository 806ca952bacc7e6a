// The factors of the detailed checks at the edges of their ranges, the shear stress over the depth
// left and the support end of a notch.
#include "common/timbercommon/ec5_detail_factors.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// kc,90: l1 at 0.15 m takes no enhancement; a = 0.1 m is not near the end; at l = 15 mm the fixed
// 1.8 and 1 + 8a; at l = 0.15 m 1.0 in both branches.
TEST(DetailFactors, Kc90AtTheEdgesOfItsRanges)
{
    const struct {
        double a, l, l1, kc90;
    } cases[] = {
        {0.05, 0.1, 0.15, 1.0},
        {0.1, 0.015, 0.3, 1.8},
        {0.1, 0.1, 0.3, 1.0 + 0.05 / 0.17},
        {0.1, 0.15, 0.3, 1.0},
        {0.05, 0.015, 0.3, 1.0 + 8.0 * 0.05},
        {0.05, 0.1, 0.3, 1.0 + 0.05 * 0.05 / 0.017},
        {0.05, 0.15, 0.3, 1.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(timbercommon::Kc90(c.a, c.l, c.l1), c.kc90, 1e-12) << c.a << " " << c.l;
}

// khol: d/h = 0.1 exactly takes 1 - 0.555 rho^3 = 0.999445, just above it 1.62 / 1.9^2 = 0.448753
// (the jump is kept); a width of 0.09 m is not reduced, 0.12 m by (0.09 / 0.12)^2.
TEST(DetailFactors, KholAtTheJumpAndTheWidth)
{
    EXPECT_NEAR(*timbercommon::Khol(0.04, 0.4, 0.09), 0.999445, 1e-9);
    EXPECT_NEAR(*timbercommon::Khol(0.04 + 1e-9, 0.4, 0.09), 0.448753, 1e-6);
    EXPECT_NEAR(*timbercommon::Khol(0.04, 0.4, 0.12), 0.999445 * 0.5625, 1e-9);
    EXPECT_FALSE(timbercommon::Khol(0.04, 0.0, 0.12));
}

TEST(DetailFactors, ShearStressOverTheDepthLeft)
{
    // 1.5 * 10 kN / (0.12 * 0.3) = 416666.67 Pa.
    EXPECT_NEAR(*timbercommon::RemainingDepthShearStress(10.0e3, 0.12, 0.3), 416666.667, 1e-3);
    EXPECT_EQ(*timbercommon::RemainingDepthShearStress(0.0, 0.12, 0.0), 0.0) << "no demand";
    EXPECT_FALSE(timbercommon::RemainingDepthShearStress(10.0e3, 0.12, 0.0));
    EXPECT_FALSE(timbercommon::RemainingDepthShearStress(10.0e3, 0.12, -0.1));
    // A depth of 1e308 times a width overflows: no stress of 0 over it.
    EXPECT_FALSE(timbercommon::RemainingDepthShearStress(10.0e3, 10.0, 1e308));
}

// The end of the larger magnitude; a tie takes the member end.
TEST(DetailFactors, SupportEndOfANotch)
{
    const timbercommon::NotchSupportEnd start = timbercommon::GoverningSupportEnd(-12.0, 10.0);
    EXPECT_EQ(start.End, 0.0);
    EXPECT_EQ(start.Shear, 12.0);
    const timbercommon::NotchSupportEnd tie = timbercommon::GoverningSupportEnd(10.0, -10.0);
    EXPECT_EQ(tie.End, 1.0);
    EXPECT_EQ(tie.Shear, 10.0);
}

TEST(DetailFactors, ComparisonOfARatio)
{
    EXPECT_EQ(timbercommon::DetailComparison(1.0), '<');
    EXPECT_EQ(timbercommon::DetailComparison(-1.5), '>');
    EXPECT_EQ(timbercommon::DetailComparison(std::numeric_limits<double>::quiet_NaN()), '>');
}

}  // namespace

// The apex factors kl and kp over the slope T = tan(alpha) and the depth ratio rho, worked from
// k1 = 1 + 1.4 T + 5.4 T^2, k2 = 0.35 - 8 T, k3 = 0.6 + 8.3 T - 7.8 T^2, k4 = 6 T^2,
// k5 = 0.2 T, k6 = 0.25 - 1.5 T + 2.6 T^2, k7 = 2.1 T - 4 T^2.
#include "common/timbercommon/ec5_apex_factors.h"

#include <gtest/gtest.h>

namespace {

TEST(ApexFactors, EachCoefficientInItsPlace)
{
    const struct {
        double slope, rho;
        double kl, kp;
    } cases[] = {
        {0.0, 0.0, 1.0, 0.0},  // k1 and k5 of a flat apex
        {1.0, 0.0, 7.8, 0.2},  // k1 = 1 + 1.4 + 5.4, k5 = 0.2
        // k1..k4 = 7.8, -7.65, 1.1, 6; k5..k7 = 0.2, 1.35, -1.9
        {1.0, 1.0, 7.25, -0.35},  // 7.8 - 7.65 + 1.1 + 6; 0.2 + 1.35 - 1.9
        {1.0, 2.0, 44.9, -4.7},   // 7.8 - 15.3 + 4.4 + 48; 0.2 + 2.7 - 7.6
        // T 0: k1..k4 = 1, 0.35, 0.6, 0; k5..k7 = 0, 0.25, 0
        {0.0, 0.5, 1.325, 0.125},  // 1 + 0.175 + 0.15; 0.125
        // T 0.5: k1..k4 = 3.05, -3.65, 2.8, 1.5; k5..k7 = 0.1, 0.15, 0.05
        {0.5, 0.5, 2.1125, 0.1875},  // 3.05 - 1.825 + 0.7 + 0.1875; 0.1 + 0.075 + 0.0125
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "T " << c.slope << ", rho " << c.rho);
        EXPECT_NEAR(timbercommon::ApexBendingFactor(c.slope, c.rho), c.kl, 1e-12);
        EXPECT_NEAR(timbercommon::ApexTensionFactor(c.slope, c.rho), c.kp, 1e-12);
    }
}

}  // namespace

// The apex angle, the depth ratio, kr and kdis by beam kind (1 double tapered, 2 curved, 3
// pitched cambered).
TEST(ApexFactors, AngleDepthRatioCurvatureAndDistribution)
{
    EXPECT_EQ(timbercommon::ApexAngleDegrees(-5.0), 0.0);
    EXPECT_EQ(timbercommon::ApexAngleDegrees(5.0), 5.0);
    EXPECT_EQ(timbercommon::ApexAngleDegrees(90.0), 89.999);
    EXPECT_EQ(timbercommon::ApexAngleDegrees(95.0), 89.999);
    // r = 10 + 0.3 = 10.3: rho = 0.6 / 10.3; none for a double tapered beam or no radius.
    EXPECT_DOUBLE_EQ(timbercommon::ApexDepthRatio(2, 10.0, 0.6), 0.6 / 10.3);
    EXPECT_EQ(timbercommon::ApexDepthRatio(1, 10.0, 0.6), 0.0);
    EXPECT_EQ(timbercommon::ApexDepthRatio(3, -0.3, 0.6), 0.0);
    // r_in / t = 240 exactly: no reduction; 200: 0.76 + 0.2 = 0.96.
    EXPECT_EQ(timbercommon::ApexCurvatureFactor(2, 7.2, 0.03), 1.0);
    EXPECT_NEAR(timbercommon::ApexCurvatureFactor(3, 6.0, 0.03), 0.96, 1e-12);
    EXPECT_EQ(timbercommon::ApexCurvatureFactor(1, 6.0, 0.03), 1.0);
    EXPECT_EQ(timbercommon::ApexCurvatureFactor(2, 6.0, 0.0), 1.0);
    EXPECT_EQ(timbercommon::ApexDistributionFactor(3), 1.7);
    for (int kind : {0, 1, 2}) EXPECT_EQ(timbercommon::ApexDistributionFactor(kind), 1.4) << kind;
}

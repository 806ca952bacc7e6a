// Design moment, end-moment m_ef and phi_e of eccentric compression, worked by hand.
#include <gtest/gtest.h>

#include "modules/steelru/formulas/eccentric_factors.h"

namespace {

using namespace steelru::formulas;

TEST(RelativeEccentricity, AreaTimesEccentricityOverModulus)
{
    // 0.01 * 2e4 / (1e5 * 0.001) = 2
    EXPECT_DOUBLE_EQ(*RelativeEccentricity(0.01, -2e4, 1e5, 0.001), 2.0);
    EXPECT_FALSE(RelativeEccentricity(0.01, 2e4, 0.0, 0.001));
    EXPECT_FALSE(RelativeEccentricity(0.01, 2e4, 1e5, 0.0));
}

DesignMomentInput Moments(int code, double lambdaBar)
{
    DesignMomentInput in;
    in.code = code;
    in.area = 0.01;
    in.axialForce = -1e5;  // taken as a magnitude
    in.modulus = 0.001;
    in.lambdaBar = lambdaBar;
    return in;
}

TEST(DesignMoment, LargerOfTheCodesPair)
{
    DesignMomentInput in = Moments(2, 2.0);
    in.pairCode2And3[0] = 30e3;
    in.pairCode2And3[1] = -40e3;
    in.pairCode0And4[0] = 5.0;
    in.pairCode1[0] = -7.0;
    in.pairCode1[1] = 7.0;
    EXPECT_EQ(*DesignMoment(in), -40e3);
    in.code = 0;
    EXPECT_EQ(*DesignMoment(in), 5.0);
    in.code = 4;
    EXPECT_EQ(*DesignMoment(in), 5.0);
    in.code = 1;
    EXPECT_EQ(*DesignMoment(in), -7.0);
    in.code = 5;
    EXPECT_EQ(*DesignMoment(in), 0.0);
}

TEST(DesignMoment, CodeThreeBetweenTheLargestAndTheMiddleMoment)
{
    const struct {
        double m1, m2, lambdaBar, expected;
    } cases[] = {
        // M1 raised to 0.5 * 100; mm = 0.01 * 100 / (1e5 * 0.001) = 0.01 <= 3: 100 - 50 * 2/4
        {10, 100, 2, 75},
        // lambdaBar >= 4: M1
        {10, 100, 4, 50},
        // M1 = -100: B = 100 - 200 * 2/4 = 0, raised to 0.5 * |M2|
        {-100, 100, 2, 50},
        // mm = 0.01 * 1e5 / 100 = 10 > 3: B = 1e5 - 2e4 * 0.5 = 9e4, M = 9e4 + 7 * 1e4 / 17
        {8e4, 1e5, 2, 94117.64705882353},
        // lambdaBar >= 4: 8e4 + 7 * 2e4 / 17
        {8e4, 1e5, 4, 88235.29411764706},
    };
    for (const auto& c : cases) {
        DesignMomentInput in = Moments(3, c.lambdaBar);
        in.pairCode2And3[0] = c.m1;
        in.pairCode0And4[0] = c.m2;
        EXPECT_NEAR(*DesignMoment(in), c.expected, 1e-8) << c.m1 << " " << c.m2 << " " << c.lambdaBar;
    }
    DesignMomentInput noForce = Moments(3, 2.0);
    noForce.axialForce = 0.0;
    EXPECT_FALSE(DesignMoment(noForce));
}

TEST(BiaxialIncrease, OnlyInCompressionWithBothMomentsAndAboutTheWeakerAxis)
{
    EXPECT_EQ(BiaxialIncreaseY(7, 7, 26, 1e-5, 2e-5), 1.25);
    EXPECT_EQ(BiaxialIncreaseY(7, 8, 59, 1e-5, 2e-5), 1.25);
    EXPECT_EQ(BiaxialIncreaseY(5, 7, 26, 1e-5, 2e-5), 1.0);
    EXPECT_EQ(BiaxialIncreaseY(7, 7, 26, 2e-5, 1e-5), 1.0);
    EXPECT_EQ(BiaxialIncreaseY(7, 4, 10, 1e-5, 2e-5), 1.0);
    EXPECT_EQ(BiaxialIncreaseZ(7, 19, 2e-5, 1e-5), 1.25);
    EXPECT_EQ(BiaxialIncreaseZ(7, 19, 1e-5, 2e-5), 1.0);
    EXPECT_EQ(BiaxialIncreaseZ(6, 8, 2e-5, 1e-5), 1.0);
}

TEST(EndMomentMef, InterpolatedBetweenTheTablesOfEndMomentRatios)
{
    // u = 0.01 * 1 * Mmax / (0.001 * 1e5) = 1e-4 * Mmax = 2 for Mmax = 2e4; lambdaBar = 3
    // gives T(-1) = 0.55, T(-0.5) = 0.8, T(0) = 1.15, T(0.5) = 1.55
    const struct {
        double ma, mb, mef;
    } cases[] = {
        {2e4, -1.5e4, 0.675},  // r = -0.75, halfway between T(-1) and T(-0.5)
        {2e4, -2e4, 0.55},     // r = -1
        {2e4, -1e4, 0.8},      // r = -0.5 belongs to the band below
        {2e4, 0.5e4, 1.35},    // r = 0.25
        {2e4, 1e4, 1.55},      // r = 0.5
        {1e4, 2e4, 1.55},      // |Mb| > |Ma|: r = Ma/Mb = 0.5, Mmax = |Mb|
        {2e4, 2e4, 1.55},      // r = 1
        {0.0, 0.0, 0.1},       // no end moments: r = 0, u = 0, the edge column 0.1
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(*EndMomentMef(3.0, c.ma, c.mb, 0.01, 1.0, 0.001, 1e5), c.mef, 1e-12) << c.ma << " " << c.mb;
    }
    EXPECT_FALSE(EndMomentMef(3.0, 2e4, 1e4, 0.01, 1.0, 0.001, 0.0));
}

TEST(PhiE, TableValueNotAboveThePhiOfTheAxis)
{
    EXPECT_NEAR(PhiE(2.5, 1.0, 0.7), 0.48, 1e-12);
    EXPECT_EQ(PhiE(2.5, 1.0, 0.4), 0.4);
    EXPECT_NEAR(PhiE(14, 20, 1.0), 0.026, 1e-12);
}

}  // namespace

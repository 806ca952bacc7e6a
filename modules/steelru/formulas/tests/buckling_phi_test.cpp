// Flexural buckling factor phi of SNiP formulas (8) to (10), worked by hand for Ry = 240 MPa,
// E = 2.06e11 Pa: k = Ry/E = 0.00116505, 0.073 - 5.53k = 0.0665573, 13k = 0.0151456,
// 0.371 - 27.3k = 0.3391942, 0.0275 - 5.53k = 0.0210573.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelru/formulas/buckling_phi.h"

namespace {

using namespace steelru::formulas;

constexpr double kRyOverE = 240e6 / 2.06e11;

TEST(BucklingPhi, FormulasEightToTenAtTheirBounds)
{
    const struct {
        double lambdaBar, phi;
    } cases[] = {
        {0.0, 1.0},
        // (8): 1 - 0.0665573 * 1 * 1
        {1.0, 0.9334427},
        // (8) up to and with 2.5: 1 - 0.0665573 * 2.5 * 1.5811388 = 1 - 0.2630908
        {2.5, 0.7369092},
        // (9) just above: 1.47 - 0.0151456 - 0.8479854 + 0.0210573 * 6.25 (= 0.1316083)
        {2.5 + 1e-9, 0.7384769},
        // (9) up to and with 4.5: 1.47 - 0.0151456 - 1.5263739 + 0.0210573 * 20.25 (= 0.4264103)
        {4.5, 0.3548905},
        // (10) just above: 332 / (20.25 * 46.5) = 332 / 941.625
        {4.5 + 1e-9, 0.3525820},
        // (10): 332 / (36 * 45) = 332 / 1620
        {6.0, 0.2049383},
        // the pole of (10) and beyond it: the floor
        {51.0, 1e-6},
        {60.0, 1e-6},
        // a slenderness is a magnitude
        {-1.0, 0.9334427},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(BucklingPhi(c.lambdaBar, kRyOverE), c.phi, 5e-7) << c.lambdaBar;
    }
}

TEST(BucklingPhi, NeverAboveOneNorBelowTheFloor)
{
    // a k that turns (8) above 1: 0.073 - 5.53 * 0.02 < 0
    EXPECT_EQ(BucklingPhi(1.0, 0.02), 1.0);
    // a k that turns (9) negative: 1.47 - 13 + 26.929 * 4.5 - 5.5025 * 20.25 = -1.775125
    EXPECT_EQ(BucklingPhi(4.5, 1.0), 1e-6);
}

TEST(Slenderness, RadiusAndSlendernessWithTheirGuards)
{
    // i = sqrt(1e-4 / 1e-2) = 0.1; lambda = 6 * 1.0 / 0.1 = 60
    const double i = RadiusOfGyration(1e-4, 1e-2);
    EXPECT_DOUBLE_EQ(i, 0.1);
    EXPECT_DOUBLE_EQ(Slenderness(6.0, 1.0, i), 60.0);
    EXPECT_DOUBLE_EQ(Slenderness(-3.0, 2.0, i), 60.0);
    // A * 1e6 <= 1e-6: i = 1e-7, which is not above 1e-6, so lambda = 0
    EXPECT_EQ(RadiusOfGyration(1e-4, 1e-12), 1e-7);
    EXPECT_EQ(Slenderness(6.0, 1.0, RadiusOfGyration(1e-4, 1e-12)), 0.0);
    EXPECT_EQ(RadiusOfGyration(-1e-4, 1e-2), 0.0);
    // lambdaBar = 60 * sqrt(0.00116505) = 60 * 0.0341328
    EXPECT_NEAR(ConditionalSlenderness(60.0, kRyOverE), 2.047969, 1e-6);
}

TEST(SelectGoverningPhi, ByTheBucklingSwitchesWithZOnTies)
{
    const struct {
        double lby, phiy;
        bool y;
        double lbz, phiz;
        bool z;
        GoverningPhi expected;
    } cases[] = {
        {2.0, 0.7, true, 3.0, 0.5, true, {0.7, 0.5, 3.0, 0.5}},
        {3.0, 0.5, true, 2.0, 0.7, true, {0.5, 0.7, 3.0, 0.5}},
        {2.0, 0.6, true, 2.0, 0.6, true, {0.6, 0.6, 2.0, 0.6}},
        {2.0, 0.7, true, 3.0, 0.5, false, {0.7, 1.0, 2.0, 0.7}},
        {2.0, 0.7, false, 3.0, 0.5, true, {1.0, 0.5, 3.0, 0.5}},
        {2.0, 0.7, false, 3.0, 0.5, false, {1.0, 1.0, 0.0, 1.0}},
    };
    for (const auto& c : cases) {
        const GoverningPhi g = SelectGoverningPhi(c.lby, c.phiy, c.y, c.lbz, c.phiz, c.z);
        EXPECT_EQ(g.phiY, c.expected.phiY);
        EXPECT_EQ(g.phiZ, c.expected.phiZ);
        EXPECT_EQ(g.lambdaBar, c.expected.lambdaBar);
        EXPECT_EQ(g.phi, c.expected.phi);
    }
}

}  // namespace

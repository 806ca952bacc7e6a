// The formula sets of the section-shape factor eta, worked by hand at the band edges.
#include <gtest/gtest.h>

#include "modules/steelru/formulas/eta_sets.h"

namespace {

using namespace steelru::formulas;

struct EtaCase {
    double m, lambdaBar, rho, eta;
};

TEST(EtaSetI, BandsOfRhoByEccentricityAndSlenderness)
{
    const EtaCase cases[] = {
        // lambdaBar = 5, m = 5: eta1 = 1.45 - 0.25 = 1.2, eta2 = 1.75 - 0.5 = 1.25,
        // eta3 = 1.9 - 0.5 - 0.02 * 1 * 5 = 1.3
        {5, 5, 0.25, 1.2}, {5, 5, 0.5, 1.25}, {5, 5, 1, 1.3}, {5, 5, 2, 1.3},
        // lambdaBar = 5, m = 20: 1.2, 1.25, then 1.4 - 0.02 * 5 = 1.3
        {20, 5, 0.25, 1.2}, {20, 5, 0.5, 1.25}, {20, 5, 1, 1.3}, {20, 5, 2, 1.3},
        // lambdaBar = 2, m = 20: the top is 1.4 - 0.04 = 1.36
        {20, 2, 1, 1.36}, {20, 2, 0.75, 1.305},
        // lambdaBar = 2, m = 3: eta1 = 1.3 - 0.04 = 1.26, eta2 = 1.45 - 0.08 = 1.37,
        // eta3 = 1.6 - 0.02 * 3 * 2 = 1.48
        {3, 2, 0.1, 1.26}, {3, 2, 0.375, 1.315}, {3, 2, 0.75, 1.425}, {3, 2, 2, 1.48},
        // above lambdaBar = 5, any m: 1.2, 1.25, 1.3
        {3, 6, 0.25, 1.2}, {3, 6, 0.75, 1.275}, {30, 6, 2, 1.3},
        // lambdaBar <= 5 and m > 20
        {25, 2, 0.5, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EtaSetI(c.m, c.lambdaBar, c.rho), c.eta, 1e-12) << c.m << " " << c.lambdaBar << " " << c.rho;
    }
}

TEST(EtaSetT, PositiveMomentBands)
{
    const EtaCase cases[] = {
        // lambdaBar = 5, m = 5: 1.45 + 0.2 = 1.65, 1.8 + 0.6 = 2.4, 2 + 1.25 + 0.5 = 3.75, 4.75
        {5, 5, 0.25, 1.65}, {5, 5, 0.5, 1.65}, {5, 5, 1, 2.4}, {5, 5, 1.25, 3.075},
        {5, 5, 1.5, 3.75}, {5, 5, 2, 4.75}, {5, 5, 3, 4.75},
        // lambdaBar = 6, m = 5: held at 2.4 above rho = 1
        {5, 6, 0.75, 2.025}, {5, 6, 2, 2.4},
        // m = 20 (any lambdaBar): 1.65 to 2.4 over [0.5, 1]
        {20, 2, 0.5, 1.65}, {20, 8, 0.75, 2.025}, {20, 2, 2, 2.4},
        // m above 20: the start value
        {20.5, 2, 0.5, 2.4},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EtaSetT(c.m, c.lambdaBar, c.rho, 10.0, 2.4), c.eta, 1e-12) << c.m << " " << c.lambdaBar << " " << c.rho;
    }
    // the sign test takes -1e-6 as not negative
    EXPECT_NEAR(EtaSetT(5, 5, 1, -1e-6, 2.4), 2.4, 1e-12);
    EXPECT_EQ(EtaSetT(25, 2, 0.5, 10.0, 1.0), 1.0);
}

TEST(EtaSetT, NegativeMomentBandsHoldAboveOne)
{
    const EtaCase cases[] = {
        // lambdaBar = 2, m = 3: etaA = 1.1 + 0.04 = 1.14, etaB = 1.2 + 0.08 = 1.28
        {3, 2, 0.25, 1.14}, {3, 2, 0.5, 1.14}, {3, 2, 0.75, 1.21}, {3, 2, 1, 1.28}, {3, 2, 2, 1.28},
        // lambdaBar = 5, m = 5: both 1.0
        {5, 5, 0.75, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EtaSetT(c.m, c.lambdaBar, c.rho, -10.0, 2.4), c.eta, 1e-12) << c.rho;
    }
    EXPECT_EQ(EtaSetT(3, 6, 0.75, -10.0, 2.4), 2.4);
    EXPECT_EQ(EtaSetT(6, 2, 0.75, -10.0, 1.0), 1.0);
}

TEST(EtaSetC, WeakAxisBands)
{
    const EtaCase cases[] = {
        // lambdaBar = 2, m = 1: etaD = 0.8 + 0.08 = 0.88, etaE = 0.6 + 0.16 = 0.76,
        // etaC = 0.4 + 0.24 = 0.64
        {1, 2, 0.25, 0.88}, {1, 2, 0.375, 0.82}, {1, 2, 0.5, 0.76}, {1, 2, 1, 0.64}, {1, 2, 2, 0.64},
        // lambdaBar = 5, m = 5: all three are 1.0
        {5, 5, 0.25, 1.0}, {5, 5, 1, 1.0},
        {5.5, 2, 0.5, 1.0}, {1, 5.5, 0.5, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EtaSetC(c.m, c.lambdaBar, c.rho), c.eta, 1e-12) << c.m << " " << c.lambdaBar << " " << c.rho;
    }
}

TEST(EtaSetR, UnequalFlangeBands)
{
    const EtaCase cases[] = {
        // lambdaBar = 5, m = 5: 1.4, 1.6, 1.8
        {5, 5, 0.5, 1.4}, {5, 5, 1, 1.6}, {5, 5, 2, 1.8}, {5, 5, 3, 1.8},
        // lambdaBar = 2, m = 3: 1.6 - 0.04 = 1.56, 1.8 - 0.08 = 1.72
        {3, 2, 1, 1.56}, {3, 2, 1.5, 1.64}, {3, 2, 2, 1.72},
        // lambdaBar = 6, m = 3: 1.35 + 0.15 = 1.5, 1.3 + 0.3 = 1.6
        {3, 6, 0.75, 1.45}, {3, 6, 1, 1.5}, {3, 6, 2, 1.6},
        // m = 20: 1.4, 1.6, 1.8; above 20: 1.8
        {20, 2, 0.75, 1.5}, {20, 2, 1.5, 1.7}, {21, 2, 0.5, 1.8},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EtaSetR(c.m, c.lambdaBar, c.rho), c.eta, 1e-12) << c.m << " " << c.lambdaBar << " " << c.rho;
    }
}

TEST(EtaSetS, SolidSections)
{
    // (1.35 - 0.15) - 0.01 * 2 * 2 = 1.16; m = 0: 1.35 - 0.1 = 1.25; at 5 and 5: 1.1
    EXPECT_NEAR(EtaSetS(3, 2), 1.16, 1e-12);
    EXPECT_NEAR(EtaSetS(0, 2), 1.25, 1e-12);
    EXPECT_NEAR(EtaSetS(5, 5), 1.1, 1e-12);
    EXPECT_EQ(EtaSetS(5.01, 0), 1.1);
    EXPECT_EQ(EtaSetS(0, 5.01), 1.1);
}

}  // namespace

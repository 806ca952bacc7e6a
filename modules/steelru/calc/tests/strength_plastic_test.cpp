// Plastic bending about one axis with the shear factor c1, and the plastic interaction of N, My
// and Mz. Steel 240: R1 = 240 MPa, Rs = 139.2 MPa.
#include <gtest/gtest.h>

#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/calc/testing/strength_samples.h"

namespace {

using namespace steelru;
using namespace steelru::strength_testing;

TEST(PlasticBending, ShearFactorC1)
{
    const struct {
        const char* name;
        int axis;
        int group;
        double rs;
        double tau;
        double c1;
    } cases[] = {
        // tau = 0.5 Rs exactly: c1 = c
        {"y at 0.5 Rs", 1, 1, 1.5e8, 7.5e7, 1.12},
        {"z at 0.5 Rs", 2, 1, 1.5e8, -7.5e7, 1.47},
        // t = 100/139.2 = 0.718391; I section about y, a = 0.7:
        // 1.05·sqrt((1 - t²)/(1 - 0.7 t²))·1.12 = 1.05·0.870407·1.12
        {"y, I section", 1, 1, kRs, 1.0e8, 1.0235983179},
        {"y, group 9", 1, 9, kRs, 1.0e8, 1.0235983179},
        // other groups and axis z, a = 0: 1.05·sqrt(1 - t²)·c
        {"y, tube group", 1, 4, kRs, 1.0e8, 0.8180723376},
        {"z, I section", 2, 1, kRs, 1.0e8, 1.0737199431},
    };
    for (const auto& c : cases) {
        StrengthInput in = RolledBeamInBending();
        in.section.group = c.group;
        in.material.Rs = c.rs;
        in.stresses.tauZMean = c.axis == 1 ? c.tau : 0.0;
        in.stresses.tauYMean = c.axis == 2 ? c.tau : 0.0;
        in.forces.Mz = 1.0e4;
        double c1 = 0.0;
        EXPECT_EQ(PlasticBendingCheck(in, c.axis, &c1).fault, StrengthFault::None) << c.name;
        EXPECT_NEAR(c1, c.c1, 1e-9) << c.name;
    }
}

TEST(PlasticBending, RatioUsesTheSmallerModulus)
{
    StrengthInput in = RolledBeamInBending();
    in.stresses.tauZMean = 1.0e8;
    double c1 = 0.0;
    // 80e3 / (1.0235983·4e-4·240e6) = 0.814121
    EXPECT_NEAR(PlasticBendingCheck(in, 1, &c1).ratio, 0.8141214369, 1e-9);
    in.section.modulusY2 = 3.2e-4;
    in.stresses.tauZMean = 0.0;
    // 80e3 / (1.12·3.2e-4·240e6) = 0.930060
    EXPECT_NEAR(PlasticBendingCheck(in, 1, &c1).ratio, 0.9300595238, 1e-9);
    // about z: 1e4 / (1.0737199·7.5e-5·240e6) = 0.517412 with tau_y 100 MPa
    in.forces.Mz = -1.0e4;
    in.stresses.tauYMean = 1.0e8;
    EXPECT_NEAR(PlasticBendingCheck(in, 2, &c1).ratio, 0.5174119742, 1e-9);
}

TEST(PlasticBending, ShearAbove09RsGivesNoRatio)
{
    StrengthInput in = RolledBeamInBending();
    in.material.Rs = 1.5e8;
    in.stresses.tauZMean = -1.3500001e8;
    double c1 = -1.0;
    const StrengthOutcome out = PlasticBendingCheck(in, 1, &c1);
    EXPECT_EQ(out.fault, StrengthFault::None);
    EXPECT_EQ(out.ratio, 0.0);
    EXPECT_EQ(c1, -1.0);  // c1 is not formed
    in.stresses.tauZMean = 1.35e8;
    EXPECT_GT(PlasticBendingCheck(in, 1, &c1).ratio, 0.0);
}

TEST(PlasticInteraction, TensionWithBiaxialBending)
{
    StrengthInput in = RolledBeamInBending();
    in.forces = {-1.0e5, 2.0e4, 3.0e3, 0.0, 0.0};
    in.section.netAreaFactor = 0.85;
    in.plastic.n = 1.5;
    in.stresses.sigmaY1 = 1.0e8;
    in.stresses.sigmaY2 = -1.0e8;
    in.stresses.sigmaZ1 = 5.0e7;
    in.stresses.sigmaZ2 = -5.0e7;
    CornerRatio corner;
    const StrengthOutcome out = PlasticInteractionCheck(in, &corner);
    ASSERT_EQ(out.fault, StrengthFault::None);
    // e = -1e5/(0.85·5e-3)/240e6 = -0.0980392; d = -|e|^1.5 = -0.0306973;
    // by = 100/(1.12·240) = 0.372024, bz = 50/(1.47·240) = 0.141723;
    // corner 3: -0.0306973 - 0.372024 - 0.141723 = -0.544444.
    EXPECT_NEAR(out.ratio, 0.5444444347, 1e-9);
    EXPECT_EQ(corner.fibreY, 2);
    EXPECT_EQ(corner.fibreZ, 2);
}

TEST(PlasticInteraction, FactorOfZeroWithStressIsAFault)
{
    StrengthInput in = RolledBeamInBending();
    in.plastic.cY = 0.0;
    CornerRatio corner;
    EXPECT_EQ(PlasticInteractionCheck(in, &corner).fault, StrengthFault::SectionValue);
    // Without a z stress a zero cz divides nothing.
    in = RolledBeamInBending();
    in.plastic.cZ = 0.0;
    EXPECT_EQ(PlasticInteractionCheck(in, &corner).fault, StrengthFault::None);
}

}  // namespace

// Torsion and warping constants by section family, worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelru/formulas/torsion_constants.h"

namespace {

using namespace steelru::formulas;

TEST(SectionTorsionConstants, RolledIWithTheHostsTorsionConstant)
{
    TorsionSection s;
    s.h = 0.4;
    s.b = 0.18;
    s.tw = 0.0083;
    s.tf = 0.0135;
    s.hostTorsion = 3.9e-7;
    s.iy = 2.1e-4;
    s.iz = 1.317e-5;
    s.area = 7.25e-3;
    const TorsionConstants t = SectionTorsionConstants(4, 10, s);
    // Iw = (0.4 - 0.0135)² * 1.317e-5 / 4 = 0.14938225 * 3.2925e-6
    EXPECT_NEAR(t.iw, 4.9184106e-7, 1e-13);
    EXPECT_EQ(t.it, 3.9e-7);
    EXPECT_EQ(t.a0, 0.0);
    // ip = sqrt(2.2317e-4 / 7.25e-3) = i0
    EXPECT_NEAR(t.ip, 0.1754482, 1e-7);
    EXPECT_NEAR(t.i0, t.ip, 1e-15);
    EXPECT_FALSE(t.fromHost);
    EXPECT_FALSE(t.beta);
    EXPECT_FALSE(t.a0s);
}

TEST(SectionTorsionConstants, ClosedBoxWithoutAHostValue)
{
    TorsionSection s;
    s.h = 0.3;
    s.b = 0.2;
    s.tf = 0.01;
    s.iy = 1e-4;
    s.iz = 5e-5;
    s.area = 0.0096;
    // b' = 0.19, h' = 0.29, s = 0.96: It = 1e-6 * 0.96/3 + 4 * 0.0361 * 0.0841 * 0.01 / 0.96
    //    = 3.2e-7 + 1.2650042e-4; Iw = 0.0361 * 0.0841 * 0.0001 * 0.01 / (24 * 0.48)
    const TorsionConstants t = SectionTorsionConstants(11, 31, s);
    EXPECT_NEAR(t.it, 1.2682042e-4, 1e-11);
    EXPECT_NEAR(t.iw, 2.6354253e-8, 1e-15);
    // a square box does not warp
    s.h = 0.2;
    EXPECT_EQ(SectionTorsionConstants(15, 44, s).iw, 0.0);
    // a host value is taken when given
    s.hostTorsion = 5e-5;
    EXPECT_EQ(SectionTorsionConstants(11, 31, s).it, 5e-5);
}

TEST(SectionTorsionConstants, AngleWithoutAHostValue)
{
    TorsionSection s;
    s.h = 0.1;
    s.b = 0.075;
    s.tw = 0.008;
    s.tf = 0.008;
    s.d17 = 0.028;
    s.d19 = 0.028;
    s.iy = 1.3e-6;
    s.iz = 6.0e-7;
    s.area = 1.35e-3;
    const TorsionConstants t = SectionTorsionConstants(1, 2, s);
    // (0.1 + 0.075) * 0.008³ / 3
    EXPECT_NEAR(t.it, 2.9866667e-8, 1e-15);
    EXPECT_EQ(t.iw, 0.0);
    // a0 = 0.028 - 0.004, b0 the same; Ip0 = 2 * 0.024² * 1.35e-3 + 1.9e-6 = 3.4552e-6
    EXPECT_NEAR(t.a0, 0.024, 1e-15);
    EXPECT_NEAR(t.b0, 0.024, 1e-15);
    EXPECT_NEAR(t.ip0, 3.4552e-6, 1e-15);
    EXPECT_NEAR(t.i0, std::sqrt(3.4552e-6 / 1.35e-3), 1e-12);
    EXPECT_TRUE(t.fromHost);
}

TEST(SectionTorsionConstants, FamilyWithoutFormulaTakesTheHostValue)
{
    TorsionSection s;
    s.hostTorsion = 2e-6;
    s.d19 = 0.05;
    s.tf = 0.01;
    s.iy = 1e-5;
    s.iz = 1e-5;
    s.area = 0.002;
    const TorsionConstants t = SectionTorsionConstants(12, 34, s);
    EXPECT_EQ(t.it, 2e-6);
    EXPECT_EQ(t.iw, 0.0);
    EXPECT_TRUE(t.fromHost);
}

TEST(SectionTorsionConstants, AnglePairsHaveTheShearCentreAtTheirFlange)
{
    TorsionSection s;
    s.hostTorsion = 2e-6;
    s.tf = 0.01;
    s.d18 = 0.05;
    s.d19 = 0.15;
    s.iy = 1e-5;
    s.iz = 1e-5;
    s.area = 0.002;
    // the flange on the nearer fibre: a0 = 0.05 - 0.005, whichever way up, for each pair
    for (const int shape : {6, 69, 83}) {
        EXPECT_NEAR(SectionTorsionConstants(3, shape, s).a0, 0.045, 1e-15) << shape;
        TorsionSection turned = s;
        turned.d18 = 0.15;
        turned.d19 = 0.05;
        EXPECT_NEAR(SectionTorsionConstants(3, shape, turned).a0, 0.045, 1e-15) << shape;
    }
    // the cross of four angles (68) has no flange side: d18 - tf/2
    s.d18 = 0.15;
    s.d19 = 0.05;
    EXPECT_NEAR(SectionTorsionConstants(3, 68, s).a0, 0.145, 1e-15);
}

TEST(SectionTorsionConstants, TeeWorkedByHand)
{
    TorsionSection s;
    s.h = 0.2;
    s.b = 0.2;
    s.tw = 0.01;
    s.tf = 0.02;
    s.d18 = 0.05;
    s.d19 = 0.15;
    s.iy = 1e-5;
    s.iz = 1.4e-5;
    s.area = 0.0058;
    // It = (0.18 * 1e-6 + 0.2 * 8e-6) / 3 = 1.78e-6 / 3; a = 0.04, g = 0.2 - 0.01 - 0.04 = 0.15;
    // beta = (0.01 * (2.56e-6 - 5.0625e-4) / 4 + 0.02 * 0.2 * 6.4e-5 + 1.4e-5 * 0.04) / 1e-5
    //      = (-1.2592250e-6 + 2.56e-7 + 5.6e-7) / 1e-5 = -0.0443225
    // a0 = a: the flange on the nearer fibre d18. The same tee as a welded one (family 6), and
    // either of them turned over (the flange on fibre 2), has the same constants.
    TorsionSection turned = s;
    turned.d18 = 0.15;
    turned.d19 = 0.05;
    const struct {
        int family, shape;
        const TorsionSection& section;
    } cases[] = {{7, 26, s}, {6, 32, s}, {7, 26, turned}, {6, 32, turned}, {20, 49, turned}};
    for (const auto& c : cases) {
        const TorsionConstants t = SectionTorsionConstants(c.family, c.shape, c.section);
        EXPECT_NEAR(t.it, 5.9333333e-7, 1e-14) << c.shape;
        EXPECT_NEAR(*t.beta, -0.0443225, 1e-9) << c.shape;
        EXPECT_EQ(t.iw, 0.0) << c.shape;
        EXPECT_NEAR(t.a0, 0.04, 1e-15) << c.shape;
    }
}

TEST(SectionTorsionConstants, NoAreaGivesZeroRadii)
{
    TorsionSection s;
    s.hostTorsion = 1e-6;
    s.iy = 1e-5;
    s.iz = 1e-5;
    const TorsionConstants t = SectionTorsionConstants(12, 34, s);
    EXPECT_EQ(t.ip, 0.0);
    EXPECT_EQ(t.i0, 0.0);
    EXPECT_TRUE(std::isfinite(t.ip0));
}

}  // namespace

// The equivalent stress of the two points of a section and the combined-stress check.
#include <gtest/gtest.h>

#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/calc/testing/strength_samples.h"

namespace {

using namespace steelru;
using namespace steelru::strength_testing;

// s0 10, sy 100, sz 50 MPa; tau_a 20, tau_b 30 MPa; d19 0.15, d18 0.12 (unless turned over),
// d17 0.10, tf 0.01, tw 0.008.
TEST(EquivalentStress, PointsByShape)
{
    const struct {
        int shape;
        double tf2;
        bool turned;      // d18 0.15, d19 0.12
        int flangeFibre;  // of a tee: the nearer fibre
        double sigmaEq;
        double sigma;
        LONG point;
    } cases[] = {
        // box 31: ky = 0.14/0.15, kz = 0.092/0.1; s1 = 10 + 50 + 100·ky = 153.333,
        // s2 = 10 + 100 + 50·kz = 156; sqrt(153.333² + 3·30²) = 161.898 > sqrt(156² + 3·20²)
        {31, 0.01, false, 0, 1.6189845926e8, 1.533333333e8, 0},
        // 16: kz = 0.5; s2 = 135, the first point still governs
        {16, 0.01, false, 0, 1.6189845926e8, 1.533333333e8, 0},
        // tees and angle pairs, y only, ky at the flange's inner face, the flange on the fibre of
        // 0.12 whichever it is: 0.11/0.12; s1 = 101.667 -> 114.176, s2 = 110 -> 115.326
        {6, 0.01, false, 1, 1.1532562595e8, 1.1e8, 1},
        {6, 0.01, true, 2, 1.1532562595e8, 1.1e8, 1},
        {26, 0.01, false, 1, 1.1532562595e8, 1.1e8, 1},
        {32, 0.01, true, 2, 1.1532562595e8, 1.1e8, 1},
        // 46: t = max(tf, tf2) = 0.02, ky = 0.13/0.15; s1 = 146.667 -> 155.599 < 159.800
        {46, 0.02, false, 0, 1.5979987484e8, 1.56e8, 1},
    };
    for (const auto& c : cases) {
        StrengthSection s;
        s.shapeCode = c.shape;
        s.flangeFibre = c.flangeFibre;
        s.flangeThickness = 0.01;
        s.flangeThickness2 = c.tf2;
        s.webThickness = 0.008;
        s.fibreY1 = c.turned ? 0.15 : 0.12;
        s.fibreY2 = c.turned ? 0.12 : 0.15;
        s.fibreZ2 = 0.10;
        EquivalentStressResult out;
        ASSERT_TRUE(EquivalentStress(s, 1.0e7, {1.0e8}, -5.0e7, 2.0e7, 3.0e7, &out)) << c.shape;
        EXPECT_NEAR(out.sigmaEq, c.sigmaEq, 10.0) << c.shape << " turned " << c.turned;
        EXPECT_NEAR(out.sigma, c.sigma, 10.0) << c.shape << " turned " << c.turned;
        EXPECT_EQ(out.point, c.point) << c.shape << " turned " << c.turned;
    }
}

// The welded I with unequal flanges (shape code 48), 500 x 30 and 250 x 15, its fibres 0.24 and
// 0.56 m from the centroid; s0 10, sy 100 MPa at the far fibre, tau_b 30 MPa: point 0 lies at the
// inner face of the far fibre's flange, ky = (0.56 - 0.015)/0.56 = 0.973214, whichever fibre the
// far flange is written on; s1 = 10 + 97.3214 = 107.3214 -> sqrt(107.3214² + 3·30²) = 119.2388 MPa
// above s2 = 110 with tau_a 20: 115.3256 MPa.
TEST(EquivalentStress, UnequalFlangesTakeTheFarFibresFlange)
{
    const struct {
        const char* what;
        double tf, tf2, d18, d19;
        int fibre;
    } cases[] = {
        {"large flange on fibre 1", 0.03, 0.015, 0.24, 0.56, 2},
        {"large flange on fibre 2", 0.015, 0.03, 0.56, 0.24, 1},
    };
    for (const auto& c : cases) {
        StrengthSection s;
        s.shapeCode = 48;
        s.flangeThickness = c.tf;
        s.flangeThickness2 = c.tf2;
        s.webThickness = 0.01;
        s.fibreY1 = c.d18;
        s.fibreY2 = c.d19;
        EquivalentStressResult out;
        ASSERT_TRUE(EquivalentStress(s, 1.0e7, {1.0e8, c.fibre}, 0.0, 2.0e7, 3.0e7, &out)) << c.what;
        EXPECT_NEAR(out.sigmaEq, 1.192388e8, 50.0) << c.what;
        EXPECT_NEAR(out.sigma, 1.0732143e8, 10.0) << c.what;
        EXPECT_EQ(out.point, 0) << c.what;
    }
}

TEST(EquivalentStress, APointWithoutShearCounts0)
{
    StrengthSection s;
    s.shapeCode = 31;
    s.flangeThickness = 0.01;
    s.webThickness = 0.008;
    s.fibreY2 = 0.15;
    s.fibreZ2 = 0.10;
    EquivalentStressResult out;
    // tau_b = 0: the first point gives 0 however large its normal stress; equal 0 and 0 takes
    // the second point.
    ASSERT_TRUE(EquivalentStress(s, 1.0e7, {1.0e8}, 5.0e7, 2.0e7, 0.0, &out));
    EXPECT_EQ(out.point, 1);
    EXPECT_NEAR(out.sigmaEq, 1.5979987484e8, 10.0);
    ASSERT_TRUE(EquivalentStress(s, 1.0e7, {1.0e8}, 5.0e7, 0.0, 0.0, &out));
    EXPECT_EQ(out.point, 1);
    EXPECT_EQ(out.sigmaEq, 0.0);
}

TEST(CombinedStress, WhenItApplies)
{
    const struct {
        const char* name;
        int family;
        int state;
        double qz;
        bool applies;
    } cases[] = {
        {"I with My and Qz", 4, 1, 1.0e5, true},
        {"no shear force", 4, 1, 0.0, false},
        {"shear only", 4, 8, 1.0e5, false},
        {"family 0", 0, 1, 1.0e5, false},
        {"angles, family 1", 1, 1, 1.0e5, false},
        {"family 2", 2, 1, 1.0e5, false},
        {"tube, family 12", 12, 1, 1.0e5, false},
        {"family 13", 13, 1, 1.0e5, false},
        {"family 16", 16, 1, 1.0e5, false},
    };
    for (const auto& c : cases) {
        StrengthInput in = RolledBeamInBending();
        in.section.family = c.family;
        in.member.stressState = c.state;
        in.forces.Qz = c.qz;
        if (c.state == 8) in.forces.My = 0.0;
        CODE_Result r;
        r.MisesPoint = 7;
        const StrengthOutcome out = CombinedStressCheck(in, r);
        EXPECT_EQ(out.fault, StrengthFault::None) << c.name;
        EXPECT_EQ(out.ratio > 0.0, c.applies) << c.name;
        EXPECT_EQ(r.MisesPoint != 7, c.applies) << c.name;
    }
}

TEST(CombinedStress, TakesTheFibreThatAddsToTheAxialStress)
{
    // s0 = 50 MPa; sy1 = -80, sy2 = 60: |50 + 60| > |50 - 80|, so sy = 60. Box 31, tau_b 30:
    // s1 = 50 + 60·(0.14/0.15) = 106 -> sqrt(106² + 3·30²) = 118.0508 MPa; / (1.15·240).
    StrengthInput in = RolledBeamInBending();
    in.section.shapeCode = 31;
    in.section.family = 11;
    in.section.fibreZ2 = 0.1;
    in.forces = {3.0e5, 1.0e4, 0.0, 0.0, 1.0e5};
    in.stresses = {};
    in.stresses.sigmaN = 5.0e7;
    in.stresses.sigmaY1 = -8.0e7;
    in.stresses.sigmaY2 = 6.0e7;
    in.stresses.tauZMid = 3.0e7;
    in.member.stressState = 5;
    CODE_Result r;
    const StrengthOutcome out = CombinedStressCheck(in, r);
    EXPECT_NEAR(out.ratio, 118.05083651 / 276.0, 1e-9);
    EXPECT_EQ(r.MisesPoint, 0);
    EXPECT_NEAR(r.MisesSigma, 1.06e8, 1.0);
}

}  // namespace

// The equivalent uniform moment factors mLT and m: the end-moment rules at their boundaries, the
// quarter-point rules, the pictures and the user values, the segments the point reads, and the
// governing moments.
#include <gtest/gtest.h>

#include <limits>

#include "modules/steeluk/calc/bs_moment_factors.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/tests/bs_step_point.h"

namespace {

using steeluk::FactorM;
using steeluk::FactorMLT;
using steeluk::SegmentMoments;

SegmentMoments Ends(double m1, double m5)
{
    SegmentMoments m;
    m.M1 = m1;
    m.M5 = m5;
    return m;
}

// Rule 0 by beta = M1 / M5 (the inverse above 1 in magnitude):
// mLT = 0.6 + 0.4 beta above -0.3, 0.54 + 0.2 beta down to -0.5, 0.44 below;
// m = 0.6 + 0.4 beta above 0, else 0.6 + 0.2 beta.
TEST(BsMomentFactors, EndMomentRules)
{
    struct Case {
        double m1, m5, mLT, m;
    };
    const Case cases[] = {
        {100, 100, 1.0, 1.0},     // beta 1
        {-100, 100, 0.44, 0.4},   // beta -1
        {-30, 100, 0.48, 0.54},   // beta -0.3: 0.54 - 0.06 = 0.48 by both; m 0.6 - 0.06
        {-29, 100, 0.484, 0.542}, // beta -0.29: 0.6 - 0.116; m 0.6 - 0.058
        {-50, 100, 0.44, 0.5},    // beta -0.5: 0.54 - 0.1
        {-40, 100, 0.46, 0.52},   // beta -0.4: 0.54 - 0.08
        {50, 100, 0.8, 0.8},      // beta 0.5
        {100, 50, 0.8, 0.8},      // 1 / 2
        {100, 0, 0.6, 0.6},       // M5 0: beta 0
        {0, 0, 1.0, 1.0},         // no end moments
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FactorMLT(0, -1.0, Ends(c.m1, c.m5)), c.mLT, 1e-12) << c.m1 << " " << c.m5;
        EXPECT_NEAR(FactorM(0, -1.0, Ends(c.m1, c.m5)), c.m, 1e-12) << c.m1 << " " << c.m5;
    }
}

// Rule 5 of mLT: 0.2 + (0.15 |M2| + 0.5 |M3| + 0.15 |M4|) / Mmax, at least 0.44.
// M2 = 30, M3 = 40, M4 = 30, extremes 40 and -20: 0.2 + (4.5 + 20 + 4.5) / 40 = 0.925.
// M2 = 5, M3 = 0, M4 = -5, extremes -40, 40: 0.2 + 1.5 / 40 = 0.2375, raised to 0.44.
// Rule 5 of m: M2 = -10, M3 = -40, M4 = 5, |Mmax| 40: the largest, M3, is negative, so the signs
// change to 10, 40, -5 and m = 0.2 + (1 + 24 - 0.5) / 40 = 0.8125 (above 0.8 x 40 / 40 = 0.8).
// M2 = 10, M3 = 0, M4 = 10, Mmax 40: 0.2 + 2 / 40 = 0.25, above 0.8 x 10 / 40 = 0.2.
// M2 = 40, M3 = -5, M4 = 40, Mmax 40: the largest, M2, is positive; 0.2 + (4 - 3 + 4) / 40 = 0.325,
// raised to 0.8 x 40 / 40 = 0.8.
TEST(BsMomentFactors, QuarterPointRules)
{
    SegmentMoments m;
    m.M2 = 30, m.M3 = 40, m.M4 = 30, m.E1 = 40, m.E2 = -20;
    EXPECT_NEAR(FactorMLT(5, -1.0, m), 0.925, 1e-12);
    m.M2 = 5, m.M3 = 0, m.M4 = -5, m.E1 = -40, m.E2 = 40;
    EXPECT_NEAR(FactorMLT(5, -1.0, m), 0.44, 1e-12);
    m.M2 = -10, m.M3 = -40, m.M4 = 5, m.E1 = 40, m.E2 = 0;
    EXPECT_NEAR(FactorM(5, -1.0, m), 0.8125, 1e-12);
    m.M2 = 10, m.M3 = 0, m.M4 = 10;
    EXPECT_NEAR(FactorM(5, -1.0, m), 0.25, 1e-12);
    m.M2 = 40, m.M3 = -5, m.M4 = 40;
    EXPECT_NEAR(FactorM(5, -1.0, m), 0.8, 1e-12);
    EXPECT_EQ(FactorM(5, -1.0, SegmentMoments{}), 1.0);
    EXPECT_EQ(FactorMLT(5, -1.0, SegmentMoments{}), 1.0);
}

// The pictures 1..4 by their tables, and any other choice the user's value; one not above 1e-6
// (the default -1.0, or 0) is 1.0.
TEST(BsMomentFactors, PicturesAndUserValues)
{
    const SegmentMoments m = Ends(-100, 100);
    const double lt[] = {0.925, 0.85, 0.925, 0.744};
    const double fl[] = {0.95, 0.9, 0.95, 0.8};
    for (SHORT choice = 1; choice <= 4; ++choice) {
        EXPECT_EQ(FactorMLT(choice, 0.5, m), lt[choice - 1]);
        EXPECT_EQ(FactorM(choice, 0.5, m), fl[choice - 1]);
    }
    EXPECT_EQ(FactorMLT(1000, -1.0, m), 1.0);
    EXPECT_EQ(FactorMLT(1000, 0.0, m), 1.0);
    EXPECT_EQ(FactorMLT(1000, 0.7, m), 0.7);
    EXPECT_EQ(FactorM(-1, 0.65, m), 0.65);
    EXPECT_EQ(FactorM(6, -1.0, m), 1.0);
}

// The point reads mLT over the lateral segment of its compressed flange, my over the y segment,
// mz over the z segment and myz over Mz of the y segment; the governing moments keep their sign
// (E2 on equal magnitudes).
TEST(BsMomentFactors, SegmentsOfThePoint)
{
    steeluk::testing::BsStepPoint s;
    // Upper lateral: 50, 100 (0.8); lower: -100, 100 (0.44); y My: 0, 100 (0.6); y Mz: 100, 100
    // (1.0); z Mz: -50, 100 (0.5).
    s.in.Values({{37, 50}, {41, 100}, {45, -100}, {49, 100}, {5, 0}, {6, 100}, {13, 100}, {14, 100}, {21, -50},
                 {22, 100}, {8, 30}, {9, -30}, {24, -70}, {25, 20}, {39, 5}, {40, -6}, {47, 1}, {48, 2}});
    steeluk::BsPoint p = s.Point();
    s.r.LengthLTKind = 1;
    EXPECT_DOUBLE_EQ(steeluk::MomentFactorLT(p), 0.8);
    s.r.LengthLTKind = 2;
    EXPECT_DOUBLE_EQ(steeluk::MomentFactorLT(p), 0.44);
    EXPECT_DOUBLE_EQ(steeluk::MomentFactorFlexural(p, steeluk::FlexuralFactor::My), 0.6);
    EXPECT_DOUBLE_EQ(steeluk::MomentFactorFlexural(p, steeluk::FlexuralFactor::Myz), 1.0);
    EXPECT_DOUBLE_EQ(steeluk::MomentFactorFlexural(p, steeluk::FlexuralFactor::Mz), 0.5);
    s.r.LengthLTKind = 1;
    steeluk::GoverningMoments(p);
    EXPECT_EQ(s.r.MyMax, -30.0);
    EXPECT_EQ(s.r.MzMax, -70.0);
    EXPECT_EQ(s.r.MomentLT, -6.0);
    EXPECT_FALSE(p.Refused());
}

// The point lies in its segments: extremes the host gives below the point's own moment (none at
// all here) give way to it, with its sign; larger extremes stand.
TEST(BsMomentFactors, GoverningMomentsAreAtLeastThePointsOwn)
{
    steeluk::testing::BsStepPoint s;
    s.in.Values({{8, 30}, {9, -30}});
    steeluk::BsPoint p = s.Point();
    s.r.LengthLTKind = 1;
    p.forces.My = 150.0;
    p.forces.Mz = -80.0;
    steeluk::GoverningMoments(p);
    EXPECT_EQ(s.r.MyMax, 150.0);
    EXPECT_EQ(s.r.MzMax, -80.0);
    EXPECT_EQ(s.r.MomentLT, 150.0);
    p.forces.My = 20.0;
    steeluk::GoverningMoments(p);
    EXPECT_EQ(s.r.MyMax, -30.0);
    EXPECT_FALSE(p.Refused());
}

// A moment or user value that is no number or beyond the physical range refuses the point.
TEST(BsMomentFactors, MadeUpValuesRefuseThePoint)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    steeluk::testing::BsStepPoint s;
    s.in.Value(6, 1e13);
    steeluk::BsPoint p = s.Point();
    EXPECT_EQ(steeluk::MomentFactorFlexural(p, steeluk::FlexuralFactor::My), 1.0);
    EXPECT_EQ(p.reason, steeluk::kReasonInvalidForces);

    steeluk::testing::BsStepPoint u;
    u.in.def.TypCoefmZ = 1000;
    u.in.def.CoefmZ = nan;
    steeluk::BsPoint q = u.Point();
    steeluk::MomentFactorFlexural(q, steeluk::FlexuralFactor::Mz);
    EXPECT_EQ(q.reason, steeluk::kReasonInvalidForces);

    steeluk::testing::BsStepPoint g;
    g.in.Value(25, nan);
    steeluk::BsPoint r = g.Point();
    steeluk::GoverningMoments(r);
    EXPECT_EQ(r.reason, steeluk::kReasonInvalidForces);
}

}  // namespace

// Plate slenderness ratios of webs and flanges, worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelru/calc/plate_slenderness.h"

namespace {

using steelru::CODE_Result;
using steelru::SectionValues;

// h 0.2, b 0.1, tw 0.005, tf 0.008, r 0.008, inner 0.01, second flange 0.12 x 0.01.
SectionValues Plates()
{
    SectionValues s;
    s.start[2] = 0.2;
    s.start[5] = 0.1;
    s.start[7] = 0.12;
    s.start[10] = 0.005;
    s.start[11] = 0.008;
    s.start[13] = 0.01;
    s.start[14] = 0.01;
    s.start[15] = 0.008;
    s.start[32] = 0.01;
    // This is the only 0.02 in the set, so the 0.02 taken off the height for shapes 68 and 71 can
    // be traced to this entry.
    s.start[33] = 0.02;
    return s;
}

TEST(CorePlateSlenderness, RatiosByShape)
{
    struct Case {
        int shape;
        double flange;
        double web;
    };
    // A ratio is the free width of a plate over its thickness. For shape 10 half of 0.1 - 0.005 is
    // 0.0475, less the radius 0.008 leaves 0.0395, over 0.008 gives 4.9375. Shape 30 takes off no
    // radius, so its web is 0.184 / 0.005 = 36.8 instead of 33.6.
    const Case cases[] = {
        {1, (0.1 - 0.005 - 0.008) / 0.008, (0.2 - 0.008 - 0.008) / 0.005},         // 10.875, 36.8
        {5, ((0.1 - 0.01) / 2 - 0.005 - 0.008) / 0.005, ((0.2 - 0.01) / 2 - 0.008 - 0.008) / 0.005},
        {10, ((0.1 - 0.005) / 2 - 0.008) / 0.008, (0.2 - 0.016 - 0.016) / 0.005},  // 4.9375, 33.6
        {16, ((0.1 - 0.01) / 4 - 0.0025 - 0.008) / 0.008, 33.6},
        {30, (0.1 - 0.005) / 0.016, (0.2 - 0.016) / 0.005},                       // 5.9375, 36.8
        {31, (0.1 - 0.01 - 0.016) / 0.008, 33.6},                                  // 9.25
        {34, 40.0, 40.0},                                                          // h/tw
        {39, ((0.1 - 0.01) / 2 - 0.005 - 0.008) / 0.008, 33.6},
        {63, ((0.1 - 0.01) / 2 - 0.005 - 0.008) / 0.008, 33.6},
        {68, ((0.1 - 0.01) / 2 - 0.013) / 0.005, ((0.2 - 0.02) / 2 - 0.005 - 0.008) / 0.005},
        {71, ((0.1 - 0.01) / 2 - 0.013) / 0.005, ((0.2 - 0.02) / 2 - 0.008 - 0.008) / 0.005},
        {85, (0.05 - 0.005 - 0.008) / 0.005, 36.8},                                // 7.4
    };
    for (const Case& c : cases) {
        CODE_Result r;
        // The ratios are read only after a successful call; a failure here ends the whole test, so
        // later shapes are not run.
        ASSERT_TRUE(steelru::PlateSlenderness(c.shape, Plates(), {}, 0.0, r));
        EXPECT_NEAR(r.FlangeRatio, c.flange, 1e-12) << "shape " << c.shape;
        EXPECT_NEAR(r.WebRatio, c.web, 1e-12) << "shape " << c.shape;
    }
}

TEST(CorePlateSlenderness, UnequalFlangesAndConditionalValues)
{
    // Shape 48: flange (0.1-0.005)/0.016 = 5.9375, second (0.12-0.005)/0.02 = 5.75, web
    // (0.2-0.018)/0.005 = 36.4. Ry/E = 0.001: sqrt = 0.0316227766.
    CODE_Result r;
    ASSERT_TRUE(steelru::PlateSlenderness(48, Plates(), {}, 0.001, r));
    EXPECT_NEAR(r.FlangeRatio3, 5.75, 1e-12);
    // The conditional value is the ratio times the root of Ry/E: 36.4 times 0.0316 is about 1.151.
    // The web height loses both flange thicknesses, 0.008 and 0.01, not twice the first.
    EXPECT_NEAR(r.WebLimits[2], 36.4 * 0.0316227766017, 1e-10);
    EXPECT_NEAR(r.WebLimits[3], 5.9375 * 0.0316227766017, 1e-10);  // the larger flange
}

TEST(CorePlateSlenderness, BuiltUpSectionFromItsPlates)
{
    // (p33-p28)/2/p29, (p35-p30)/2/p31, (p32-p30)/2/p28, p34/p30.
    SectionValues s;
    // All eight sizes differ, so a size read from the wrong entry shows up in a ratio. For example
    // (0.3 - 0.01) / 2 / 0.02 = 7.25, and 0.6 / 0.012 = 50.
    s.start[28] = 0.01;
    s.start[29] = 0.02;
    s.start[30] = 0.012;
    s.start[31] = 0.016;
    s.start[32] = 0.5;
    s.start[33] = 0.3;
    s.start[34] = 0.6;
    s.start[35] = 0.25;
    CODE_Result r;
    ASSERT_TRUE(steelru::PlateSlenderness(55, s, {}, 0.0, r));
    EXPECT_NEAR(r.FlangeRatio, 7.25, 1e-12);
    EXPECT_NEAR(r.FlangeRatio2, 7.4375, 1e-12);
    EXPECT_NEAR(r.WebRatio, 24.4, 1e-12);
    EXPECT_NEAR(r.WebRatio2, 50.0, 1e-12);
}

TEST(CorePlateSlenderness, TwoPartsTakeTheLargerRatio)
{
    // Part 0: (0.1-0.006-0.01)/0.01 = 8.4; part 1: (0.16/2-0.004/2-0.01)/0.008 = 8.5.
    // Webs: (0.3-0.02-0.02)/0.006 = 43.33; (0.2-0.016-0.02)/0.004 = 41.
    steelru::SectionParts parts{};
    // The flange of part 0 is measured from one edge, while that of part 1 is halved about its
    // web. The larger flange ratio belongs to part 1 and the larger web ratio to part 0, so taking
    // both from the same part fails one expectation.
    parts[0] = {0.3, 0.1, 0.006, 0.01, 0.01, 0.0};
    parts[1] = {0.2, 0.16, 0.004, 0.008, 0.01, 0.0};
    CODE_Result r;
    ASSERT_TRUE(steelru::PlateSlenderness(78, SectionValues{}, parts, 0.0, r));
    EXPECT_NEAR(r.FlangeRatio, 8.5, 1e-12);
    EXPECT_NEAR(r.WebRatio, 0.26 / 0.006, 1e-12);
}

TEST(CorePlateSlenderness, ZeroThicknessWritesNothingAndShapesWithoutRuleKeepTheirRatios)
{
    SectionValues s = Plates();
    // Entry 11 is the divisor of the flange ratio for shape 10. The call must return false and
    // leave both ratios at their reset values, 1 for the flange and 0 for the web, with no
    // infinity carried into the conditional values.
    s.start[11] = 0.0;
    CODE_Result r;
    EXPECT_FALSE(steelru::PlateSlenderness(10, s, {}, 0.001, r));
    EXPECT_EQ(r.FlangeRatio, 1.0);
    EXPECT_EQ(r.WebRatio, 0.0);
    EXPECT_TRUE(std::isfinite(r.WebLimits[2]));
    CODE_Result other;
    // A shape without a rule still returns true, so false signals a zero thickness and not an
    // unknown shape.
    EXPECT_TRUE(steelru::PlateSlenderness(0, Plates(), {}, 0.001, other));
    EXPECT_EQ(other.FlangeRatio, 1.0);
    EXPECT_NEAR(other.WebLimits[3], 0.0316227766017, 1e-12);  // sqrt(0.001) times the reset ratio 1
}

}  // namespace

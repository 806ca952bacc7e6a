// Strengths reduced for plates beyond 40 mm, at each end of the grade windows.
#include <gtest/gtest.h>

#include "common/steelsect/thickness_reduction.h"

namespace {

// The yield strength picks the grade within 1 MPa either side, ends included; for 275 and 355 the
// ultimate strength then picks between two factors.
TEST(SteelThicknessReduction, YieldStrengthByGradeWindow)
{
    struct Case {
        double fyMPa, fuMPa, tMm, factor;
    };
    // The 275 window of fu is open at 381 and closed at 391: 381 gives 255/275, 391 gives 235/275.
    // The 355 window, 469 to 471, includes both ends and keeps 1.0 even at 100 mm.
    const Case cases[] = {
        {235, 360, 41, 215.0 / 235.0}, {235, 360, 40, 1.0},          {234, 360, 41, 215.0 / 235.0},
        {236, 360, 41, 215.0 / 235.0}, {233.9, 360, 41, 1.0},        {236.1, 360, 41, 1.0},
        {275, 390, 50, 235.0 / 275.0}, {275, 391, 50, 235.0 / 275.0}, {275, 381, 50, 255.0 / 275.0},
        {275, 430, 50, 255.0 / 275.0}, {274, 390, 50, 235.0 / 275.0}, {276, 430, 50, 255.0 / 275.0},
        {355, 470, 41, 1.0},           {355, 470, 100, 1.0},         {355, 469, 41, 1.0},
        {355, 471, 41, 1.0},           {355, 468.9, 41, 335.0 / 355.0}, {355, 510, 41, 335.0 / 355.0},
        {355, 510, 40, 1.0},           {420, 520, 41, 390.0 / 420.0}, {460, 550, 41, 430.0 / 460.0},
        {300, 440, 80, 1.0},
    };
    // Dividing 40 by 1000.0 gives the same double as the limit 0.04, so the strict comparison
    // leaves 40 mm unreduced.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(steelsect::ReduceYieldStrengthForThickness(c.fyMPa * 1e6, c.fuMPa * 1e6, c.tMm / 1000.0),
                         c.factor)
            << c.fyMPa << " " << c.fuMPa << " " << c.tMm;
}

// fu 430 MPa with 45 mm: (430 - 20)/430, so Fu = 410 MPa; 40 mm keeps it; no strength, no factor.
TEST(SteelThicknessReduction, UltimateStrength)
{
    EXPECT_DOUBLE_EQ(430e6 * steelsect::ReduceUltimateStrengthForThickness(430e6, 0.045), 410e6);
    EXPECT_EQ(steelsect::ReduceUltimateStrengthForThickness(430e6, 0.04), 1.0);
    // An fu of 20 MPa or less returns before the division, so zero never becomes the divisor.
    EXPECT_EQ(steelsect::ReduceUltimateStrengthForThickness(0.0, 0.045), 1.0);
}

}  // namespace

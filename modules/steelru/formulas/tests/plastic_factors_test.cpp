// Plastic factors c and the exponent n of SNiP table 66, by family row.
#include <gtest/gtest.h>

#include "modules/steelru/formulas/plastic_factors.h"

namespace {

using namespace steelru::formulas;

// Builds a baseline that each case then alters. h·b = 0.06 is far from A = 0.0098, so the
// solid-rectangle rule stays off until a test sets matching values.
TableSection Plastic(int family, double af = 0.004, double aw = 0.004)
{
    TableSection in;
    in.family = family;
    in.shape = 0;
    // State 5 is paired here with My alone; the exponent cases overwrite the state and both
    // moments together.
    in.stressState = 5;
    in.flangeArea = af;
    in.webArea = aw;
    in.my = 10.0;
    in.mz = 0.0;
    in.h = 0.3;
    in.b = 0.2;
    in.area = 0.0098;  // not a solid rectangle
    return in;
}

// Axis 1. The listed areas are the raw ones: the function first adjusts Af by family and only then
// forms rho, so family 4 with Af 0.006 is read at 0.003 / 0.004 = 0.75.
TEST(PlasticFactorC, CxByFamilyRow)
{
    const struct {
        int family;
        double af, aw, cx;
    } cases[] = {
        {3, 0.004, 0.004, 1.6}, {20, 0.004, 0.004, 1.6},
        // I-sections: Af halved. rho 0.25: 1.19; 0.75: (1.12 + 1.07)/2; 2 and 3: 1.04
        {4, 0.002, 0.004, 1.19}, {4, 0.006, 0.004, 1.095}, {10, 0.016, 0.004, 1.04}, {17, 0.024, 0.004, 1.04},
        // rho 1.5: (1.07 + 1.04)/2
        {9, 0.012, 0.004, 1.055},
        // family 5 keeps Af: rho = 0.003 / 0.004 = 0.75
        {5, 0.003, 0.004, 1.095},
        // boxes not solid: Af halved, rho 0.5
        {11, 0.004, 0.004, 1.12},
        // channels by Aw/Af: 1.5 gives (1.12 + 1.07)/2; 0.5 gives 1.19; 3 gives 1.07
        {8, 0.004, 0.006, 1.095}, {19, 0.008, 0.004, 1.19}, {19, 0.004, 0.012, 1.07},
        {12, 0.004, 0.004, 1.26}, {13, 0.004, 0.004, 1.26}, {16, 0.004, 0.004, 1.26},
        // unequal flanges: Af / 1.5 = 0.003, rho 0.75: (1.4 + 1.28)/2; rho 3: 1.18
        {18, 0.0045, 0.004, 1.34}, {18, 0.018, 0.004, 1.18},
        // outside 3..20
        {2, 0.004, 0.004, 1.0}, {21, 0.004, 0.004, 1.0}, {-1, 0.004, 0.004, 1.0},
    };
    // Between table rows the factor is linear in rho, and past the last row it stays level: family
    // 4 type sections give 1.04 at rho 2 and at rho 3 alike.
    for (const auto& c : cases) {
        EXPECT_NEAR(PlasticFactorC(Plastic(c.family, c.af, c.aw), 1).c, c.cx, 1e-12) << c.family << " " << c.af << " " << c.aw;
    }
}

// Axis 2. For boxes the factor now rises with rho, from 1.07 at 0.125 to 1.225 at 1.5, whereas
// about axis 1 it falls; swapping the two axes would therefore show up here.
TEST(PlasticFactorC, CyByFamilyRow)
{
    const struct {
        int family;
        double af, cy;
    } cases[] = {
        {3, 0.004, 1.47}, {4, 0.004, 1.47}, {18, 0.004, 1.47}, {20, 0.004, 1.47},
        {5, 0.004, 1.0}, {8, 0.004, 1.6}, {19, 0.004, 1.6},
        // boxes: Af halved; rho 0.5: 1.12, rho 1.5: (1.19 + 1.26)/2, rho 0.125: 1.07
        {11, 0.004, 1.12}, {14, 0.012, 1.225}, {15, 0.001, 1.07},
        {12, 0.004, 1.26}, {16, 0.004, 1.26}, {1, 0.004, 1.0},
    };
    // The web area keeps its default 0.004, so rho varies through Af alone.
    for (const auto& c : cases) {
        EXPECT_NEAR(PlasticFactorC(Plastic(c.family, c.af), 2).c, c.cy, 1e-12) << c.family;
    }
}

TEST(PlasticFactorC, SolidRectangleAndWorkingAreas)
{
    // h·b = 0.1 · 0.2 equals A = 0.02, which makes this box family a solid rectangle; its areas no
    // longer matter and c is the fixed 1.47.
    TableSection in = Plastic(14);
    in.h = 0.1;
    in.b = 0.2;
    in.area = 0.02;
    EXPECT_EQ(PlasticFactorC(in, 1).c, 1.47);
    // The result also reports the areas it worked with: family 18 divides Af by 1.5, 0.006 / 1.5 =
    // 0.004, and leaves the web as given.
    const PlasticFactorResult r = PlasticFactorC(Plastic(18, 0.006, 0.004), 1);
    EXPECT_DOUBLE_EQ(r.flangeArea, 0.004);
    EXPECT_EQ(r.webArea, 0.004);
}

// The moment sign counts only beyond a small tolerance: 1e-6 against the flange of a tee, or -1e-6
// about z in a channel, still gives 3, while a moment of 10 the same way gives 1.
TEST(PlasticExponentN, ByFamilyStressStateAndMomentSign)
{
    const struct {
        int family, shape, state, flangeFibre;
        double my, mz, area, n;
    } cases[] = {
        // tees in compression with My: 3 where My compresses the flange, on fibre 1 or 2
        {3, 6, 5, 1, 10, 0, 0.0098, 3.0}, {3, 6, 5, 1, -10, 0, 0.0098, 1.0},
        {3, 69, 5, 2, 10, 0, 0.0098, 1.0}, {3, 83, 5, 2, 1e-6, 0, 0.0098, 3.0},
        {3, 69, 5, 1, 10, 0, 0.0098, 3.0},
        {7, 26, 5, 1, 10, 0, 0.0098, 3.0}, {7, 26, 5, 2, 10, 0, 0.0098, 1.0},
        {6, 32, 5, 2, -10, 0, 0.0098, 3.0}, {20, 49, 5, 2, 10, 0, 0.0098, 1.0},
        {6, 32, 5, 1, -10, 0, 0.0098, 1.0}, {6, 32, 5, 1, 10, 0, 0.0098, 3.0},
        // a side not told reads as fibre 1
        {6, 32, 5, 0, 10, 0, 0.0098, 3.0},
        {3, 6, 6, 1, 10, 10, 0.0098, 1.5},
        {4, 10, 6, 0, 0, 10, 0.0098, 3.0}, {17, 47, 5, 0, 10, 0, 0.0098, 1.5},
        {8, 37, 6, 0, 0, -1e-6, 0.0098, 3.0}, {19, 50, 6, 0, 0, -10, 0.0098, 1.0}, {8, 37, 5, 0, 10, 0, 0.0098, 1.5},
        {9, 47, 6, 0, 0, 10, 0.0098, 1.5}, {13, 36, 5, 0, 10, 0, 0.0098, 1.5},
        // solid rectangle: h·b = A = 0.06
        {11, 31, 5, 0, 10, 0, 0.06, 2.0}, {15, 44, 5, 0, 10, 0, 0.0098, 1.5},
        {18, 48, 5, 0, 10, 0, 0.0098, 2.0}, {18, 48, 7, 0, 10, 10, 0.0098, 1.5},
        {5, 16, 5, 0, 10, 0, 0.0098, 1.0}, {1, 1, 5, 0, 10, 0, 0.0098, 1.0}, {21, 0, 5, 0, 10, 0, 0.0098, 1.0},
    };
    // h and b stay at the baseline, so only the row with area 0.06 is a solid rectangle.
    for (const auto& c : cases) {
        TableSection in = Plastic(c.family);
        in.shape = c.shape;
        in.stressState = c.state;
        in.flangeFibre = c.flangeFibre;
        in.my = c.my;
        in.mz = c.mz;
        in.area = c.area;
        // Exact comparison is right because n is picked from fixed values, not interpolated.
        EXPECT_EQ(PlasticExponentN(in), c.n)
            << c.family << " shape " << c.shape << " state " << c.state << " flange on " << c.flangeFibre;
    }
}

}  // namespace

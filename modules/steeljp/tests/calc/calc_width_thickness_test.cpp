// Width-thickness ratios and their limits. F = 235 N/mm²: k = sqrt(E / F) = 29.5354,
// 1.6 k = 47.2567, 2.4 k = 70.8850, 0.114 k² = 99.4468, 0.53 k = 15.6538, 0.44 k = 12.9956.
#include <gtest/gtest.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::CODE_Calc;
using steeljp::CODE_Result;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

CODE_Result CheckH400(SHORT shape, double N, double My, double Mz = 0.0)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = shape;
    a.Values({{0, N}, {2, My}, {3, Mz}});
    CODE_Calc calc(a);
    calc.CheckMember();
    return calc.Result();
}

// Web ends of the H-400 under My: (ez - tf - r) My / Iy = ±0.171 My / 2.35e-4.
TEST(WidthThickness, WebLimitOfGroup1)
{
    // My alone: one end compressed, one in tension.
    EXPECT_TRUE(Near(CheckH400(10, 0, 40e3).webRatioMax, 70.8850));
    // N = 200 kN and My = 1 kN·m: 23.9894 ± 0.727660 N/mm², both ends compressed.
    EXPECT_TRUE(Near(CheckH400(10, 200e3, 1e3).webRatioMax, 47.2567));
    // N alone: no moment, no web limit and no web check.
    const CODE_Result compressed = CheckH400(10, 200e3, 0);
    EXPECT_EQ(compressed.webRatioMax, 0.0);
    EXPECT_EQ(compressed.webCheck, 0.0);
    EXPECT_TRUE(Near(compressed.webRatio, 42.75));
    // Tension with a moment that leaves both ends in tension: no limit.
    EXPECT_EQ(CheckH400(10, -800e3, 1e3).webRatioMax, 0.0);
}

TEST(WidthThicknessRatios, OfTheH400)
{
    const CODE_Result r = CheckH400(10, 0, 40e3);
    EXPECT_TRUE(Near(r.webRatio1, 42.75));      // (0.4 - 0.026 - 0.032) / 0.008
    EXPECT_TRUE(Near(r.flangeRatio1, 7.69231)); // 0.1 / 0.013
    EXPECT_EQ(r.A, 8.337e-3);
    EXPECT_EQ(r.Iy, 2.35e-4);
    EXPECT_EQ(r.Iz, 1.74e-5);
}

TEST(WidthThickness, WebLimitOfGroup4IsThatOfATube)
{
    const CODE_Result r = CheckH400(36, 0, 40e3);
    EXPECT_TRUE(Near(r.webRatioMax, 99.4468));
    EXPECT_TRUE(Near(r.webRatio, 50.0));  // h / tw = 0.4 / 0.008
    EXPECT_EQ(r.flangeRatioMax, 0.0);     // group 4: no flange limit
}

TEST(WidthThickness, WebLimitOfGroup7WithACompressedEdge)
{
    EXPECT_TRUE(Near(CheckH400(26, 0, 40e3).webRatioMax, 15.6538));
}

// Groups 3 and 10: both corners of one side compressed give 1.6 k, otherwise 2.4 k.
TEST(WidthThickness, WebLimitOfGroup3FromItsCorners)
{
    EXPECT_TRUE(Near(CheckH400(31, 0, 40e3).webRatioMax, 47.2567));   // My: side 1 compressed at both corners
    // Mz alone with N: corners 11, 21 (fibre 1 of z) compressed, 12, 22 not: 2.4 k.
    // sigma_z = (0.1 - 0.008) · 40e3 / 1.74e-5 = 211.494 N/mm² against 23.9894 from N.
    EXPECT_TRUE(Near(CheckH400(31, 200e3, 0, -40e3).webRatioMax, 70.8850));
}

TEST(WidthThickness, NoCompressedCornerNoFlangeLimit)
{
    const CODE_Result r = CheckH400(10, -200e3, 0);
    EXPECT_EQ(r.compCorner, 0);
    EXPECT_EQ(r.flangeRatioMax, 0.0);
    EXPECT_EQ(r.flangeCheck, 0.0);
    EXPECT_EQ(r.flags & 0x8000, 0);
}

// Group 6: the flange ratio is the larger of both legs; h = 0.15: 0.15 / 0.007 = 21.4286.
TEST(WidthThickness, UnequalLegsTakeTheLongerLeg)
{
    FakeCheckAccessors a;
    steeljp::testing::SetAngle100(a);
    a.Section(2, 0.15);
    a.Value(0, 50e3);
    CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_TRUE(Near(calc.Result().flangeRatio, 21.4286));
    EXPECT_TRUE(Near(calc.Result().flangeCheck, 21.4286 / 12.9956));
}

// Shape 55 from its plates: flanges ((s33 - s28) · 0.5) / s29 = 0.145 / 0.012 = 12.0833 and
// ((s35 - s30) · 0.5) / s31 = 0.121 / 0.014 = 8.64286; webs ((s32 - s30) · 0.5) / s28 = 0.246 / 0.01
// = 24.6 and s34 / s30 = 0.36 / 0.008 = 45. The governing plates set tw = s30 and tf = s29.
TEST(WidthThickness, Shape55GoverningPlates)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 55;
    a.Sections({{28, 0.01}, {29, 0.012}, {30, 0.008}, {31, 0.014}, {32, 0.5}, {33, 0.3}, {34, 0.36}, {35, 0.25}});
    a.Value(2, 40e3);
    CODE_Calc calc(a);
    calc.CheckMember();
    const CODE_Result& r = calc.Result();
    EXPECT_TRUE(Near(r.flangeRatio1, 12.0833));
    EXPECT_TRUE(Near(r.flangeRatio2, 8.64286));
    EXPECT_TRUE(Near(r.webRatio1, 24.6));
    EXPECT_TRUE(Near(r.webRatio2, 45.0));
    EXPECT_TRUE(Near(r.webRatio, 45.0));
    EXPECT_TRUE(Near(r.flangeRatio, 12.0833));
    EXPECT_EQ(r.tw, 0.008);
    EXPECT_EQ(r.tf, 0.012);
    EXPECT_EQ(r.tMax, 0.014);
    // Shape 55: P11 = P22 = sigma N = 0 under My alone: 2.4 k.
    EXPECT_TRUE(Near(r.webRatioMax, 70.8850));
}

// The web ends of shape 55 lie at the section's tw, not at the governing web plate that the
// record shows: tw = 0.005, ey1 = 0.03, ey2 = 0.01, A = 8.337e-3, Iz = 1.74e-5, N = 10 kN,
// Mz = 20 kN·m: sigma N = 1.19947 N/mm², Mz / Iz = 1149.43 N/mm² per m, sigma z2 = 0.005 · 1149.43
// = 5.74713, so P11 = 1.19947 and P12 = 6.94660 are both compressed: 1.6 k. (With the plate
// s28 = 0.02 in its place, sigma z2 = -11.4943 and no side would be compressed: 2.4 k.) The 20 mm
// plate lowers F to 215 N/mm²: k = sqrt(205000 / 215) = 30.8786, 1.6 k = 49.4058.
TEST(WidthThickness, Shape55WebEndsUseTheSectionsWebThickness)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 55;
    // webs ((0.5 - 0.01) · 0.5) / 0.02 = 12.25 and 0.1 / 0.01 = 10: the first web governs.
    a.Sections({{10, 0.005}, {16, 0.03}, {17, 0.01}, {28, 0.02}, {29, 0.012}, {30, 0.01}, {31, 0.014}, {32, 0.5},
                {33, 0.3}, {34, 0.1}, {35, 0.25}});
    a.Values({{0, 10e3}, {3, 20e3}});
    CODE_Calc calc(a);
    calc.CheckMember();
    const CODE_Result& r = calc.Result();
    EXPECT_EQ(r.tw, 0.02);
    EXPECT_TRUE(Near(r.webRatio, 12.25));
    EXPECT_EQ(r.F, 215e6);
    EXPECT_TRUE(Near(r.webRatioMax, 49.4058));
}

// A plate without thickness has no ratio: the point cannot be checked.
TEST(WidthThickness, PlateWithoutThicknessIsNotCheckable)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 60;
    a.Section(11, 0.0);
    a.Value(0, 50e3);
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
    EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::PlateThickness);
}

}  // namespace

// A plate with thickness and no width would meet any limit with a ratio of 0: the flange of
// the H-400 without b (b/2 over tf), and its web when h leaves no depth (0.03 - 2·0.013 -
// 2·0.016 < 0).
TEST(WidthThickness, PlateWithoutWidthIsNotCheckable)
{
    const struct {
        const char* what;
        int id;
        double value;
    } cases[] = {{"no flange width", 5, 0.0}, {"flange width 1e-13", 5, 1e-13}, {"web of no depth", 2, 0.03}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.def.latBuckType = 0;
        a.Section(c.id, c.value);
        a.Value(0, 50e3);
        CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), -2);
        EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::PlateWidth);
    }
}

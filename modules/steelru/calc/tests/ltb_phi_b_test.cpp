// The lateral-torsional buckling factor phi_b of a point, worked by hand from SNiP annex 7*.
#include <gtest/gtest.h>

#include <string>

#include "modules/steelru/calc/ltb_input.h"
#include "modules/steelru/calc/stability_input.h"

namespace {

using namespace steelru;

// A rolled I-beam (group 1, family 4) 400 x 180, t 13.5, web 8.6; Iy 2.3e-4, Iz 1.2e-5, host
// It 4e-7; E 2.06e11, Ry 240 MPa; load at mid-span (code 1) below the upper flange, flange 1
// compressed and not braced; lef 6 m; My 1e5.
class LtbBeamTest : public ::testing::Test {
protected:
    LtbBeamTest()
    {
        in.lateralBuckling = true;
        in.my = 1e5;
        in.loadPosition = 1;
        in.loadLevel = 0;
        in.group = 1;
        in.family = 4;
        in.shape = 1;
        in.e = 2.06e11;
        in.ry = 2.4e8;
        in.rs = 1.392e8;
        in.ryOverE = 2.4e8 / 2.06e11;
        in.section.h = 0.4;
        in.section.webHeight = 0.3865;
        in.section.b = 0.18;
        in.section.b2 = 0.18;
        in.section.tw = 0.0086;
        in.section.tf = 0.0135;
        in.section.tf2 = 0.0135;
        in.section.d18 = 0.2;
        in.section.d19 = 0.2;
        in.section.hostTorsion = 4e-7;
        in.section.iy = 2.3e-4;
        in.section.iz = 1.2e-5;
        in.section.area = 0.0072;
        r.StressState = 1;
        r.CompressedFlange = 1;
        r.LoadedFlangeValue = 6.0;
    }

    // A tee (group 7, family 7) 200 deep: flange 200 x 16 at d18 0.05, web 10, its tip at d19 0.15;
    // Iy 1.2e-5, Iz 1.08e-5; lef 15.
    void SetTee()
    {
        in.group = 7;
        in.family = 7;
        in.section = {};
        in.section.h = 0.2;
        in.section.b = 0.2;
        in.section.tf = 0.016;
        in.section.tw = 0.01;
        in.section.d18 = 0.05;
        in.section.d19 = 0.15;
        in.section.iy = 1.2e-5;
        in.section.iz = 1.08e-5;
        in.section.area = 0.005;
        r.LoadedFlangeValue = 15.0;
    }

    LtbInput in;
    CODE_Result r;
};

TEST_F(LtbBeamTest, PhiBOfARolledBeamWithPsi)
{
    ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
    // family 4: It from the host, Iw = (0.4 - 0.0135)² · 1.2e-5 / 4
    EXPECT_DOUBLE_EQ(r.TorsionConstant, 4e-7);
    EXPECT_NEAR(r.WarpingConstant, 4.4814675e-7, 1e-15);
    // alpha = 1.54 · (4e-7 / 1.2e-5) · (6 / 0.4)² = 11.55
    EXPECT_NEAR(r.LtbValues[0], 11.55, 1e-12);
    // load at mid-span, not braced, level 0, alpha <= 40: psi = 1.75 + 0.09 · 11.55 = 2.7895
    EXPECT_NEAR(r.LtbValues[1], 2.7895, 1e-12);
    // phi1 = 2.7895 · (1.2e-5 / 2.3e-4) · (0.4 / 6)² · 2.06e11 / 2.4e8 = 0.555205 <= 0.85
    EXPECT_NEAR(r.LtbValues[2], 0.5552048, 1e-7);
    EXPECT_NEAR(r.LtbValues[4], 0.5552048, 1e-7);
    // braced psi' = 2.25 + 0.07 · 11.55 = 3.0585: phi_b = 0.608745
    EXPECT_NEAR(r.LtbValues[5], 0.6087449, 1e-7);
    EXPECT_EQ(r.Flags, 0);
}

TEST_F(LtbBeamTest, TheBeamInLateralTorsionalBuckling)
{
    ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
    r.Ry = 2.4e8;
    r.ModulusY = 1.15e-3;  // Iy / (h/2)
    StabilityInput s;
    s.my = in.my;
    s.lateralBuckling = true;
    const StabilityOutcome out = CheckMemberStability(s, r);
    ASSERT_EQ(out.fault, StabilityFault::kNone);
    // 1e5 / (0.555205 · 1.15e-3) / 2.4e8 = 0.652586
    EXPECT_NEAR(out.ratio, 0.6525859, 1e-6);
    EXPECT_EQ(r.StabilityIndex, 2);
}

TEST_F(LtbBeamTest, FlangeWidthRuleAroundItsLimit)
{
    // bc/tc = 13.3 is taken as 15; h' = 0.373, r = 0.18/0.373 = 0.482574, k = sqrt(Ry/E) = 0.034133:
    // limit = (0.41 + 0.048 + 0.482574 · (0.73 - 0.24)) / k = 20.34585
    const struct {
        double lefOverBc;
        bool needed;
    } cases[] = {{20.34, false}, {20.35, true}, {33.3, true}, {0.0, false}};
    for (const auto& c : cases) {
        CODE_Result fresh = r;
        fresh.LoadedFlangeValue = c.lefOverBc * 0.18;
        ASSERT_EQ(LtbFactorPhiB(in, fresh), LtbFault::kNone);
        const LONG bits = kFlagNoLateralBuckling | kFlagLtbNotNeeded;
        EXPECT_EQ(fresh.Flags, c.needed ? 0 : bits) << c.lefOverBc;
        if (!c.needed) {
            EXPECT_EQ(fresh.LtbValues[4], 1.0);
            EXPECT_EQ(fresh.TorsionConstant, 0.0);  // ended before the torsion constants
        }
    }
}

TEST_F(LtbBeamTest, TheRuleReadsTheCompressedFlange)
{
    // flange 2 of 120 x 13.5: r = 0.12/0.373, limit = (0.458 + 0.321716 · 0.49) / 0.034133 = 18.0367;
    // lef 3: 3/0.18 = 16.7 stays below flange 1's 20.35, 3/0.12 = 25 is above flange 2's limit
    in.section.b2 = 0.12;
    r.LoadedFlangeValue = 3.0;
    CODE_Result upper = r;
    ASSERT_EQ(LtbFactorPhiB(in, upper), LtbFault::kNone);
    EXPECT_NE(upper.Flags & kFlagLtbNotNeeded, 0);
    r.CompressedFlange = 2;
    ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
    EXPECT_EQ(r.Flags & kFlagLtbNotNeeded, 0);
}

TEST_F(LtbBeamTest, PlasticBendingLowersTheLimit)
{
    // tau = 0.6 Rs, c = 1.1: c1 = 1.05 · sqrt(0.64/0.748) · 1.1 = 1.068369, the limit times
    // 1 - 0.7 · 0.068369/0.1 = 0.521419: 10.6087. lef/bc = 15 lies between the two limits.
    r.LoadedFlangeValue = 15.0 * 0.18;
    r.Stresses[1] = 0.6 * in.rs;
    in.plasticC = 1.1;
    in.plasticAreas = {4.86e-3, 3.3239e-3};
    CODE_Result elastic = r;
    ASSERT_EQ(LtbFactorPhiB(in, elastic), LtbFault::kNone);
    EXPECT_NE(elastic.Flags & kFlagLtbNotNeeded, 0);
    EXPECT_EQ(elastic.TableArgs, (std::array<double, 2>{}));  // no lookup of c
    in.plasticAllowed = true;
    CODE_Result plastic = r;
    ASSERT_EQ(LtbFactorPhiB(in, plastic), LtbFault::kNone);
    EXPECT_EQ(plastic.Flags & kFlagLtbNotNeeded, 0);
    EXPECT_EQ(plastic.TableArgs, in.plasticAreas);  // the areas of the lookup of c
    // the plastic reserve counts in states 1 and 3 only
    plastic = r;
    plastic.StressState = 5;
    ASSERT_EQ(LtbFactorPhiB(in, plastic), LtbFault::kNone);
    EXPECT_NE(plastic.Flags & kFlagLtbNotNeeded, 0);
    EXPECT_EQ(plastic.TableArgs, (std::array<double, 2>{}));
    // and with a mean shear stress within 1e-6 < |tau| <= 0.9 Rs only: no c is looked up
    plastic = r;
    plastic.Stresses[1] = 0.95 * in.rs;
    ASSERT_EQ(LtbFactorPhiB(in, plastic), LtbFault::kNone);
    EXPECT_EQ(plastic.TableArgs, (std::array<double, 2>{}));
}

TEST_F(LtbBeamTest, WhenTheFactorIsNotComputed)
{
    const CODE_Result start = r;
    // no moment, no request, or the check already off: phi_b 1 and nothing else
    in.my = 1e-6;
    ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
    EXPECT_EQ(r.LtbValues, start.LtbValues);
    EXPECT_EQ(r.Flags, 0);
    in.my = 1e5;
    in.lateralBuckling = false;
    ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
    EXPECT_EQ(r.LtbValues, start.LtbValues);
    // a section without torsion constant: bit 0x2
    in.lateralBuckling = true;
    in.section.hostTorsion = 0.0;
    ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
    EXPECT_EQ(r.Flags, kFlagNoLateralBuckling);
    EXPECT_EQ(r.LtbValues[4], 1.0);
}

TEST_F(LtbBeamTest, SectionsWithoutAFactorAreNotChecked)
{
    // a box (group 2) has no phi_b: 1.0, bit 0x2, and element 5 follows element 4
    in.group = 2;
    ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
    EXPECT_EQ(r.Flags, kFlagNoLateralBuckling);
    EXPECT_EQ(r.LtbValues[4], 1.0);
    EXPECT_EQ(r.LtbValues[5], 1.0);
}

TEST_F(LtbBeamTest, AChannelWithoutLengthCannotBeEvaluated)
{
    // channels skip the flange-width rule; lef 0 leaves phi1 without its divisor
    in.group = 8;
    r.LoadedFlangeValue = 0.0;
    EXPECT_EQ(LtbFactorPhiB(in, r), LtbFault::kZeroDivisor);
}

// A tee (group 7, family 7) 200 deep: flange 200 x 16 at d18 0.05, web 10, its tip at d19 0.15;
// Iy 1.2e-5, Iz 1.08e-5; lef 15; load at mid-span, level 0; My 1e5 compresses the flange.
TEST_F(LtbBeamTest, TeeWithOneFlange)
{
    SetTee();
    ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
    // It = ((0.2 - 0.016) · 0.01³ + 0.2 · 0.016³) / 3 = 3.344e-7
    EXPECT_NEAR(r.TorsionConstant, 3.344e-7, 1e-15);
    // alpha = 1.54 · (3.344e-7 / 1.08e-5) · 75² = 268.2167; n = 1, bA/h = 1:
    // delta = 0.47 - 0.035 · 1.928 = 0.40252, P = 1 + 0.734 · 0.40252 = 1.295450 = B;
    // C = 0.0826 · 268.2167 = 22.15470, D = 3.265; psi = 3.265 · (1.29545 + sqrt(1.678191 + 22.15470)) = 20.16903
    EXPECT_NEAR(r.LtbValues[6], 1.2954497, 1e-7);
    EXPECT_NEAR(r.LtbValues[7], 22.154697, 1e-6);
    EXPECT_DOUBLE_EQ(r.LtbValues[8], 3.265);
    EXPECT_NEAR(r.LtbValues[1], 20.169026, 1e-6);
    // phi1 = (1.08e-5 / 1.2e-5) · 20.16903 · (2 · 0.2 · 0.042 / 225) · 858.333 = 1.163349,
    // phi2 with hB = 0.15: 4.154819 > 0.85; flange A compressed: phi_b = 0.21 · 1.163349 + 0.68
    EXPECT_NEAR(r.LtbValues[2], 1.1633494, 1e-6);
    EXPECT_NEAR(r.LtbValues[3], 4.1548194, 1e-6);
    EXPECT_NEAR(r.LtbValues[4], 0.9243034, 1e-7);
    EXPECT_EQ(r.LtbValues[5], r.LtbValues[4]);
}

// The tee above with its flange written twice (b2 = b, tf2 = tf, within 0.1 %), as a profile that
// writes every flange twice gives it, is the tee alone: phi2 of its stem's tip at hB = 0.15,
// 4.1548194. A plate 150 x 10 at the tip is one: hB = 0.15 - 0.01/2 = 0.145 and phi2 =
// 4.1548194 · 0.145 / 0.15 = 4.0163254 (lef/b2 = 100, beyond 25: not lowered).
TEST_F(LtbBeamTest, ATeesFlangeWrittenTwiceIsNoPlateAtItsStemsTip)
{
    const struct {
        const char* what;
        double b2, tf2, phi2;
    } cases[] = {{"alone", 0.0, 0.0, 4.1548194},
                 {"its flange twice", 0.2, 0.016, 4.1548194},
                 {"its flange twice, rounded", 0.2001, 0.016, 4.1548194},
                 {"a plate 150 x 10 at the tip", 0.15, 0.01, 4.0163254}};
    for (const auto& c : cases) {
        r = CODE_Result{};
        r.StressState = 1;
        r.CompressedFlange = 1;
        SetTee();
        in.section.b2 = c.b2;
        in.section.tf2 = c.tf2;
        ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone) << c.what;
        EXPECT_NEAR(r.LtbValues[2], 1.1633494, 1e-6) << c.what;
        EXPECT_NEAR(r.LtbValues[3], c.phi2, 1e-6) << c.what;
    }
}

// A welded crane girder 800 with unequal flanges (group 9, family 18, shape 48): flanges 500 x 30
// and 250 x 15, web 755 x 10; E 2.06e11, Ry 305 MPa; pure bending (t 5), the small flange
// compressed, written with either flange on fibre 1 (its moment turned with it). Worked by hand:
//   A = 26 300 mm², the large flange's fibre 238.536122 mm from the centroid, the small one's
//   561.463878 mm; Iy = 2 475 690 307 mm⁴, Iz = (30·500³ + 755·10³ + 15·250³)/12 = 332 094 167 mm⁴;
//   It = (755·10³ + 250·15³ + 500·30³)/3 = 5 032 916.7 mm⁴;
//   flange A, the more developed (the nearer fibre), is the large flange: alpha = 8 (lef·30/(770
//   ·500))² (1 + 0.5·770·10³/(500·30³)) = 4.9960083e-8 lef² (mm); n = 16/17, C on the line from
//   0.101·0.09·(mu + 9.87) at n = 0.9 to 0.0253 alpha at n = 1, B = -Delta = -0.3838838, D = 4.315,
//   phi2 = (Iz/Iy) psi 2h·553.964/lef² E/Ry, lef/bB beyond 25 (80, 48): phi_b = phi2 <= 0.85.
//   lef 20 m: alpha 19.984033, mu 65.880879, C 0.613231, psi 2.106750, phi2 0.4229478;
//   lef 12 m: alpha 7.194252, mu 23.717117, C 0.2545395, psi 1.079082, phi2 0.6017633.
TEST_F(LtbBeamTest, UnequalFlangesReadFlangeAWhicheverWayUp)
{
    constexpr double kNear = 0.238536121673;
    constexpr double kFar = 0.561463878327;
    const struct {
        const char* what;
        double b1, t1, b2, t2, d18, d19;
        short compressed;
    } layouts[] = {
        {"large flange on fibre 1", 0.5, 0.03, 0.25, 0.015, kNear, kFar, 2},
        {"large flange on fibre 2", 0.25, 0.015, 0.5, 0.03, kFar, kNear, 1},
    };
    const struct {
        double lef, alpha, c, psi, phiB;
    } lengths[] = {{20.0, 19.984033, 0.613231, 2.106750, 0.4229478}, {12.0, 7.194252, 0.2545395, 1.079082, 0.6017633}};
    for (const auto& w : layouts) {
        for (const auto& l : lengths) {
            SCOPED_TRACE(std::string(w.what) + ", lef " + std::to_string(l.lef));
            in.group = 9;
            in.family = 18;
            in.shape = 48;
            in.loadPosition = 5;
            in.my = w.compressed == 1 ? 5e5 : -5e5;
            in.ry = 3.05e8;
            in.ryOverE = 3.05e8 / 2.06e11;
            in.section = {};
            in.section.h = 0.8;
            in.section.webHeight = 0.755;
            in.section.tw = 0.01;
            in.section.b = w.b1;
            in.section.tf = w.t1;
            in.section.b2 = w.b2;
            in.section.tf2 = w.t2;
            in.section.d18 = w.d18;
            in.section.d19 = w.d19;
            in.section.iy = 2.475690307351e-3;
            in.section.iz = 3.320941666667e-4;
            in.section.area = 0.0263;
            r = {};
            r.StressState = 1;
            r.CompressedFlange = w.compressed;
            r.LoadedFlangeValue = l.lef;
            ASSERT_EQ(LtbFactorPhiB(in, r), LtbFault::kNone);
            EXPECT_EQ(r.Flags, 0);
            EXPECT_NEAR(r.TorsionConstant, 5.0329167e-6, 1e-13);
            EXPECT_NEAR(r.LtbValues[0], l.alpha, 5e-6);
            EXPECT_NEAR(r.LtbValues[6], -0.3838838, 1e-7);
            EXPECT_NEAR(r.LtbValues[7], l.c, 5e-7);
            EXPECT_NEAR(r.LtbValues[1], l.psi, 5e-7);
            EXPECT_NEAR(r.LtbValues[3], l.phiB, 1e-7);
            EXPECT_NEAR(r.LtbValues[4], l.phiB, 1e-7);
        }
    }
}

}  // namespace

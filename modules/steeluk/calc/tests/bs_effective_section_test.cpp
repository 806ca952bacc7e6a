// The effective section of slender BS sections worked by hand: a slender welded I in compression
// and in bending, the simple factors of angles and circular hollow sections, the slender sections
// no rule covers, and the plates whose effective section leaves nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "common/steelsect/force_patterns.h"
#include "common/steelsect/section_groups.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/calc/testing/bs_fake_accessors.h"

namespace {

using steeluk::BsForces;
using steeluk::BsPoint;
using steeluk::CODE_Result;
using steeluk::testing::BsFakeAccessors;
using steelsect::SectionData;

// Welded I (shape 47, family 17): B 0.4, T 0.012, h 1.0, tw 0.006, no root radius, py 275 (eps 1).
//   A = 2 * 0.4 * 0.012 + 0.976 * 0.006 = 0.015456 m^2;
//   Iy = 2 * 0.0048 * 0.494^2 + 2 * 0.4 * 0.012^3 / 12 + 0.006 * 0.976^3 / 12 = 2.807718e-3 m^4.
//   Flange (B - tw) / 2T = 16.42 > 13: slender; web (h - 2T) / tw = 162.7: slender in bending
//   (> 120) and under N 1 MN (r2 = 1e6 / (0.015456 * 275e6) = 0.2353, 120 / 1.4706 = 81.6).
SectionData WeldedI()
{
    SectionData s;
    s.b = 0.4;
    s.tf = 0.012;
    s.h = 1.0;
    s.tw = 0.006;
    s.A = 0.015456;
    s.Iy = 2.0 * 0.4 * 0.012 * 0.494 * 0.494 + 2.0 * 0.4 * 0.012 * 0.012 * 0.012 / 12.0 + 0.006 * 0.976 * 0.976 * 0.976 / 12.0;
    s.Iz = 2.0 * 0.012 * 0.4 * 0.4 * 0.4 / 12.0;
    s.d16 = s.d17 = 0.2;
    s.d18 = s.d19 = 0.5;
    return s;
}

class BsEffectiveSectionTest : public ::testing::Test {
protected:
    BsEffectiveSectionTest() : p(in, in.def, r) {}

    // Classifies the point, sets the gross properties as the driver does, then the effective
    // section.
    void Effective(SHORT shape, const SectionData& s, const BsForces& f)
    {
        r = CODE_Result{};
        p.reason = 0;
        p.shape = shape;
        p.sectionGroup = steelsect::SectionGroup(shape);
        p.sec = s;
        p.forces = f;
        r.SectionFamily = steelsect::MapShapeToFamily(shape);
        r.ForceCase = steelsect::MatchForcePattern(f.My, f.Mz, f.N);
        r.Py = 275e6;
        p.Epsilon = 1.0;
        steeluk::ClassifySection(p);
        ASSERT_EQ(p.reason, 0);
        ASSERT_EQ(r.SectionClass, 4);
        r.Aeff = s.A;
        r.Zy = 0.005615435776;  // Iy / 0.5
        r.ZeffY = r.Zy;
        r.ZeffZ = r.Zz = 1e-4;
        steeluk::SlenderEffectiveSection(p);
    }

    BsFakeAccessors in;
    CODE_Result r;
    BsPoint p;
};

// N 1 MN alone: each of the four flange tips loses (B - tw) / 2 - 13 T eps = 0.197 - 0.156 =
// 0.041; the web h - 2(T + r) - 40 tw eps = 1 - 0.024 - 0.24 = 0.736 at mid-depth.
//   Aeff = 0.015456 - 4 * 0.041 * 0.012 - 0.736 * 0.006 = 0.015456 - 0.001968 - 0.004416 = 0.009072.
//   The section stays symmetric: U = 0.007728 - 0.082 * 0.012 * 0.994 - 0.082 * 0.012 * 0.006
//   - 0.736 * 0.006 * 0.5 = 0.004536 = 0.5 Aeff, so eNy = 0 and the force case stays 4.
TEST_F(BsEffectiveSectionTest, SlenderWeldedIInCompression)
{
    p.webPlateDepth = 0.976;
    Effective(47, WeldedI(), {1e6, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.Aeff, 0.009072, 1e-12);
    EXPECT_EQ(r.ShiftY, 0.0);
    EXPECT_EQ(r.ShiftZ, 0.0);
    EXPECT_EQ(r.ForceCase, 4);
    EXPECT_EQ(r.ZeffY, r.Zy);
}

// My 500 kNm alone: the top flange's tips first (0.041 each, the bottom flange in tension keeps
// its own):
//   Aeff = 0.015456 - 0.082 * 0.012 = 0.014472; U = 0.007728 - 0.000984 * 0.994 = 0.006749904;
//   zb = U / Aeff = 0.466411, zt = 0.533589, eNy = -0.033589;
//   Ieff = 2.807718e-3 - 0.000984 * 0.494^2 - 0.012^3 * 0.082 / 12 - 0.033589^2 * 0.014472
//        = 2.551247e-3.
//   The web's edges then: f1 = 500e3 * 0.533589 / Ieff = 104.574 MPa, f2 = -500e3 * 0.466411 /
//   Ieff = -91.408 MPa, psi = -0.874103.
//   beff = 120 * 0.006 / ((1 + (104.574 - 91.408) / 275) (1 + 91.408 / 104.574)) = 0.72 /
//   (1.047877 * 1.874103) = 0.366631; over the plate depth e = 0.976 the web loses
//   dw = 0.976 - (0.874103 * 0.976 / 1.874103 + 0.366631) = 0.154151; the plate lies between
//   the flanges' faces, from T + (h - 2T - 0.976) / 2 = 0.012, so the hole is centred at
//   zw = 0.976 - 0.4 * 0.366631 - dw / 2 + 0.012 = 0.764272 above the bottom fibre.
//   With both: Aeff = 0.014472 - 0.154151 * 0.006 = 0.013547; zb = 0.446075;
//   Ieff = 2.461755e-3; ZeffY = Ieff / max(zb, 1 - zb) = 2.461755e-3 / 0.553925 = 4.444205e-3.
// My -500 kNm is the same girder the other way up: the bottom flange's tips, the hole 0.4 beff
// above the bottom flange's face, the same ZeffY.
TEST_F(BsEffectiveSectionTest, SlenderWeldedIInBending)
{
    p.webPlateDepth = 0.976;
    for (double My : {500e3, -500e3}) {
        Effective(47, WeldedI(), {0.0, My, 0.0, 0.0, 0.0});
        EXPECT_EQ(p.reason, 0) << My;
        EXPECT_NEAR(r.ZeffY, 4.444205e-3, 1e-9) << My;
        EXPECT_EQ(r.Aeff, 0.015456) << My;  // no axial force: the gross area
        EXPECT_EQ(r.ForceCase, 1) << My;
    }
}

// The welded I with unequal flanges (shape 48): the top flange B 0.4, the bottom B2 0.35, both
// 0.012 thick, h 1.0, tw 0.006. A = 0.0048 + 0.0042 + 0.005856 = 0.014856; from the bottom fibre
// d19 = (0.0048 * 0.994 + 0.0042 * 0.006 + 0.005856 * 0.5) / A = 0.0077244 / 0.014856 = 0.519952.
// Under N 1 MN both flanges are slender ((0.4 - 0.006) / 0.024 = 16.4 and 0.344 / 0.024 = 14.3
// above 13) and so is the web: the top tips lose 0.197 - 0.156 = 0.041, the bottom ones
// 0.172 - 0.156 = 0.016, the web 0.736 at mid-depth.
//   Aeff = 0.014856 - 0.082 * 0.012 - 0.032 * 0.012 - 0.736 * 0.006 = 0.009072;
//   U = 0.0077244 - 0.000984 * 0.994 - 0.000384 * 0.006 - 0.004416 * 0.5 = 0.004536;
//   eNy = U / Aeff - d19 = 0.5 - 0.519952 = -0.019952: N off the effective centroid bends the
//   section, and force case 4 becomes 5.
TEST_F(BsEffectiveSectionTest, UnequalFlangesShiftTheCentroid)
{
    SectionData s = WeldedI();
    s.b2 = 0.35;
    s.tf2 = 0.012;
    s.A = 0.014856;
    s.d19 = 0.0077244 / 0.014856;
    s.d18 = 1.0 - s.d19;
    s.Iy = 2.65e-3;
    p.webPlateDepth = 0.976;
    Effective(48, s, {1e6, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.Aeff, 0.009072, 1e-12);
    EXPECT_NEAR(r.ShiftY, 0.5 - 0.0077244 / 0.014856, 1e-12);
    EXPECT_NEAR(r.ShiftY, -0.019952, 1e-6);
    EXPECT_EQ(r.ForceCase, 5);
}

// A girder of unequal flanges (shape 48), h 1.0, a 400 x 20 flange on top, a 300 x 12 one below,
// a web of 0.968 x 0.006 between their faces (its plate depth), no root radius, py 275 (eps 1):
//   A = 0.008 + 0.0036 + 0.005808 = 0.017408; d19 = (0.008 * 0.99 + 0.0036 * 0.006 + 0.005808 *
//   0.496) / A = 0.621689, d18 = 0.378311; Iy = 2.995469e-3 (its plates about that axis).
//   Flanges (B - tw) / 2T = 9.85 and 12.25, not slender; the web 161.3 is, under N 1 MN.
// Under N alone no moment compresses either side: the web in uniform compression loses
// h - 2(T + r) - 40 tw eps of the flange on top, at mid-depth; N e_Ny then bends it (step B), its
// plate laid from the bottom fibre past the bottom flange and a weld as thick as the web (T2 + tw).
//   As built: dw = 1 - 0.04 - 0.24 = 0.72 at 0.5: Aeff = 0.013088, U = A d19 - 0.00432 * 0.5,
//   eNy = U / Aeff - d19 = 0.0401664. Step B: f1 = -N eNy / (Iy / d18) = -5.072788 MPa, f2 =
//   N eNy / (Iy / d19) = 8.336266 MPa, psi = -0.608520; beff = 0.72 / ((1 + 3.263478 / 275)
//   (1 + 5.072788 / 8.336266)) = 0.442367; dw = 0.968 - (0.608520 * 0.968 / 1.608520 + 0.442367) =
//   0.159429, at 0.4 beff + dw / 2 + 0.012 + 0.006 = 0.274661; Aeff,B = 0.016451, zb = 0.641867,
//   Ieff = 2.871546e-3, ZeffY = Ieff / zb = 4.473738e-3.
//   Turned over (the 300 x 12 flange on top, d18 0.621689): dw = 1 - 0.024 - 0.24 = 0.736 at 0.5,
//   Aeff = 0.012992, eNy = -0.0413624; f1 = 8.584483, f2 = -5.223833 MPa, beff = 0.442212, dw =
//   0.159583 at 0.968 - 0.4 beff - dw / 2 + 0.02 + 0.006 = 0.737324; zb = 0.357414, Ieff =
//   2.862842e-3, ZeffY = Ieff / (1 - zb) = 4.455191e-3.
// A moment below 1e-4 of the plastic moment (here of the fixture's Zy = 5.615436e-3 m³ at 275 MPa,
// its plastic modulus not set: 1544.245 kN m, noise below 154.42 N m) lays the web as N alone does:
// at My 154 N m step B gives f1 = -5.053338, f2 = 8.304303 MPa, beff = 0.442387, dw = 0.159409 at
// 0.274659, zb = 0.641865, Ieff = 2.871562e-3, ZeffY = 4.473779e-3 beside the area of N alone.
// Where a moment above it is there (My 200 N m) the web is read between both flanges, midway
// between their faces, one section either way up: dw = 1 - 0.032 - 0.24 = 0.728 at 0.012 + 0.968 /
// 2 = 0.496, Aeff = 0.01304, eNy = 0.0421021; step B: f1 = (My - N eNy) / (Iy / d18) = -5.291996,
// f2 = (N eNy - My) / (Iy / d19) = 8.696497 MPa, beff = 0.72 / ((1 + 3.404501 / 275) (1 + 5.291996
// / 8.696497)) = 0.442143, dw = 0.968 - (0.608520 * 0.968 / 1.608520 + 0.442143) = 0.159653 at
// 0.4 beff + dw / 2 + 0.012 = 0.268683, zb = 0.642245, Ieff = 2.867114e-3, ZeffY = 4.464203e-3.
TEST_F(BsEffectiveSectionTest, UnequalFlangesUnderAxialForceAloneAsLaidFromTheBottom)
{
    const struct {
        const char* what;
        bool turnedOver;
        double My, Aeff, eNy, ZeffY;
    } cases[] = {
        {"N alone, as built", false, 0.0, 0.013088, 0.0401664, 4.473738e-3},
        {"N alone, turned over", true, 0.0, 0.012992, -0.0413624, 4.455191e-3},
        {"My at the zero, as built", false, 1e-6, 0.013088, 0.0401664, 4.473738e-3},
        {"My 2e-6 of noise size, as built", false, 2e-6, 0.013088, 0.0401664, 4.473738e-3},
        {"My 2e-6 of noise size, turned over", true, -2e-6, 0.012992, -0.0413624, 4.455191e-3},
        {"My 154 N m of noise size, as built", false, 154.0, 0.013088, 0.0401664, 4.473779e-3},
        {"My 200 N m, as built", false, 200.0, 0.01304, 0.0421021, 4.464203e-3},
        {"My 200 N m, turned over", true, -200.0, 0.01304, -0.0421021, 4.464203e-3},
    };
    for (const auto& c : cases) {
        SectionData s = WeldedI();
        s.tf = c.turnedOver ? 0.012 : 0.02;
        s.tf2 = c.turnedOver ? 0.02 : 0.012;
        s.b = c.turnedOver ? 0.3 : 0.4;
        s.b2 = c.turnedOver ? 0.4 : 0.3;
        s.A = 0.017408;
        const double d19 = (0.008 * 0.99 + 0.0036 * 0.006 + 0.005808 * 0.496) / 0.017408;
        s.d19 = c.turnedOver ? 1.0 - d19 : d19;
        s.d18 = 1.0 - s.d19;
        s.Iy = 2.9954692106e-3;
        p.webPlateDepth = 0.968;
        Effective(48, s, {1e6, c.My, 0.0, 0.0, 0.0});
        EXPECT_EQ(p.reason, 0) << c.what;
        EXPECT_NEAR(r.Aeff, c.Aeff, 1e-9) << c.what;
        EXPECT_NEAR(r.ShiftY, c.eNy, 5e-8) << c.what;
        EXPECT_NEAR(r.ZeffY, c.ZeffY, 5e-10) << c.what;
        EXPECT_EQ(r.ForceCase, 5) << c.what;
    }
}

// Angles: R = max(b/T, h/t) = 24 under N: Aeff * min(1, 12 / 24) = A / 2. Circular hollow
// sections (shape 34): D/t 200 <= 240: Aeff * sqrt(80 / 200) = 0.632456 A, ZeffY * (140 / 200)^0.25
// = 0.914691 ZelY; D/t 250 > 240: flag 0x100 and no section to check on.
TEST_F(BsEffectiveSectionTest, SimpleRulesOfAnglesAndTubes)
{
    SectionData angle;
    angle.b = 24.0 / 64.0;
    angle.tf = 1.0 / 64.0;
    angle.h = 4.0 / 128.0;
    angle.tw = 1.0 / 128.0;
    angle.A = 0.01;
    angle.Iy = angle.Iz = 1e-5;
    angle.d16 = angle.d17 = angle.d18 = angle.d19 = 0.1;
    Effective(1, angle, {100e3, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_DOUBLE_EQ(r.Aeff, 0.005);

    SectionData tube;
    tube.h = tube.b = 200.0 / 256.0;
    tube.tw = tube.tf = 1.0 / 256.0;
    tube.A = 0.01;
    tube.Iy = tube.Iz = 1e-4;
    tube.d16 = tube.d17 = tube.d18 = tube.d19 = tube.h / 2.0;
    Effective(34, tube, {100e3, 100e3, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.Aeff, 0.01 * std::sqrt(0.4), 1e-15);
    EXPECT_NEAR(r.ZeffY, r.Zy * std::pow(0.7, 0.25), 1e-15);

    tube.h = tube.b = 250.0 / 256.0;
    Effective(34, tube, {100e3, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, steeluk::kReasonNoEffectiveSection);
    EXPECT_EQ(r.Flags & steeluk::kFlagSlenderFlangeRange, steeluk::kFlagSlenderFlangeRange);
}

// A slender shape no rule covers (shape 3) carries flag 0x200 and is not checked on its gross
// section; a slender tee has effective widths (B / 2T = 20: each tip loses 0.2 - 0.15 = 0.05,
// Aeff = 0.002 - 0.1 * 0.01 = 0.001); an I whose host area is smaller than what its slender plates
// lose has no section left.
TEST_F(BsEffectiveSectionTest, SlenderSectionsWithoutARuleAreNotCheckable)
{
    SectionData plate;
    plate.b = 0.2;
    plate.tf = 0.01;
    plate.h = 0.05;
    plate.tw = 0.01;
    plate.A = 0.002;
    plate.Iy = plate.Iz = 1e-6;
    plate.d16 = plate.d17 = plate.d18 = plate.d19 = 0.05;
    Effective(3, plate, {100e3, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, steeluk::kReasonNoEffectiveSection);
    EXPECT_EQ(r.Flags & steeluk::kFlagNoEffectiveSection, steeluk::kFlagNoEffectiveSection);

    SectionData tee = plate;
    tee.b = 0.4;  // B / 2T = 20
    tee.d18 = 0.01;
    tee.d19 = 0.04;
    Effective(26, tee, {100e3, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.Aeff, 0.001, 1e-12);

    SectionData madeUp = WeldedI();
    madeUp.A = 0.001;
    Effective(47, madeUp, {1e6, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, steeluk::kReasonInvalidSection);
}

// The slender welded I in bending with a web plate depth of 0 (the web would lose nothing) or a
// fibre distance of 0 (the edge stresses divide by it): not checkable, never the gross modulus.
TEST_F(BsEffectiveSectionTest, MadeUpPlatesOfTheEffectiveWidths)
{
    p.webPlateDepth = 0.0;
    Effective(47, WeldedI(), {0.0, 500e3, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, steeluk::kReasonInvalidSection);

    p.webPlateDepth = 0.976;
    SectionData noFibre = WeldedI();
    noFibre.d17 = 0.0;
    Effective(47, noFibre, {0.0, 0.0, -50e3, 0.0, 0.0});  // compresses side 16
    EXPECT_EQ(p.reason, steeluk::kReasonInvalidSection);
}

// A square box of side B and wall t, its area and second moment as the host gives them.
SectionData SquareBox(double B, double t, double A, double I)
{
    SectionData box;
    box.b = box.h = B;
    box.tf = box.tw = t;
    box.A = A;
    box.Iy = box.Iz = I;
    box.d16 = box.d17 = box.d18 = box.d19 = B / 2.0;
    return box;
}

// Boxes in compression, their flanges and webs slender, each web losing the same depth:
//   welded box (shape 42, family 14): B = h = 0.5, T = tw = 0.008, no root radius;
//   A = 2 * 0.5 * 0.008 + 2 * 0.484 * 0.008 = 0.015744; (B - 2tw) / T = 60.5 > 40; under N 3 MN
//   r2 = 3e6 / (0.015744 * 275e6) = 0.692904, the web limit 120 / (1 + 2 r2) = 50.30 < 60.5.
//   Each flange loses B - 2tw - 40 T eps = 0.5 - 0.016 - 0.32 = 0.164, each web h - 2T - 40 tw eps
//   = 0.164: Aeff = 0.015744 - 4 * 0.164 * 0.008 = 0.010496.
//   hot-finished RHS (shape 31, family 11): B = h = 0.3, t = 0.006, A 0.007056; (B - 3t) / t = 47
//   > 40; under N 1.6 MN r2 = 0.824592, the web limit 120 / 2.649184 = 45.30 < 47. Each flange and
//   each web loses 0.3 - 3 * 0.006 - 40 * 0.006 = 0.042: Aeff = 0.007056 - 4 * 0.042 * 0.006
//   = 0.006048.
// Both stay symmetric: eNy = 0 (for the welded box U = 0.003936 - 0.001312 * 0.496 - 0.001312 *
// 0.004 - 0.002624 * 0.25 = 0.002624 = 0.25 Aeff) and the force case stays 4.
TEST_F(BsEffectiveSectionTest, SlenderBoxesInCompression)
{
    struct Case {
        SHORT shape;
        double B;
        double t;
        double A;
        double Iy;
        double N;
        double Aeff;
    };
    const Case cases[] = {
        {42, 0.5, 0.008, 0.015744, 0.000635343872, 3e6, 0.010496},
        {31, 0.3, 0.006, 0.007056, 1.0e-4, 1.6e6, 0.006048},
    };
    for (const Case& c : cases) {
        Effective(c.shape, SquareBox(c.B, c.t, c.A, c.Iy), {c.N, 0.0, 0.0, 0.0, 0.0});
        EXPECT_EQ(p.reason, 0) << c.shape;
        EXPECT_EQ(r.FlangeClass, 4) << c.shape;
        EXPECT_EQ(r.WebClass, 4) << c.shape;
        EXPECT_NEAR(r.Aeff, c.Aeff, 1e-12) << c.shape;
        EXPECT_EQ(r.ShiftY, 0.0) << c.shape;
        EXPECT_EQ(r.ForceCase, 4) << c.shape;
    }
}

// The welded box under My 200 kNm alone: its compressed flange is slender (60.5 > 40), its webs
// not (60.5 < 80). The top flange loses a1 = 0.164:
//   Iy = 2 * 0.004 * 0.246^2 + 2 * 0.5 * 0.008^3 / 12 + 2 * 0.008 * 0.484^3 / 12 = 6.35343872e-4;
//   Aeff = 0.015744 - 0.164 * 0.008 = 0.014432; U = 0.015744 * 0.25 - 0.001312 * 0.496 = 0.003285248;
//   zb = U / Aeff = 0.227636, eNy = -0.022364;
//   Ieff = 6.35343872e-4 - 0.001312 * 0.246^2 - 0.008^3 * 0.164 / 12 - 0.022364^2 * 0.014432
//        = 5.487220e-4; ZeffY = Ieff / (0.5 - 0.227636) = 2.014667e-3.
TEST_F(BsEffectiveSectionTest, SlenderBoxFlangeInBending)
{
    const SectionData box = SquareBox(0.5, 0.008, 0.015744, 0.000635343872);
    p.webPlateDepth = 0.484;
    Effective(42, box, {0.0, 200e3, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_EQ(r.WebClass, 1);
    EXPECT_NEAR(r.ZeffY, 2.0146668e-3, 1e-9);
    EXPECT_EQ(r.Aeff, 0.015744);
}

// A rolled channel (shape 37): h 0.3, B 0.1, T = tw = 0.006, no root radius, the web on side 17.
//   A = 2 * 0.1 * 0.006 + 0.288 * 0.006 = 0.002928; from the web's back
//   d17 = (0.0012 * 0.05 + 0.001728 * 0.003) / A = 0.0222623, d16 = 0.0777377;
//   Iz = 2 (0.006 * 0.1^3 / 12 + 0.0006 * 0.0277377^2) + 0.288 * 0.006^3 / 12 + 0.001728 * 0.0192623^2
//      = 2.569591e-6; Iy = 3.7878336e-5.
//   B / T = 16.7 > 15 and (h - 2T) / tw = 48 > 40: flanges and web slender.
SectionData RolledChannel()
{
    SectionData s;
    s.h = 0.3;
    s.b = 0.1;
    s.tf = s.tw = 0.006;
    s.A = 0.002928;
    s.d17 = 0.000065184 / 0.002928;
    s.d16 = 0.1 - s.d17;
    s.d18 = s.d19 = 0.15;
    s.Iy = 3.7878336e-5;
    s.Iz = 2.5695905573770494e-6;
    return s;
}

// Under N 500 kN the tips lose B - 15 T eps = 0.01 each at yb = 0.095 from the web's back, the
// web h - 2T - 40 tw eps = 0.048 at tw / 2:
//   Aeff = 0.002928 - 2 * 0.01 * 0.006 - 0.048 * 0.006 = 0.00252;
//   eNz = (A d17 - 0.00012 * 0.095 - 0.000288 * 0.003) / Aeff - d17 = 0.00005292 / 0.00252
//   - 0.0222623 = 0.021 - 0.0222623 = -0.0012623 (towards the web): N off the effective centroid
//   bends the channel about z, and force case 4 becomes 6.
TEST_F(BsEffectiveSectionTest, SlenderChannelInCompression)
{
    p.webPlateDepth = 0.288;  // the shift's moment about z takes the web's rule too
    Effective(37, RolledChannel(), {500e3, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.Aeff, 0.00252, 1e-12);
    EXPECT_NEAR(r.ShiftZ, 0.021 - 0.000065184 / 0.002928, 1e-12);
    EXPECT_NEAR(r.ShiftZ, -0.0012623, 1e-7);
    EXPECT_EQ(r.ShiftY, 0.0);
    EXPECT_EQ(r.ForceCase, 6);
}

// Under Mz -2 kNm the tips (side 16) are compressed; the web on side 17 is in tension (its rule
// keeps 120 tw eps / 2 = 0.36 > 0.288 of it). The tips lose 0.01 at u = 0.095 - d17 = 0.0727377
// from the centroid:
//   Aeff = 0.002928 - 0.00012 = 0.002808; eNz = -0.00012 * 0.0727377 / 0.002808 = -0.0031084;
//   Ieff = Iz - 2 (0.00006 * 0.0727377^2 + 0.006 * 0.01^3 / 12) - 0.0031084^2 * 0.002808
//        = 1.906566e-6;
//   the tip fibre moves in by the tips: 0.0777377 - 0.01 + 0.0031084 = 0.0708462 (the web's back
//   0.0222623 - 0.0031084 = 0.0191538): ZeffZ = 1.906566e-6 / 0.0708462 = 2.691135e-5.
TEST_F(BsEffectiveSectionTest, SlenderChannelTipsInBendingAboutZ)
{
    p.webPlateDepth = 0.288;
    Effective(37, RolledChannel(), {0.0, 0.0, -2e3, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.ZeffZ, 2.6911349e-5, 1e-11);
}

// A rolled tee (shape 26), the flange on top: B 0.34, T 0.01, h 0.2, tw 0.01, no root radius.
//   A = 0.0034 + 0.0019 = 0.0053; d19 = (0.0034 * 0.195 + 0.0019 * 0.095) / A = 0.159151,
//   d18 = 0.040849; Iy = 0.34 * 0.01^3 / 12 + 0.0034 * 0.035849^2 + 0.01 * 0.19^3 / 12
//   + 0.0019 * 0.064151^2 = 1.793285e-5. B / 2T = 17 > 15 and h / tw = 20 > 18: both slender.
SectionData RolledTee()
{
    SectionData s;
    s.b = 0.34;
    s.tf = 0.01;
    s.h = 0.2;
    s.tw = 0.01;
    s.A = 0.0053;
    s.d19 = 0.0008435 / 0.0053;
    s.d18 = 0.2 - s.d19;
    s.d16 = s.d17 = 0.17;
    s.Iy = 1.793284591194969e-05;
    s.Iz = 3.276916666666667e-05;
    return s;
}

// Under N 500 kN each flange tip loses B / 2 - 15 T eps = 0.02, the stem h - T - 15 tw eps = 0.04
// at its tip (zw = 0.02):
//   Aeff = 0.0053 - 0.04 * 0.01 - 0.04 * 0.01 = 0.0045;
//   U = 0.0008435 - 0.0004 * 0.195 - 0.0004 * 0.02 = 0.0007575; U / Aeff = 0.168333;
//   eNy = 0.168333 - 0.159151 = 0.009182 (upwards): force case 4 becomes 5.
TEST_F(BsEffectiveSectionTest, SlenderTeeInCompression)
{
    Effective(26, RolledTee(), {500e3, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.Aeff, 0.0045, 1e-12);
    EXPECT_NEAR(r.ShiftY, 0.0007575 / 0.0045 - 0.0008435 / 0.0053, 1e-12);
    EXPECT_NEAR(r.ShiftY, 0.009182, 1e-6);
    EXPECT_EQ(r.ForceCase, 5);
}

// Under My -10 kNm the stem's tip is compressed and the flange in tension: the stem is compressed
// from the neutral axis to its tip, d19 = 0.159151 (within h - T = 0.19), and loses what lies
// beyond 15 tw eps of it: dw = 0.159151 - 0.15 = 0.009151, at its tip (zw = dw / 2). (Measured
// from the flange's face, h - T - d18 - 15 tw eps = -0.000849, it would lose nothing.)
//   Aeff = 0.0053 - 0.00009151 = 0.00520849; U = 0.0008435 - 0.00009151 * 0.0045755 = 0.00084308;
//   zb = 0.161867, eNy = 0.0027158;
//   Ieff = Iy - 0.00009151 * (0.159151 - 0.0045755)^2 - 0.01 * 0.009151^3 / 12 - 0.0027158^2 * Aeff
//        = 1.570730e-5;
//   the stem's fibre moves in by dw: 0.161867 - 0.009151 = 0.152716, the flange's 0.038133:
//   ZeffY = 1.570730e-5 / 0.152716 = 1.028532e-4.
TEST_F(BsEffectiveSectionTest, SlenderTeeStemTipInCompression)
{
    Effective(26, RolledTee(), {0.0, -10e3, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.ZeffY, 1.0285319e-4, 1e-10);
    EXPECT_EQ(r.ForceCase, 1);
}

// The square welded box turned by a quarter: under Mz 200 kNm alone its compressed web (side 17)
// is the slender plate (the classification names it the flange under Mz alone) and loses
// h - 2T - 40 tw eps = 0.164 beside side 17: eNz = 0.001312 * 0.246 / 0.014432 = 0.022364 away from
// it, and ZeffZ is the ZeffY of its flange under My, 2.014667e-3.
TEST_F(BsEffectiveSectionTest, SlenderBoxWebInBendingAboutZ)
{
    const SectionData box = SquareBox(0.5, 0.008, 0.015744, 0.000635343872);
    Effective(42, box, {0.0, 0.0, 200e3, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_EQ(r.ForceCase, 2);
    EXPECT_NEAR(r.ZeffZ, 2.0146668e-3, 1e-9);
}

// A wide welded box under Mz 300 kNm alone: B 1.0, h 0.3, T 0.008, tw 0.012. A = 0.016 + 0.006816
// = 0.022816; Iz = 2 * 0.008 / 12 + 2 (0.284 * 0.012^3 / 12 + 0.003408 * 0.494^2) = 2.996765e-3.
// Its flanges, (1.0 - 0.024) / 0.008 = 122 > 120, are slender under the stress gradient across
// them; its webs, 0.284 / 0.012 = 23.7, are not. The flanges' widths lost, read both ways:
//   across the gradient (psi = -1, fc = fo): beff = 120 * 0.008 / 2 = 0.48 of the plate width
//   0.976, dw = 0.976 - (0.488 + 0.48) = 0.008 at 0.4 * 0.48 + 0.004 + tw = 0.208 from side 17;
//   eNz = 2 * 0.000064 * 0.292 / 0.022688 = 0.0016474; Ieff = Iz - 2 (0.000064 * 0.292^2 + 0.008^4
//   / 12) - 0.0016474^2 * 0.022688 = 2.985788e-3; ZeffZ = Ieff / 0.5016474 = 5.951966e-3;
//   uniformly compressed: each flange B - 2tw - 40 T eps = 0.656 about its centre; Ieff = Iz - 2 *
//   0.008 * 0.656^3 / 12 = 2.620364e-3; ZeffZ = Ieff / 0.5 = 5.240728e-3.
// The smaller stands.
TEST_F(BsEffectiveSectionTest, SlenderBoxFlangesInBendingAboutZ)
{
    SectionData box;
    box.b = 1.0;
    box.h = 0.3;
    box.tf = 0.008;
    box.tw = 0.012;
    box.A = 0.022816;
    box.Iz = 0.002996764501333333;
    box.Iy = 0.0003869539413333333;
    box.d16 = box.d17 = 0.5;
    box.d18 = box.d19 = 0.15;
    p.flangePlateWidth = 0.976;
    Effective(42, box, {0.0, 0.0, 300e3, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_EQ(r.WebClass, 4);  // the flanges, as the classification names them under Mz alone
    EXPECT_EQ(r.FlangeClass, 1);
    EXPECT_NEAR(r.ZeffZ, 5.2407279e-3, 1e-9);

    p.flangePlateWidth = 0.0;  // the gradient's plate width: none given
    Effective(42, box, {0.0, 0.0, 300e3, 0.0, 0.0});
    EXPECT_EQ(p.reason, steeluk::kReasonInvalidSection);
}

// Two rolled Is side by side (shape 16, family 5): B 0.8 over both, T 0.01, h 0.4, tw 0.008.
// A = 0.016 + 2 * 0.38 * 0.008 = 0.02208; Iz = 2 * 0.01 * 0.8^3 / 12 + 2 (0.38 * 0.008^3 / 12
// + 0.00304 * 0.2^2) = 1.096566e-3. Each flange outstand (B / 4) / T = 20 > 15; the webs
// 0.38 / 0.008 = 47.5 are not slender (under N 3 MN r2 = 0.494071 and 120 / 1.988142 = 60.4).
//   Under N 3 MN every I's tips lose 2 (B / 4 - 15 T eps) = 0.1 per side and flange:
//   Aeff = 0.02208 - 4 * 0.1 * 0.01 = 0.01808, and the section stays symmetric.
//   Under Mz 100 kNm (side 17 compressed) each flange's I on side 17 loses 0.05 at its outer tip
//   (u = -0.375) and 0.05 beside the centre line (u = -0.025): Aeff = 0.02008;
//   eNz = 0.001 * 0.4 / 0.02008 = 0.0199203; Ieff = Iz - 2 (0.0005 (0.375^2 + 0.025^2)
//   + 2 * 0.01 * 0.05^3 / 12) - 0.0199203^2 * 0.02008 = 9.469310e-4; the fibres 0.4 - 0.0199203
//   = 0.3800797 and 0.35 + 0.0199203: ZeffZ = Ieff / 0.3800797 = 2.491401e-3.
TEST_F(BsEffectiveSectionTest, TwoSlenderIsSideBySide)
{
    SectionData twoIs;
    twoIs.b = 0.8;
    twoIs.tf = 0.01;
    twoIs.h = 0.4;
    twoIs.tw = 0.008;
    twoIs.A = 0.02208;
    twoIs.Iz = 0.0010965657600000003;
    twoIs.Iy = 0.000681696;
    twoIs.d16 = twoIs.d17 = 0.4;
    twoIs.d18 = twoIs.d19 = 0.2;
    Effective(16, twoIs, {3e6, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_EQ(r.WebClass, 3);
    EXPECT_NEAR(r.Aeff, 0.01808, 1e-12);
    EXPECT_EQ(r.ShiftY, 0.0);
    EXPECT_EQ(r.ShiftZ, 0.0);

    Effective(16, twoIs, {0.0, 0.0, 100e3, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.ZeffZ, 2.4914012e-3, 1e-9);
}

// Two of the rolled channels back to back (shape 39, family 9) under N 1 MN: each of the four
// tips loses B / 2 - 15 T eps = 0.1 - 0.09 = 0.01, each web 0.048: Aeff = 0.005856 - 4 * 0.01 *
// 0.006 - 2 * 0.048 * 0.006 = 0.00504, twice the single channel's, with no shift.
TEST_F(BsEffectiveSectionTest, SlenderChannelsBackToBack)
{
    SectionData pair = RolledChannel();
    pair.b = 0.2;
    pair.A = 2.0 * 0.002928;
    pair.d16 = pair.d17 = 0.1;
    pair.Iy = 2.0 * 3.7878336e-5;
    pair.Iz = 1e-5;
    Effective(39, pair, {1e6, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(p.reason, 0);
    EXPECT_NEAR(r.Aeff, 0.00504, 1e-12);
    EXPECT_EQ(r.ShiftY, 0.0);
    EXPECT_EQ(r.ShiftZ, 0.0);
    EXPECT_EQ(r.ForceCase, 4);
}

}  // namespace

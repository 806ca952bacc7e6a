// The section resistances and the section-strength ratios: the plastic capacity with its 1.2 cap
// and its reduction for high shear, the net shear area, shear buckling of a slender web, the
// corner rule, and the points whose data make a resistance or a ratio meaningless.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "modules/steeluk/calc/bs_corner_rule.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/calc/tests/bs_step_point.h"

namespace {

using steeluk::BsPoint;
using steeluk::testing::BsStepPoint;

constexpr double kNaNResistance = std::numeric_limits<double>::quiet_NaN();

// A rolled I beam (shape 20, family 4, class 1): h 453.4 mm, tw 8.5 mm, Iy 29380 cm4, fibres at
// 226.7 mm, Sy 1471 cm3, py 275 N/mm2.
// AvZ = h tw = 3853.9 mm2, PvZ = 0.6 x 275 x 3853.9 = 635893.5 N;
// SvZ = tw h^2 / 4 = 8.5 x 453.4^2 / 4 = 436839.6 mm3;
// Me = 275 x 2.938e8 / 226.7 = 356396 Nm, 1.2 Me = 427675.6 Nm; py Sy = 404525 Nm.
constexpr double kPvZBeam = 0.6 * 275e6 * 0.4534 * 0.0085;

void SetUpShearBeam(BsStepPoint& s)
{
    auto& in = s.in;
    in.shape = 20;
    in.Sections({{2, 0.4534}, {4, 0.4072}, {5, 0.1899}, {10, 0.0085}, {11, 0.0127}, {16, 0.095}, {17, 0.095},
                 {18, 0.2267}, {19, 0.2267}, {21, 2.938e-4}, {22, 1.452e-5}, {23, 8.55e-3}});
    in.Values({{1, 300e3}});
    in.memberLength = 6.0;
    steeluk::CODE_Result& r = s.r;
    r.SectionFamily = 4;
    r.SectionClass = 1;
    r.ForceCase = 1;
    r.Py = 275e6;
    r.Zy = 1296e-6;
    r.Sy = 1471e-6;
    r.Zz = 152.9e-6;
    r.Sz = 236e-6;
}

// The resistances and then the ratio, as the driver runs them.
double ResistAndRatio(BsPoint& p)
{
    steeluk::SectionResistances(p);
    return steeluk::SectionStrengthRatio(p);
}

// Plastic capacity by Fvz: up to 0.6 PvZ none; above it py (Sy - SvZ rho).
// 0.6 PvZ (1 + 1e-9): rho = (1.2 - 1)^2 = 0.04, Mc = 275e6 (1471e-6 - 17.4736e-6) = 399719.8 Nm.
// 0.8 PvZ: rho = 0.36, Mc = 275e6 (1471e-6 - 157.2622e-6) = 361277.9 Nm.
// Fvz = PvZ: rho = 1, Mc = 275e6 (1471e-6 - 436.8396e-6) = 284394.1 Nm.
// Sy 1700 cm3 without shear: 467500 Nm, capped to 1.2 Me = 427675.6 Nm.
TEST(BsSectionResistances, PlasticCapacityWithHighShearAndTheCap)
{
    struct Case {
        const char* name;
        double fvz, sy, mc;
    };
    const Case cases[] = {
        {"no shear", 0.0, 1471e-6, 404525.0},
        {"0.6 PvZ is not high shear", 0.6 * kPvZBeam * (1.0 - 1e-9), 1471e-6, 404525.0},
        {"just above 0.6 PvZ", 0.6 * kPvZBeam * (1.0 + 1e-9), 1471e-6, 399719.8},
        {"0.8 PvZ", 0.8 * kPvZBeam, 1471e-6, 361277.9},
        {"PvZ", kPvZBeam, 1471e-6, 284394.1},
        {"1.2 cap", 0.0, 1700e-6, 427675.6},
    };
    for (const Case& c : cases) {
        BsStepPoint s;
        SetUpShearBeam(s);
        s.in.Value(4, c.fvz);
        s.r.Sy = c.sy;
        BsPoint p = s.Point();
        steeluk::SectionResistances(p);
        ASSERT_FALSE(p.Refused()) << c.name;
        EXPECT_NEAR(s.r.PvZ, 635893.5, 0.1) << c.name;
        EXPECT_NEAR(s.r.PyZy1, 356396.0, 1.0) << c.name;
        EXPECT_NEAR(s.r.McY1, c.mc, 0.5) << c.name;
        EXPECT_NEAR(s.r.McY2, c.mc, 0.5) << c.name;
    }
}

// My 300 kNm with Fvz 0.8 PvZ: UfsMy = 300000 / 361277.9 = 0.83039 (every corner of the I is
// My / Mc), UfsVz = 0.8; the strength ratio governs (index 3), the shear ratio is index 2.
TEST(BsSectionStrengthRatio, BeamInBendingWithHighShear)
{
    BsStepPoint s;
    SetUpShearBeam(s);
    s.in.Value(4, 0.8 * kPvZBeam);
    BsPoint p = s.Point();
    const double ufs = ResistAndRatio(p);
    ASSERT_FALSE(p.Refused());
    EXPECT_NEAR(s.r.UfsMy, 0.83039, 1e-5);
    EXPECT_NEAR(s.r.UfsVz, 0.8, 1e-12);
    EXPECT_EQ(s.r.UfsVy, 0.0);
    EXPECT_NEAR(ufs, 0.83039, 1e-5);
    EXPECT_EQ(s.r.GoverningUFS, 3);
    EXPECT_EQ(s.r.GoverningShear, 2);
}

// An RHS (shape 31, family 11) 200 x 100, A 4500 mm2, class 1, py 275 N/mm2.
// AvZ = A h / (B + h) = 3000 mm2, AvY = 1500 mm2; PvY = 0.6 x 275 x 1500 = 247500 N.
// Iy 2500 cm4 at 100 mm: 1.2 Me = 82500 Nm, py Sy (290 cm3) = 79750 Nm;
// Iz 850 cm4 at 50 mm: 1.2 Me = 56100 Nm, py Sz (195 cm3) = 53625 Nm; Pc = 275 x 4500 = 1237500 N.
void SetUpRhsBox(BsStepPoint& s)
{
    auto& in = s.in;
    in.shape = 31;
    in.Sections({{2, 0.2}, {5, 0.1}, {10, 0.008}, {11, 0.008}, {16, 0.05}, {17, 0.05}, {18, 0.1}, {19, 0.1},
                 {21, 2.5e-5}, {22, 8.5e-6}, {23, 4.5e-3}});
    steeluk::CODE_Result& r = s.r;
    r.SectionFamily = 11;
    r.SectionClass = 1;
    r.Py = 275e6;
    r.Zy = 2.5e-4;
    r.Sy = 2.9e-4;
    r.Zz = 1.7e-4;
    r.Sz = 1.95e-4;
}

// N 500 kN (compression), My 50 kNm, Mz 20 kNm, Fvy 100 kN: n = 0.404040, y = 0.626959,
// z = 0.372960 (sum 1.403960); corners |n + y - z| = 0.658039, n + y + z, |n - y + z| = 0.150041,
// |n - y - z| = 0.595879: UfsNMyMz = 1.403960 (index 8); UfsVy = 100000 / 247500 = 0.404040.
TEST(BsSectionStrengthRatio, RhsUnderCompressionAndBiaxialBending)
{
    BsStepPoint s;
    SetUpRhsBox(s);
    s.r.ForceCase = 7;
    s.in.Values({{0, 500e3}, {1, 50e3}, {2, 20e3}, {3, 100e3}});
    BsPoint p = s.Point();
    const double ufs = ResistAndRatio(p);
    ASSERT_FALSE(p.Refused());
    EXPECT_NEAR(s.r.AvZ, 3e-3, 1e-12);
    EXPECT_NEAR(s.r.Pc, 1237500.0, 1e-6);
    EXPECT_NEAR(s.r.McY1, 79750.0, 1e-6);
    EXPECT_NEAR(s.r.McZ1, 53625.0, 1e-6);
    EXPECT_NEAR(s.r.UfsNMyMz, 1.403960, 1e-6);
    EXPECT_NEAR(s.r.UfsVy, 0.404040, 1e-6);
    EXPECT_NEAR(ufs, 1.403960, 1e-6);
    EXPECT_EQ(s.r.GoverningUFS, 8);
    EXPECT_EQ(s.r.GoverningShear, 1);
}

// Pure tension N -300 kN with Anetto 0.8: Pt = 275 x 4500 x 0.8 = 990000 N, UfsNt = 0.303030;
// its shear is checked as in every other case: Fvy 50 kN on PvY 247500 N = 0.202020, Fvz 200 kN
// on PvZ = 0.6 x 275 x 3000 = 495000 N: 0.404040, the governing shear ratio (index 2).
TEST(BsSectionStrengthRatio, PureTensionOnTheNetAreaWithItsShear)
{
    BsStepPoint s;
    SetUpRhsBox(s);
    s.r.ForceCase = 0;
    s.in.def.Anetto = 0.8;
    s.in.Values({{0, -300e3}, {3, 50e3}, {4, 200e3}});
    BsPoint p = s.Point();
    const double ufs = ResistAndRatio(p);
    ASSERT_FALSE(p.Refused());
    EXPECT_NEAR(s.r.Pt, 990000.0, 1e-6);
    EXPECT_NEAR(s.r.UfsNt, 0.303030, 1e-6);
    EXPECT_NEAR(s.r.UfsVy, 0.202020, 1e-6);
    EXPECT_NEAR(s.r.UfsVz, 0.404040, 1e-6);
    EXPECT_NEAR(ufs, 0.404040, 1e-6);
    EXPECT_EQ(s.r.GoverningUFS, 1);
    EXPECT_EQ(s.r.GoverningShear, 2);
}

// RHS with A 1500 mm2: AvZ = 1000 mm2, py 275 (Ke 1.2). Avnetto 0.8: 800 mm2 is not below
// 0.85 x 1000 / 1.2 = 708 mm2, PvZ = 0.6 x 275 x 1000 = 165000 N; Avnetto 0.5: PvZ =
// 0.7 x 1.2 x 275 x 500 = 115500 N.
TEST(BsSectionResistances, NetShearArea)
{
    const double avnetto[] = {1.0, 0.8, 0.5};
    const double pvz[] = {165000.0, 165000.0, 115500.0};
    for (int i = 0; i < 3; ++i) {
        BsStepPoint s;
        SetUpRhsBox(s);
        s.r.ForceCase = 8;
        s.in.Section(23, 1.5e-3);
        s.in.def.Avnetto = avnetto[i];
        BsPoint p = s.Point();
        steeluk::SectionResistances(p);
        ASSERT_FALSE(p.Refused());
        EXPECT_NEAR(s.r.PvZ, pvz[i], 1e-6) << avnetto[i];
    }
}

// A welded I (shape 30, family 10, class 3) with a slender web: h 800, B 300, T 20, tw 8 mm,
// d = WebRatio tw = 100 x 8 = 800 mm, AvZ = h tw = 6400 mm2; Iy 1.6e-3 m4 at 400 mm, so
// Me = 275e6 x 4e-3 = 1100 kNm; Fvz 500 kN, no force case but shear.
void SetUpWeldedWeb(BsStepPoint& s, SHORT flangeClass)
{
    s.in.shape = 30;
    s.in.Sections({{2, 0.8}, {5, 0.3}, {10, 0.008}, {11, 0.02}, {16, 0.15}, {17, 0.15}, {18, 0.4}, {19, 0.4},
                   {21, 1.6e-3}, {22, 9e-5}, {23, 1.84e-2}});
    s.in.memberLength = 8.0;
    s.in.Value(4, 500e3);
    steeluk::CODE_Result& r = s.r;
    r.SectionFamily = 10;
    r.SectionClass = 3;
    r.FlangeClass = flangeClass;
    r.WebShearClass = 4;
    r.WebRatio = 100.0;
    r.ForceCase = 8;
    r.Py = 275e6;
    r.Zy = 4e-3;
}

// Unstiffened (panel = member): alpha = 1e6 / d, so qe = (1000 / 100)^2 x 1e6 = 1e8 Pa;
// lambdaw = sqrt(0.6 x 275e6 / 1e8) = 1.284523 > 1.25: qcr = 148.5e6 / 1.284523 = 115.6071e6 Pa,
// Vb = 115.6071e6 x 6400e-6 = 739885 N. Fvz 500 kN > 0.6 Vb: McY1 = py Zf with the flanges
// 300 x 20 at 400 mm: Zf = 2 (300 x 20 x 390^2 + 300 x 20^3 / 12) / 400 = 4564000 mm3.
// A slender flange keeps Me (1100 kNm) and sets the flag of the web instead.
// A panel of 800 mm (alpha 1): qe = 100 x (0.75 + 1) x 1e6 = 1.75e8 Pa, lambdaw = 0.971008:
// qcr = 165e6 (13.48 - 5.437645) / 9 = 147.4432e6 Pa, Vb = 943636 N; 500 kN is not above 0.6 Vb.
TEST(BsSectionResistances, ShearBucklingOfASlenderWeldedWeb)
{
    struct Case {
        const char* name;
        SHORT flangeClass;
        std::optional<double> panel;
        double vb, mcY1;
        bool flag;
    };
    const Case cases[] = {
        {"unstiffened", 3, std::nullopt, 115.6071e6 * 6.4e-3, 275e6 * 4.564e-3, false},
        {"unstiffened, slender flange", 4, std::nullopt, 115.6071e6 * 6.4e-3, 1.1e6, true},
        {"panel 800 mm", 3, 0.8, 147.4432e6 * 6.4e-3, 1.1e6, false},
    };
    for (const Case& c : cases) {
        BsStepPoint s;
        SetUpWeldedWeb(s, c.flangeClass);
        s.in.segmentLength = c.panel;
        BsPoint p = s.Point();
        const double ufs = ResistAndRatio(p);
        ASSERT_FALSE(p.Refused()) << c.name;
        EXPECT_NEAR(s.r.Vb, c.vb, 10.0) << c.name;
        EXPECT_NEAR(s.r.McY1, c.mcY1, 1.0) << c.name;
        EXPECT_NEAR(s.r.UfsVz, 500e3 / c.vb, 1e-5) << c.name;
        EXPECT_NEAR(ufs, 500e3 / c.vb, 1e-5) << c.name;
        EXPECT_EQ((s.r.Flags & steeluk::kFlagSlenderWebShear) != 0, c.flag) << c.name;
    }
}

// Corners with n = 0.2, y1 = 0.3, y2 = 0.6, z1 = 0.1, z2 = 0.5 (N 20, My 30, Mz 10 on P 100,
// CapY 100/50, CapZ 100/20): c1 = 0.4, c2 = 1.0, c3 = |0.2 - 0.6 + 0.5| = 0.1, c4 = 0.5.
// Any shape: the second wins, CapZ1 takes CapZ2. A tee's stem tip on top: |n + y1| = 0.5, 0, c3,
// c4: the fourth (0.5) is not strictly larger than the first, so the first wins; at the bottom:
// c1, c2, 0, |n - y2| = 0.4: the second. Shape 5: |n + y1| = 0.5, |n + z2| = 0.7, |n - y2| = 0.4,
// |n - z1| = 0.1: 0.7. Shape 1: first 0: 1.0 still.
TEST(BsCornerRule, CandidatesByShapeAndStemAndTheCapacitiesLeft)
{
    using steeluk::StemTip;
    struct Case {
        SHORT shape;
        StemTip stem;
        double ratio, capY1, capZ1;
    };
    const Case cases[] = {
        {20, StemTip::None, 1.0, 100.0, 20.0},
        {32, StemTip::Top, 0.5, 100.0, 100.0},
        {26, StemTip::Bottom, 1.0, 100.0, 20.0},
        {5, StemTip::None, 0.7, 100.0, 20.0},
        {1, StemTip::None, 1.0, 100.0, 20.0},
    };
    for (const Case& c : cases) {
        double y1 = 100.0, y2 = 50.0, z1 = 100.0, z2 = 20.0;
        const auto ratio = steeluk::CornerRatio(c.shape, c.stem, {20.0, 30.0, 10.0}, {100.0, y1, y2, z1, z2});
        ASSERT_TRUE(ratio.has_value()) << c.shape;
        EXPECT_NEAR(*ratio, c.ratio, 1e-12) << c.shape;
        EXPECT_EQ(y1, c.capY1) << c.shape;
        EXPECT_EQ(z1, c.capZ1) << c.shape;
    }
    // A bottom corner: n 0.2, My -30 (y1 -0.3, y2 -0.6), Mz 10: c1 0.2 - 0.3 - 0.1 = 0.2,
    // c2 |0.2 - 0.3 + 0.5| = 0.4, c3 0.2 + 0.6 + 0.5 = 1.3, c4 0.2 + 0.6 - 0.1 = 0.7: both overwritten.
    double y1 = 100.0, y2 = 50.0, z1 = 100.0, z2 = 20.0;
    constexpr auto kNoStem = steeluk::StemTip::None;
    const auto third = steeluk::CornerRatio(20, kNoStem, {20.0, -30.0, 10.0}, {100.0, y1, y2, z1, z2});
    ASSERT_TRUE(third.has_value());
    EXPECT_NEAR(*third, 1.3, 1e-12);
    EXPECT_EQ(y1, 50.0);
    EXPECT_EQ(z1, 20.0);
    // A moment on a capacity of 0 has no ratio; no moment on it counts 0.
    double none = 0.0;
    EXPECT_FALSE(steeluk::CornerRatio(20, kNoStem, {0.0, 30.0, 0.0}, {100.0, y1, none, z1, z2}).has_value());
    EXPECT_TRUE(steeluk::CornerRatio(20, kNoStem, {20.0, 0.0, 0.0}, {100.0, y1, none, z1, z2}).has_value());
}

// The stem's tip of a tee (families 6, 7, 20) or of a pair of angles laid as one (family 3) lies
// opposite the nearer fibre, the flange's, whichever index names it; fibres alike leave it to the
// index: tees 32, 33 and pairs 82, 83 stand on their flange. A tee of a 220 x 19 flange and a
// 281 x 12 stem hangs with its flange's fibre 76.48 mm from the centroid, its tip 223.52 mm.
TEST(BsCornerRule, StemTipOppositeTheNearerFibre)
{
    using steeluk::StemTip;
    const struct {
        const char* what;
        SHORT shape, family;
        double d18, d19;
        StemTip tip;
    } cases[] = {
        {"tee 26 hanging", 26, 7, 0.0764756, 0.2235244, StemTip::Bottom},
        {"tee 26 standing", 26, 7, 0.2235244, 0.0764756, StemTip::Top},
        {"tee 32 hanging", 32, 6, 0.0764756, 0.2235244, StemTip::Bottom},
        {"tee 32 standing", 32, 6, 0.2235244, 0.0764756, StemTip::Top},
        {"tee 49 standing", 49, 20, 0.2235244, 0.0764756, StemTip::Top},
        {"tee 26, fibres alike", 26, 7, 0.15, 0.15, StemTip::Bottom},
        {"tee 32, fibres alike", 32, 6, 0.15, 0.15, StemTip::Top},
        {"pair 6 standing", 6, 3, 0.0718, 0.0282, StemTip::Top},
        {"pair 82 hanging", 82, 3, 0.0282, 0.0718, StemTip::Bottom},
        {"pair 6, fibres alike", 6, 3, 0.05, 0.05, StemTip::Bottom},
        {"pair 82, fibres alike", 82, 3, 0.05, 0.05, StemTip::Top},
        {"I section", 10, 4, 0.0764756, 0.2235244, StemTip::None},
    };
    for (const auto& c : cases) {
        const steelsect::SectionData s{.d18 = c.d18, .d19 = c.d19};
        EXPECT_EQ(steeluk::StemTipOf(c.shape, c.family, s), c.tip) << c.what;
    }
}

// Made-up data refuse the point; never a smaller ratio.
TEST(BsSectionStrengthRatio, MadeUpDataMakeThePointNotCheckable)
{
    struct Case {
        const char* name;
        void (*set)(BsStepPoint&);
        LONG reason;
    };
    const Case cases[] = {
        {"Anetto 0", [](BsStepPoint& s) { s.in.def.Anetto = 0.0; }, steeluk::kReasonInvalidSection},
        {"Anetto NaN", [](BsStepPoint& s) { s.in.def.Anetto = kNaNResistance; }, steeluk::kReasonInvalidSection},
        {"Anetto 1.5", [](BsStepPoint& s) { s.in.def.Anetto = 1.5; }, steeluk::kReasonInvalidSection},
        {"Avnetto NaN", [](BsStepPoint& s) { s.in.def.Avnetto = kNaNResistance; }, steeluk::kReasonInvalidSection},
        {"Avnetto -1", [](BsStepPoint& s) { s.in.def.Avnetto = -1.0; }, steeluk::kReasonInvalidSection},
        {"web thickness below 0", [](BsStepPoint& s) { s.in.Section(10, -0.0085); }, steeluk::kReasonInvalidSection},
        {"shear on no web", [](BsStepPoint& s) { s.in.Section(10, 0.0); s.in.Value(4, 1e3); },
         steeluk::kReasonShearNotEvaluable},
        {"top fibre 0", [](BsStepPoint& s) { s.in.Section(18, 0.0); }, steeluk::kReasonSectionStrengthNotEvaluable},
        {"Iy below 0", [](BsStepPoint& s) { s.in.Section(21, -2.938e-4); },
         steeluk::kReasonSectionStrengthNotEvaluable},
        {"Sy 0", [](BsStepPoint& s) { s.r.Sy = 0.0; }, steeluk::kReasonSectionStrengthNotEvaluable},
        {"class 5", [](BsStepPoint& s) { s.r.SectionClass = 5; }, steeluk::kReasonNotEvaluable},
        {"force case 9", [](BsStepPoint& s) { s.r.ForceCase = 9; }, steeluk::kReasonNotEvaluable},
        {"compression on no area", [](BsStepPoint& s) { s.in.Section(23, 0.0); s.in.Value(0, 1e3); },
         steeluk::kReasonSectionStrengthNotEvaluable},
        {"slender web, no web ratio", [](BsStepPoint& s) { s.r.WebShearClass = 4; }, steeluk::kReasonInvalidSection},
        {"slender web, panel NaN",
         [](BsStepPoint& s) { s.r.WebShearClass = 4; s.r.WebRatio = 48.0; s.in.segmentLength = kNaNResistance; },
         steeluk::kReasonBucklingLength},
    };
    for (const Case& c : cases) {
        BsStepPoint s;
        SetUpShearBeam(s);
        c.set(s);
        BsPoint p = s.Point();
        ResistAndRatio(p);
        EXPECT_EQ(p.reason, c.reason) << c.name;
    }
}

}  // namespace

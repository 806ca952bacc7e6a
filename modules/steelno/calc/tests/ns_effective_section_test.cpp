// The class-4 effective section: the plate factors, the reduction factor and its cap, the strips
// of channels and of two-plate boxes, and whole points of welded I sections worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "common/steelsect/section_moduli.h"
#include "modules/steelno/calc/ns_effective_section.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/testing/ns_fake_accessors.h"

namespace {

using steelno::CODE_Result;
using steelno::EffectiveSectionInput;
using steelno::NsForces;
using steelno::NsPoint;
using steelsect::SectionData;

// Relative to the expected value, for the numbers worked by hand to six figures and more.
void ExpectClose(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-6) << what;
}

TEST(NsEffectiveWidth, MinMaxRatio)
{
    struct RatioCase {
        double x;
        double y;
        double psi;
    };
    const RatioCase cases[] = {
        {2, 4, 0.5}, {4, 2, 0.5}, {-2, 4, -0.5}, {4, -2, -0.5}, {-4, 2, -2.0},
        {3, 0, 0.0},
        {0, -3, 0.0},  // the inverse would divide by 0
    };
    for (const RatioCase& c : cases) EXPECT_EQ(steelsect::MinMaxRatio(c.x, c.y), c.psi) << c.x << " " << c.y;
}

TEST(NsEffectiveWidth, PlateBucklingFactors)
{
    struct KsigmaCase {
        double psi;
        SHORT outstand;
        double k;
    };
    const KsigmaCase cases[] = {
        {1.0, 1, 0.43},        // 0.57 - 0.21 + 0.07
        {-1.0, 1, 0.85},       // 0.57 + 0.21 + 0.07
        {1.0, 0, 4.0},         // 16/(sqrt(4) + 2)
        {0.0, 0, 7.787729},    // 16/(sqrt(1.112) + 1)
        {-0.5, 0, 13.239339},  // 16/(sqrt(0.25 + 0.112 * 2.25) + 0.5)
        {-1.0, 0, 23.92},      // 5.98 * 2^2
        {-2.0, 0, 53.82},      // 5.98 * 3^2
    };
    for (const KsigmaCase& c : cases) {
        EXPECT_NEAR(steelno::ComputeBucklingFactorKsigma(c.psi, c.outstand), c.k, 1e-6) << c.psi << " " << c.outstand;
    }
}

TEST(NsEffectiveWidth, ReductionFactorIsCappedAtOne)
{
    struct RhoCase {
        double cOverT;  // kSigma 4, epsilon 1: lambdaP = (c/t)/56.8
        double rho;
    };
    const RhoCase cases[] = {
        {0.673 * 56.8, 1.0},
        // lambdaP 0.6731: (0.6731 - 0.22)/0.6731^2 = 1.00008, capped.
        {0.6731 * 56.8, 1.0},
        {56.8, 0.78},                // lambdaP 1: 1 - 0.22
        {2.0 * 56.8, 0.445},         // lambdaP 2: 1.78/4
    };
    for (const RhoCase& c : cases) {
        EXPECT_NEAR(steelno::ComputeReductionFactorRho(1.0, 4.0, c.cOverT * 0.01, 0.01), c.rho, 1e-12) << c.cOverT;
    }
    // At the cap the web keeps its whole width: no negative hole.
    EffectiveSectionInput in;
    in.dw = 0.6731 * 56.8 * 0.01;
    in.tw = 0.01;
    EXPECT_EQ(steelno::WebEffectiveWidth(in, 1, 1.0, 1.0, 1.0).hw, 0.0);
}

// A channel's flange of 0.3 x 0.002 (c/t 150), epsilon 1, fibres 0.09 (y-, tips) and 0.03 (y+, web).
EffectiveSectionInput Channel(double Mz, double N, double eNzAxial)
{
    EffectiveSectionInput in;
    in.shape = 37;
    in.family = 8;
    in.b = 0.12;
    in.cf = in.cf2 = 0.3;
    in.tf = in.tf2 = 0.002;
    in.dyMinus = 0.09;
    in.dyPlus = 0.03;
    in.Mz = Mz;
    in.N = N;
    in.eNzAxial = eNzAxial;
    return in;
}

TEST(NsEffectiveWidth, ChannelFlangesByTheMomentAboutTheShiftedAxis)
{
    struct ChannelCase {
        const char* name;
        EffectiveSectionInput in;
        double a;
        double p;
    };
    // Root compressed (Mz > 0): k = max(23.8, 1.7 + 1 + 0.684) = 23.8, lambdaP 150/(28.4 * 4.87852)
    // = 1.0826409, rho 0.8626409/1.1721114 = 0.73597181, a = 0.03 * 0.26402819 over dy+.
    const double aRoot = 0.03 * (1.0 - 0.73597181);
    // Tips compressed: k = 0.57 + 0.042 + 0.0028 = 0.6148, lambdaP 150/(28.4 * 0.7840918) =
    // 6.7360607, rho 6.5160607/45.374513 = 0.14360618, a = 0.09 * 0.85639382 over dy-.
    const double aTip = 0.09 * (1.0 - 0.14360618);
    const ChannelCase cases[] = {
        {"Mz > 0", Channel(1000, 0, 0), aRoot, 0.03 - aRoot / 2},
        {"Mz < 0", Channel(-1000, 0, 0), aTip, 0.12 - aTip / 2},
        // Mz 100 but N eNz = -1000: the tips are compressed.
        {"N eNz over Mz", Channel(100, 1e5, -0.01), aTip, 0.12 - aTip / 2},
    };
    for (const ChannelCase& c : cases) {
        const steelno::FlangeWidths w = steelno::FlangeEffectiveWidths(c.in, -0.2);
        EXPECT_NEAR(w.a, c.a, 1e-7) << c.name;
        EXPECT_NEAR(w.d, c.a, 1e-7) << c.name;
        EXPECT_NEAR(w.p, c.p, 1e-7) << c.name;
        EXPECT_EQ(w.c, 0.0) << c.name;
    }
}

TEST(NsEffectiveWidth, ChannelTipFibreFollowsTheSameMomentAsItsStrips)
{
    // A 0.003, Iz 2.4e-6, both flanges 2 mm thick losing a = d = 0.02 at their tips, p = 0.12 - 0.01:
    // Aeff = 0.003 - 2 * 0.02 * 0.002 = 0.00292.
    // eNz = (0.003 * 0.03 - 8e-5 * 0.11)/0.00292 - 0.03 = -0.00219178; Iz,eff = 2.4e-6 - 0.02^2 *
    // 8e-5/12 - 0.08^2 * 8e-5 - eNz^2 * 0.00292 = 1.871306e-6; y2 = 0.03 + eNz = 0.0278082.
    const double iz = 1.8713059e-6;
    struct TipCase {
        double Mz;
        double N;
        double eNzAxial;
        double Wz;
    };
    const TipCase cases[] = {
        {1000, 0, 0, iz / (0.09 + 0.00219178)},               // tips in tension: y1 = 0.0921918
        {-1000, 0, 0, iz / (0.09 + 0.00219178 - 0.02)},       // tips compressed: y1 = 0.0721918
        {-100, 1e5, 0.01, iz / (0.09 + 0.00219178)},          // Mz + N eNz = 900: tips in tension
    };
    for (const TipCase& c : cases) {
        EffectiveSectionInput in = Channel(c.Mz, c.N, c.eNzAxial);
        in.A = 0.003;
        in.Iz = 2.4e-6;
        steelno::FlangeWidths tips;
        tips.a = 0.02;
        tips.d = 0.02;
        tips.p = 0.11;
        const steelno::EffectiveProperties e = steelno::EffectiveSectionProperties(in, 2, tips, {});
        EXPECT_NEAR(e.eNz, -0.00219178, 1e-8) << c.Mz;
        EXPECT_NEAR(e.Wz, c.Wz, 1e-11) << c.Mz;
    }
}

TEST(NsEffectiveWidth, TwoPlateBoxWebHoleAtTheWebForShiftAndStiffness)
{
    EffectiveSectionInput in;
    in.shape = 16;
    in.family = 5;
    in.A = 0.01;
    in.b = in.b2 = 0.2;
    in.tw = in.tf = in.tf2 = 0.01;
    in.Iz = 1e-4;
    in.Mz = 1000;
    const steelno::WebWidth hole{0.1, 0.0};
    const steelno::EffectiveProperties e = steelno::EffectiveSectionProperties(in, 2, {}, hole);
    // Aeff = 0.01 - 0.1 * 0.01 = 0.009; S = 0.001 * b/2 = 1e-4; eNz = 0.0111111.
    ExpectClose(e.Aeff, 0.009, "Aeff");
    ExpectClose(e.eNz, 1e-4 / 0.009, "eNz");
    // Iz = 1e-4 - 0.001 * 1e-4/12 - 0.001 * 0.04/4 - 0.0111111^2 * 0.009 = 8.888056e-5; y2 =
    // 0.0111111 + 0.1: Wz = 8.888056e-5/0.1111111 = 7.999250e-4.
    ExpectClose(e.Wz, (1e-4 - 1e-7 / 12 - 1e-5 - 1e-8 / 0.009) / (0.1 + 1e-4 / 0.009), "Wz");
}

class NsEffectivePoint : public ::testing::Test {
protected:
    // The record as the earlier steps leave it: gross Aeff and elastic moduli, the part classes.
    CODE_Result Run(SHORT shape, SHORT family, const SectionData& s, const NsForces& f, SHORT web, SHORT flange,
                    SHORT flange2, double fy)
    {
        CODE_Result r;
        NsPoint p(in, in.def, r);
        p.shape = shape;
        p.sec = s;
        p.forces = f;
        p.material.fy = fy;
        r.SectionFamily = family;
        r.ForceCase = 4;
        r.SectionClass = 4;
        r.PartClassA = web;
        r.PartClassB = flange;
        r.PartClassC = flange2;
        r.Aeff = s.A;
        r.WeffY = s.Iy / std::max(s.d18, s.d19);
        r.WeffZ = s.Iz / std::max(s.d16, s.d17);
        steelno::ComputeEffectiveSection(p);
        reason = p.reason;
        return r;
    }

    steelno::testing::NsFakeAccessors in;
    LONG reason = 0;
};

// Welded I 800 x 300, flanges 20, web 6 (shape 47): A = 2 * 0.3 * 0.02 + 0.76 * 0.006 = 0.01656,
// Iy = 2 * (0.006 * 0.39^2 + 0.3 * 0.02^3/12) + 0.006 * 0.76^3/12 = 0.002045088; web plate 748.
SectionData WeldedI()
{
    return {.h = 0.8, .b = 0.3, .b2 = 0.3, .tw = 0.006, .tf = 0.02, .tf2 = 0.02, .d16 = 0.15, .d17 = 0.15,
            .d18 = 0.4, .d19 = 0.4, .Iy = 0.002045088, .Iz = 9.001368e-5, .A = 0.01656};
}

TEST_F(NsEffectivePoint, WeldedIWithSlenderWebInCompression)
{
    in.Section(3, 0.748);
    in.Section(8, 0.147);
    in.Section(9, 0.147);
    const CODE_Result r = Run(47, 17, WeldedI(), {1e6}, 4, 3, 3, 355e6);
    EXPECT_EQ(reason, 0);
    // S355: epsilon = sqrt(235/355) = 0.813617; psi 1, k 4: lambdaP = (0.748/0.006)/(28.4 * 0.813617
    // * 2) = 2.697629, rho = 2.477629/7.277204 = 0.340464, beff = 0.254667, hw = 0.493333;
    // Aeff = 0.01656 - 0.493333 * 0.006 = 0.0136000.
    ExpectClose(r.Aeff, 0.01656 - (0.748 - 0.748 * 0.3404645) * 0.006, "Aeff");
    // The hole is centred: 0.374 + tf + tw = 0.4 from the bottom, no shift.
    EXPECT_EQ(r.ENy, 0.0);
    EXPECT_EQ(r.ENz, 0.0);
    EXPECT_EQ(r.WeffY, 0.002045088 / 0.4);
    EXPECT_EQ(r.ForceCase, 4);
}

TEST_F(NsEffectivePoint, WeldedIWithSlenderWebInBending)
{
    in.Section(3, 0.748);
    const CODE_Result r = Run(47, 17, WeldedI(), {0, 1e5}, 4, 3, 3, 355e6);
    EXPECT_EQ(reason, 0);
    // psi -1, k 5.98 * 4 = 23.92: lambdaP = 124.6667/(28.4 * 0.813617 * 4.890808) = 1.103143,
    // rho = 0.883143/1.216924 = 0.725717; beff = 0.725717 * 0.748/2 = 0.271418, hw = 0.748 -
    // 0.271418 - 0.374 = 0.102582, centred 0.748 - 0.4 * 0.271418 - 0.051291 = 0.588142 above the
    // web's foot, zw = 0.614142.
    const double hole = 0.1025817 * 0.006;
    const double zw = 0.6141418;
    const double aeff = 0.01656 - hole;
    const double zb = (0.01656 * 0.4 - hole * zw) / aeff;  // 0.391734
    const double eNy = zb - 0.4;                             // -0.0082663
    const double iy = 0.002045088 - (0.4 - zw) * (0.4 - zw) * hole - 0.1025817 * 0.1025817 * hole / 12 -
                      eNy * eNy * aeff;  // 0.00201523
    // No axial step: Aeff and the shifts stay; Wy = Iy,eff/(0.8 - zb) = 0.00493608.
    EXPECT_NEAR(r.WeffY, iy / (0.8 - zb), 1e-8);
    EXPECT_EQ(r.Aeff, 0.01656);
    EXPECT_EQ(r.ENy, 0.0);
    EXPECT_EQ(r.ENz, 0.0);
}

// Welded I with unequal flanges (shape 48): top 400 x 10 (outstand 196), bottom 200 x 20, web
// 570 x 8, h 600: A = 0.01256, centroid 0.303408 above the bottom, Iy = 8.080968e-4.
TEST_F(NsEffectivePoint, UnequalFlangesShiftTheAxisAndTheForceCase)
{
    in.Section(3, 0.57);
    in.Section(8, 0.196);
    in.Section(9, 0.096);
    const SectionData s{.h = 0.6, .b = 0.4, .b2 = 0.2, .tw = 0.008, .tf = 0.01, .tf2 = 0.02, .d16 = 0.2, .d17 = 0.2,
                        .d18 = 0.2965924, .d19 = 0.3034076, .Iy = 8.080968e-4, .Iz = 6.7e-5, .A = 0.01256};
    const CODE_Result r = Run(48, 18, s, {1e6}, 3, 4, 2, 235e6);
    EXPECT_EQ(reason, 0);
    // Top flange, k 0.43: lambdaP = 19.6/(28.4 * 0.655744) = 1.052455, rho = 0.832455/1.107661 =
    // 0.751543, a = c = 0.248457 * 0.196 = 0.0486976; Aeff = 0.01256 - 2 * 0.0486976 * 0.01.
    const double strips = 2 * 0.04869761 * 0.01;
    const double aeff = 0.01256 - strips;
    const double zb = (0.01256 * 0.3034076 - 0.595 * strips) / aeff;  // 0.278896
    const double eNy = zb - 0.3034076;                                 // -0.024512
    ExpectClose(r.Aeff, aeff, "Aeff");
    EXPECT_NEAR(r.ENy, eNy, 1e-8);
    EXPECT_EQ(r.ENz, 0.0);
    EXPECT_EQ(r.ForceCase, 5);
    // N eNy bends it about y with the same strips: Wy = Iy,eff/(0.6 - zb) = 0.00223702.
    const double iy = 8.080968e-4 - (0.2965924 - 0.005) * (0.2965924 - 0.005) * strips - 0.0001 * strips / 12 -
                      eNy * eNy * aeff;
    EXPECT_NEAR(r.WeffY, iy / (0.6 - zb), 1e-8);
}

// Box of three-plate layout (shape 31), 400 x 300 x 5, web plate 385, under Mz alone with its
// webs of class 4: the compressed (y+) web loses its hole, the flanges stay whole.
TEST_F(NsEffectivePoint, BoxWebInBendingAboutZ)
{
    in.Section(3, 0.385);
    in.Section(8, 0.285);
    in.Section(9, 0.285);
    const SectionData s{.h = 0.4, .b = 0.3, .b2 = 0.3, .tw = 0.005, .tf = 0.005, .tf2 = 0.005, .d16 = 0.15,
                        .d17 = 0.15, .d18 = 0.2, .d19 = 0.2, .Iy = 1.6e-4, .Iz = 1.0735e-4, .A = 0.0069};
    const CODE_Result r = Run(31, 11, s, {0, 0, 1e4}, 4, 2, 2, 235e6);
    EXPECT_EQ(reason, 0);
    // k 4: lambdaP = 77/56.8 = 1.355634, rho = 1.135634/1.837744 = 0.617950, hw = 0.385 * 0.382050
    // = 0.1470891; Aeff = 0.0069 - 0.000735446 = 0.006164554; the hole at tw/2 from the y+ side:
    // eNz = (0.0069 * 0.15 - 0.000735446 * 0.0025)/0.006164554 - 0.15 = 0.0175971; Iz,eff =
    // 1.0735e-4 - 0.005^2 * 0.000735446/12 - 0.295^2 * 0.000735446/4 - eNz^2 * Aeff = 8.943903e-5;
    // y2 = 0.15 + eNz: Wz = 8.943903e-5/0.1675971 = 5.336550e-4.
    ExpectClose(r.WeffZ, 5.336550e-4, "WeffZ");
    EXPECT_EQ(r.Aeff, 0.0069);
    EXPECT_EQ(r.ENz, 0.0);
}

TEST_F(NsEffectivePoint, ShapesWithoutEffectivePropertiesKeepTheGrossSection)
{
    const SectionData s{.h = 0.1, .b = 0.1, .tw = 0.005, .d16 = 0.03, .d17 = 0.07, .d18 = 0.03, .d19 = 0.07,
                        .Iy = 1.8e-6, .Iz = 1.8e-6, .A = 0.00096};
    for (SHORT shape : {1, 11, 34}) {
        const CODE_Result r = Run(shape, 1, s, {1e5}, 4, 4, 4, 235e6);
        EXPECT_EQ(r.CheckFlags & steelno::kFlagNoEffectiveSection, steelno::kFlagNoEffectiveSection) << shape;
        EXPECT_EQ(r.Aeff, 0.00096) << shape;
        EXPECT_EQ(r.WeffY, 1.8e-6 / 0.07) << shape;
        EXPECT_EQ(reason, 0) << shape;
    }
}

// The welded I's web is slender (d/tw 124.7), its plate depth left out: no hole could be taken.
TEST_F(NsEffectivePoint, SlenderWebWithoutItsPlateDepthIsNotCheckable)
{
    in.Section(8, 0.147);
    in.Section(9, 0.147);
    for (const NsForces& forces : {NsForces{1e6}, NsForces{0, 1e5}}) {
        const CODE_Result r = Run(47, 17, WeldedI(), forces, 4, 3, 3, 355e6);
        EXPECT_EQ(reason, steelno::kReasonInvalidSection);
        EXPECT_EQ(r.Aeff, 0.01656);
    }
}

// The welded I's flanges are slender (c/tf 7.35 of a flange made class 4), the plate part of the
// first left out: its strips could not be taken.
TEST_F(NsEffectivePoint, SlenderFlangeWithoutItsPlatePartIsNotCheckable)
{
    in.Section(3, 0.748);
    in.Section(9, 0.147);
    const CODE_Result r = Run(47, 17, WeldedI(), {1e6}, 3, 4, 4, 355e6);
    EXPECT_EQ(reason, steelno::kReasonInvalidSection);
    EXPECT_EQ(r.Aeff, 0.01656);
}

TEST_F(NsEffectivePoint, ZeroWebThicknessIsNotCheckable)
{
    in.Section(3, 0.748);
    SectionData s = WeldedI();
    s.tw = 0.0;
    const CODE_Result r = Run(47, 17, s, {1e6}, 4, 3, 3, 355e6);
    EXPECT_EQ(reason, steelno::kReasonInvalidSection);
    EXPECT_EQ(r.Aeff, 0.01656);
}

}  // namespace

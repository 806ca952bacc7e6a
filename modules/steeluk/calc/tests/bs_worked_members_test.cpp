// Members worked by hand through the whole check of a point (CheckMember over the fake accessors):
// a restrained UB under bending with high shear, a UC strut on two strut curves, a UB in
// lateral-torsional buckling with mLT from the end moments and the quarter points, beam-columns
// through the interactions of the I and H sections and of the hollow sections, a slender circular
// hollow section at the end of its effective-section rule, and an angle and a tee through the
// general interaction. E = 205 kN/mm2 throughout; the section values are those of the rolled
// sections' tables (or worked from the plates where said), in m.
#include <gtest/gtest.h>

#include <numbers>

#include "modules/steeluk/calc/bs_driver.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/testing/bs_fake_accessors.h"

namespace bs_worked_members {
namespace {

using steeluk::CODE_Result;
using steeluk::testing::BsFakeAccessors;

constexpr double kE = 2.05e11;
constexpr double kS275 = 275e6;
constexpr double kS355 = 355e6;

// Section value ids of the host.
enum : int {
    kH = 2,
    kWebDepth = 4,
    kB = 5,
    kTw = 10,
    kTf = 11,
    kRoot = 15,
    kD16 = 16,
    kD17 = 17,
    kD18 = 18,
    kD19 = 19,
    kJ = 20,
    kIy = 21,
    kIz = 22,
    kA = 23,
    kSy = 26,
    kSz = 27,
};

// Value ids of the point: forces, the moments of the segments, the buckling segments.
enum : int {
    kN = 0,
    kMy = 1,
    kMz = 2,
    kFvz = 4,
    kMyStartY = 5,   // My over the y-buckling segment: start, end, extreme
    kMyEndY = 6,
    kMyExtremeY = 8,
    kMzStartY = 13,  // Mz over the y-buckling segment (myz)
    kMzEndY = 14,
    kMzStartZ = 21,  // Mz over the z-buckling segment
    kMzEndZ = 22,
    kMzExtremeZ = 24,
    kLtStart = 37,  // My over the upper flange's lateral segment: start, mid, extreme, end, quarters
    kLtMid = 38,
    kLtExtreme = 39,
    kLtEnd = 41,
    kLtQuarter = 42,
    kLtThreeQuarter = 43,
    kSegmentY = 53,
    kSegmentZ = 54,
    kFactorY = 57,
    kFactorZ = 58,
};

// The picture of a flange free to rotate on plan with both flanges restrained at the supports:
// LE = 1.0 L, no 2h.
constexpr SHORT kFlangeFreeOnPlan = 2;

struct Member {
    BsFakeAccessors in;
    CODE_Result r;

    Member(double fy, double length)
    {
        in.Material(1, kE);
        in.Material(2, fy);
        in.memberLength = length;
        in.def.UppFlange = kFlangeFreeOnPlan;
        in.def.LowFlange = kFlangeFreeOnPlan;
    }

    // Both axes buckle over segments of these lengths with the definition's factor 1.0.
    void BuckleOver(double ly, double lz)
    {
        in.def.SuppCondY = 0;
        in.def.SuppCondZ = 0;
        in.Values({{kSegmentY, ly}, {kSegmentZ, lz}, {kFactorY, -2.0}, {kFactorZ, -2.0}});
    }

    int Check() { return steeluk::CheckMember(in, in.def, r); }
};

// UB 457 x 191 x 67 (shape 20, rolled I): h 453.4, B 189.9, tw 8.5, T 12.7, r 10.2, d 407.6 mm;
// A 85.5 cm2, Iy 29400, Iz 1450, J 37.1 cm4, Sy 1470, Sz 237 cm3.
void Ub457(BsFakeAccessors& a)
{
    a.shape = 20;
    a.Sections({{kH, 0.4534}, {kWebDepth, 0.4076}, {kB, 0.1899}, {kTw, 0.0085}, {kTf, 0.0127}, {kRoot, 0.0102},
                {kD16, 0.09495}, {kD17, 0.09495}, {kD18, 0.2267}, {kD19, 0.2267}, {kJ, 37.1e-8}, {kIy, 29400e-8},
                {kIz, 1450e-8}, {kA, 85.5e-4}, {kSy, 1470e-6}, {kSz, 237e-6}});
}

// UC 254 x 254 x 73 (shape 10, rolled H): h 254.1, B 254.6, tw 8.6, T 14.2, r 12.7, d 200.3 mm;
// A 93.1 cm2, Iy 11400, Iz 3910, J 57.6 cm4, Sy 992, Sz 465 cm3.
void Uc254(BsFakeAccessors& a)
{
    a.shape = 10;
    a.Sections({{kH, 0.2541}, {kWebDepth, 0.2003}, {kB, 0.2546}, {kTw, 0.0086}, {kTf, 0.0142}, {kRoot, 0.0127},
                {kD16, 0.1273}, {kD17, 0.1273}, {kD18, 0.12705}, {kD19, 0.12705}, {kJ, 57.6e-8}, {kIy, 11400e-8},
                {kIz, 3910e-8}, {kA, 93.1e-4}, {kSy, 992e-6}, {kSz, 465e-6}});
}

// A UB bent about y with high shear, and about z: plastic capacities, the reduction for high
// shear and the 1.2 cap; lateral-torsional buckling not checked (LaterBuck 2). py = 275 N/mm2
// (T 12.7 mm); class 1: b / 2T = 189.9 / 25.4 = 7.48 <= 9, d / t = 407.6 / 8.5 = 47.95 <= 80.
// Av = h tw = 3853.9 mm2, Pv = 0.6 * 275 * 3853.9 = 635.89 kN; high shear above 381.54 kN.
// Fvz 500 kN: rho = (2 * 500 / 635.89 - 1)^2 = 0.32786, Sv = tw h^2 / 4 = 436.84 cm3,
//   Mc = 275 (1470 - 436.84 * 0.32786) cm3 = 364.86 kNm (1.2 py Zy = 1.2 * 275 * 1296.9 = 428.0
//   does not cap it); 300 / 364.86 = 0.82222 governs over the shear 500 / 635.89 = 0.78630.
// Fvz 300 kN: no high shear, Mc = 275 * 1470 = 404.25 kNm; 300 / 404.25 = 0.74212.
// Mz 40 kNm: py Sz = 65.18 kNm above 1.2 py Zz = 1.2 * 275 * 1450 / 9.495 = 50.395 kNm, the cap;
//   40 / 50.395 = 0.79373.
TEST(BsWorkedMembers, RestrainedUbInBendingWithHighShear)
{
    struct Case {
        const char* what;
        double My, Mz, Fvz;
        SHORT forceCase;
        double McY, McZ, ratio;
    };
    const Case cases[] = {
        {"My 300, Fvz 500", 300e3, 0.0, 500e3, 1, 364.864e3, 50.3949e3, 0.822224},
        {"My 300, Fvz 300", 300e3, 0.0, 300e3, 1, 404.25e3, 50.3949e3, 0.742115},
        {"Mz 40", 0.0, 40e3, 0.0, 2, 404.25e3, 50.3949e3, 0.793730},
    };
    for (const Case& c : cases) {
        Member m(kS275, 6.0);
        Ub457(m.in);
        m.in.def.LaterBuck = steeluk::kLaterBuckNotChecked;
        m.in.Values({{kMy, c.My}, {kMz, c.Mz}, {kFvz, c.Fvz}});
        EXPECT_EQ(m.Check(), steeluk::kStatusPassed) << c.what;
        EXPECT_EQ(m.r.ForceCase, c.forceCase) << c.what;
        EXPECT_EQ(m.r.SectionClass, 1) << c.what;
        EXPECT_NEAR(m.r.PvZ, 635.8935e3, 0.1) << c.what;
        EXPECT_NEAR(m.r.McY1, c.McY, 1.0) << c.what;
        EXPECT_NEAR(m.r.McZ1, c.McZ, 1.0) << c.what;
        EXPECT_EQ(m.r.UfbMy, 0.0) << c.what;
        EXPECT_NEAR(m.r.Ratio, c.ratio, 2e-6) << c.what;
    }
}

// A UC strut, N 1500 kN, Le 5 m about y (curve b) and 5 m or 2 m about z (curve c). py = 275
// (T 14.2 mm). In compression b / 2T = 8.96 <= 9 and d / t = 23.3 has only the semi-compact limit
// 120 / (1 + 2 r2) = 55.25 (r2 = 1500 / 2560.25 = 0.5859): class 3, Pc = py A = 2560.25 kN,
// UFS = 0.58588. ry = (11400 / 93.1)^0.5 = 11.066 cm, rz = 6.4806 cm; lambda0 = 0.2 (pi^2 E /
// py)^0.5 = 17.155.
// y: lambda = 45.185, eta = 3.5 (45.185 - 17.155) / 1000 = 0.09810, pE = 990.99, phi = 681.60,
//   pc = pE py / (phi + (phi^2 - pE py)^0.5) = 243.35 N/mm2 (the code's Table 24(b): 243 at 45),
//   Pcy = 2265.63 kN.
// z over 5 m: lambda = 77.154, eta = 0.32999, pE = 339.89, phi = 363.53, pc = 166.85 (Table
//   24(c): 167 at 77), Pcz = 1553.38 kN: UFB = 1500 / 1553.38 = 0.96564.
// z over 2 m: lambda = 30.861, eta = 0.07539, pE = 2124.3, phi = 1279.7, pc = 253.32,
//   Pcz = 2358.39 kN: y governs, UFB = 1500 / 2265.63 = 0.66207.
TEST(BsWorkedMembers, UcStrutOnTwoCurves)
{
    struct Case {
        double lz;
        double lambdaZ, pcZ, ratio;
    };
    const Case cases[] = {{5.0, 77.1536, 166.851e6, 0.965636}, {2.0, 30.8615, 253.318e6, 0.662067}};
    for (const Case& c : cases) {
        Member m(kS275, 5.0);
        Uc254(m.in);
        m.BuckleOver(5.0, c.lz);
        m.in.Value(kN, 1500e3);
        EXPECT_EQ(m.Check(), steeluk::kStatusPassed) << c.lz;
        EXPECT_EQ(m.r.ForceCase, 4);
        EXPECT_EQ(m.r.SectionClass, 3);
        EXPECT_EQ(m.r.CurveY, 'b');
        EXPECT_EQ(m.r.CurveZ, 'c');
        EXPECT_NEAR(m.r.LambdaY, 45.1848, 1e-4);
        EXPECT_NEAR(m.r.LambdaZ, c.lambdaZ, 1e-4);
        EXPECT_NEAR(m.r.PcY, 243.355e6, 1e3);
        EXPECT_NEAR(m.r.PcZ, c.pcZ, 1e3);
        EXPECT_NEAR(m.r.UfsNc, 0.585880, 1e-6);
        EXPECT_NEAR(m.r.UfbN, c.ratio, 2e-6);
        EXPECT_NEAR(m.r.Ratio, c.ratio, 2e-6);
    }
}

// The UB over 6 m between lateral restraints (LE = 1.0 L), My 150 kNm, mLT by the code's Table 18.
// rz = (1450 / 85.5)^0.5 = 4.1181 cm, lambda = 600 / 4.1181 = 145.70; hs = 453.4 - 12.7 = 440.7;
// u = (4 Sy^2 (1 - Iz / Iy) / (A^2 hs^2))^0.25 = 0.87222 and x = 0.566 hs (A / J)^0.5 = 37.867 (the
// section tables give 0.872 and 37.9); v = 1 / (1 + 0.05 (145.70 / 37.867)^2)^0.25 = 0.87066;
// lambdaLT = u v lambda = 110.64; lambdaL0 = 34.310; etaLT = 0.007 (110.64 - 34.31) = 0.53434;
// pE = 165.27, phiLT = 264.29, pb = 108.09 N/mm2 (Table 16: 108 at 110); Mb = pb Sy = 158.886 kNm.
// mLT from the end moments: beta 0.5 -> 0.6 + 0.4 * 0.5 = 0.8; beta -0.4 -> 0.54 + 0.2 * -0.4 =
// 0.46; beta -0.6 -> 0.44. From the quarter points of a uniform load (112.5, 150, 112.5):
// 0.2 + (0.15 * 112.5 + 0.5 * 150 + 0.15 * 112.5) / 150 = 0.925. UfbLT = mLT * 150 / 158.886.
// UFS = 150 / 404.25 = 0.37106.
TEST(BsWorkedMembers, UbInLateralTorsionalBucklingWithTable18Factors)
{
    struct Case {
        const char* what;
        SHORT rule;
        double M1, M5, quarter, mid;
        double mLT, ratio;
    };
    const Case cases[] = {
        {"beta 0.5", 0, 75e3, 150e3, 0.0, 0.0, 0.8, 0.755257},
        {"beta -0.4", 0, -60e3, 150e3, 0.0, 0.0, 0.46, 0.434273},
        {"beta -0.6", 0, -90e3, 150e3, 0.0, 0.0, 0.44, 0.415391},
        {"uniform load", 5, 0.0, 0.0, 112.5e3, 150e3, 0.925, 0.873266},
    };
    for (const Case& c : cases) {
        Member m(kS275, 6.0);
        Ub457(m.in);
        m.in.def.TypCoefmLT = c.rule;
        m.in.Values({{kMy, 150e3}, {kLtStart, c.M1}, {kLtEnd, c.M5}, {kLtQuarter, c.quarter}, {kLtMid, c.mid},
                     {kLtThreeQuarter, c.quarter}, {kLtExtreme, 150e3}});
        EXPECT_EQ(m.Check(), steeluk::kStatusPassed) << c.what;
        EXPECT_EQ(m.r.LengthLTKind, 1) << c.what;
        EXPECT_NEAR(m.r.LengthLT, 6.0, 1e-12) << c.what;
        EXPECT_NEAR(m.r.BucklingParamU, 0.872223, 1e-6) << c.what;
        EXPECT_NEAR(m.r.TorsionalIndexX, 37.8665, 1e-4) << c.what;
        EXPECT_NEAR(m.r.LambdaLT, 110.644, 1e-3) << c.what;
        EXPECT_NEAR(m.r.Mb, 158.886e3, 1.0) << c.what;
        EXPECT_NEAR(m.r.FactorMLT, c.mLT, 1e-12) << c.what;
        EXPECT_NEAR(m.r.UfsMy, 0.371058, 1e-6) << c.what;
        EXPECT_NEAR(m.r.UfbMy, c.ratio, 2e-6) << c.what;
        EXPECT_EQ(m.r.GoverningLTB, 1) << c.what;
        EXPECT_NEAR(m.r.Ratio, c.ratio, 2e-6) << c.what;
    }
}

// The UC as a beam-column over 4 m (buckling and lateral segments), My 60 kNm with end moments
// 30 and 60 (my = mLT = 0.8), Mz 20 kNm uniform (mz = myz = 1.0). Class 1: r1 = N / (d t py) is
// above 1 and taken as 1, so the web's class-1 limit is 40 >= 23.3; b / 2T = 8.96 <= 9.
// McY = py Sy = 272.8 kNm (1.2 py Zy = 296.1); McZ = 1.2 py Zz = 1.2 * 275 * 3910 / 12.73 =
// 101.359 kNm (py Sz = 127.9 is capped). Pc = 2560.25 kN.
// y: lambda = 400 / 11.066 = 36.148, curve b: pc = 254.73, Pcy = 2371.56 kN; z: lambda = 61.723,
// curve c: pc = 197.76, Pcz = 1841.17 kN. Lateral: lambda = 61.723, u = 0.84855, x = 17.263 (tables:
// 0.849, 17.3), v = 0.88377, lambdaLT = 46.287, etaLT = 0.08384, pb = 246.96, Mb = 244.986 kNm.
// Terms: my My / McY = 0.8 * 60 / 272.8 = 0.17595; mz Mz / McZ = 20 / 101.359 = 0.19732 (also
// myz); mLT MLT / Mb = 0.8 * 60 / 244.986 = 0.19593.
// N 800: a = 0.33733, c = 0.43451; a + (1 + 0.5 a) 0.17595 + 0.5 * 0.19732 = 0.64162;
//   c + 0.19593 + (1 + c) 0.19732 = 0.91349 governs; (1 + 0.5 a) / (1 - a) 0.17595 + (1 + c) /
//   (1 - c) 0.19732 = 0.81085; UFS = 800 / 2560.25 + 60 / 272.8 + 20 / 101.359 = 0.72973.
// N 1000: a = 0.42166, c = 0.54313: 0.73337, 1.04355 (fails), 1.03486; UFS 0.80785.
TEST(BsWorkedMembers, UcBeamColumnThroughTheInteractionsOfIAndHSections)
{
    struct Case {
        double N;
        double nyMyMz, nzMyMz, nMyMz, ufs;
        int status;
    };
    const Case cases[] = {
        {800e3, 0.641620, 0.913491, 0.810851, 0.729729, steeluk::kStatusPassed},
        {1000e3, 0.733372, 1.043552, 1.034856, 0.807847, steeluk::kStatusFailed},
    };
    for (const Case& c : cases) {
        Member m(kS275, 4.0);
        Uc254(m.in);
        m.BuckleOver(4.0, 4.0);
        m.in.Values({{kN, c.N},       {kMy, 60e3},      {kMz, 20e3},          {kMyStartY, 30e3}, {kMyEndY, 60e3},
                     {kMyExtremeY, 60e3}, {kMzStartY, 20e3}, {kMzEndY, 20e3}, {kMzStartZ, 20e3}, {kMzEndZ, 20e3},
                     {kMzExtremeZ, 20e3}, {kLtStart, 30e3}, {kLtEnd, 60e3},   {kLtExtreme, 60e3}});
        EXPECT_EQ(m.Check(), c.status) << c.N;
        EXPECT_EQ(m.r.ForceCase, 7);
        EXPECT_EQ(m.r.SectionClass, 1);
        EXPECT_NEAR(m.r.McY1, 272.8e3, 1.0);
        EXPECT_NEAR(m.r.McZ1, 101.359e3, 1.0);
        EXPECT_NEAR(m.r.PcyResistance, 2371.56e3, 10.0);
        EXPECT_NEAR(m.r.PczResistance, 1841.17e3, 10.0);
        EXPECT_NEAR(m.r.Mb, 244.986e3, 1.0);
        EXPECT_NEAR(m.r.FactorMy, 0.8, 1e-12);
        EXPECT_NEAR(m.r.FactorMLT, 0.8, 1e-12);
        EXPECT_NEAR(m.r.UfbMy, 0.195930, 2e-6);
        EXPECT_NEAR(m.r.UfbNyMyMzA, c.nyMyMz, 2e-6);
        EXPECT_NEAR(m.r.UfbNzMyMzA, c.nzMyMz, 2e-6);
        EXPECT_NEAR(m.r.UfbNMyMzA, c.nMyMz, 2e-6);
        EXPECT_NEAR(m.r.UfsNMyMz, c.ufs, 2e-6);
        EXPECT_EQ(m.r.GoverningLTB, 3);
        EXPECT_NEAR(m.r.Ratio, c.nzMyMz, 2e-6);
    }
}

// RHS 200 x 100 x 8 hot-finished in S355 (shape 31): A 44.8 cm2, Iy 2234, Iz 739, J 1804 cm4,
// Sy 282, Sz 172 cm3; py = 355 (t 8 mm), eps = (275 / 355)^0.5 = 0.88014.
void Rhs200(BsFakeAccessors& a)
{
    a.shape = 31;
    a.Sections({{kH, 0.2}, {kB, 0.1}, {kTw, 0.008}, {kTf, 0.008}, {kD16, 0.05}, {kD17, 0.05}, {kD18, 0.1},
                {kD19, 0.1}, {kJ, 1804e-8}, {kIy, 2234e-8}, {kIz, 739e-8}, {kA, 44.8e-4}, {kSy, 282e-6},
                {kSz, 172e-6}});
}

// The RHS as a beam-column over 3 m, N 300 kN, My 30 kNm (end moments 15 and 30: my = mLT = 0.8),
// Mz 8 kNm or none (mz = myz = 1.0). Class 1: (b - 3t) / t = 9.5 <= 28 eps = 24.64, (h - 3t) / t =
// 22 <= 64 eps / (1 + 0.6 r1) = 47.73 (r1 = 300 / (2 * 22 * 64 mm2 * 355) = 0.30); about z the
// plates swap and stay class 1 (22 <= 24.64, 9.5 <= 39.75).
// McY = 1.2 py Zy = 1.2 * 355 * 223.4 = 95.168 kNm, capped below py Sy = 100.11; McZ = py Sz =
// 61.06 kNm (1.2 py Zz = 62.96). Pc = 1590.4 kN.
// Curve a (hot-finished): y: lambda = 300 / 7.0617 = 42.483, pc = 329.45, Pcy = 1475.92 kN;
// z: lambda = 73.865, pc = 256.82, Pcz = 1150.56 kN; a = 0.20326, c = 0.26074.
// Lateral: h / b = 2 > 1; gamma' = (1 - 739 / 2234)(1 - 1804 / (2.6 * 2234)) = 0.46136,
// phib = (Sy^2 gamma' / (A J))^0.5 = 0.67377, lambdaLT = 2.25 (phib 73.865)^0.5 = 15.873 below
// lambdaL0 = 30.198: Mb = py Sy = 100.11 kNm.
// Terms: 0.8 * 30 / 95.168 = 0.25218; 8 / 61.06 = 0.13102; 0.8 * 30 / 100.11 = 0.23974.
// With Mz: a + (1 + 0.5 a) 0.25218 + 0.5 * 0.13102 = 0.54659; c + 0.23974 + (1 + 0.5 c) 0.13102 =
//   0.64858 governs; (1 + 0.5 a) / (1 - a) 0.25218 + (1 + 0.5 c) / (1 - c) 0.13102 = 0.54903;
//   UFS = 0.18863 + 30 / 95.168 + 0.13102 = 0.63488.
// Without Mz: a + (1 + 0.5 a) 0.25218 = 0.48108; c + 0.23974 = 0.50048; UFS = 0.18863 + 0.31523 =
//   0.50386 governs.
TEST(BsWorkedMembers, RhsBeamColumnThroughTheInteractionsOfHollowSections)
{
    Member m(kS355, 3.0);
    Rhs200(m.in);
    m.BuckleOver(3.0, 3.0);
    m.in.Values({{kN, 300e3},        {kMy, 30e3},       {kMz, 8e3},      {kMyStartY, 15e3}, {kMyEndY, 30e3},
                 {kMyExtremeY, 30e3}, {kMzStartY, 8e3}, {kMzEndY, 8e3}, {kMzStartZ, 8e3},  {kMzEndZ, 8e3},
                 {kMzExtremeZ, 8e3}, {kLtStart, 15e3},  {kLtEnd, 30e3}, {kLtExtreme, 30e3}});
    EXPECT_EQ(m.Check(), steeluk::kStatusPassed);
    const CODE_Result& r = m.r;
    EXPECT_EQ(r.ForceCase, 7);
    EXPECT_EQ(r.SectionClass, 1);
    EXPECT_EQ(r.CurveY, 'a');
    EXPECT_NEAR(r.McY1, 95.1684e3, 0.1);
    EXPECT_NEAR(r.McZ1, 61.06e3, 0.1);
    EXPECT_NEAR(r.Mb, 100.11e3, 0.1);
    EXPECT_NEAR(r.PcyResistance, 1475.92e3, 10.0);
    EXPECT_NEAR(r.PczResistance, 1150.56e3, 10.0);
    EXPECT_NEAR(r.UfbMy, 0.239736, 2e-6);
    EXPECT_NEAR(r.UfbNyMyMzB, 0.546586, 2e-6);
    EXPECT_NEAR(r.UfbNzMyMzB, 0.648579, 2e-6);
    EXPECT_NEAR(r.UfbNMyMzB, 0.549026, 2e-6);
    EXPECT_NEAR(r.UfsNMyMz, 0.634881, 2e-6);
    EXPECT_EQ(r.GoverningUFB, 11);
    EXPECT_EQ(r.GoverningLTB, 5);
    EXPECT_NEAR(r.Ratio, 0.648579, 2e-6);

    Member n(kS355, 3.0);
    Rhs200(n.in);
    n.BuckleOver(3.0, 3.0);
    n.in.Values({{kN, 300e3},
                 {kMy, 30e3},
                 {kMyStartY, 15e3},
                 {kMyEndY, 30e3},
                 {kMyExtremeY, 30e3},
                 {kLtStart, 15e3},
                 {kLtEnd, 30e3},
                 {kLtExtreme, 30e3}});
    EXPECT_EQ(n.Check(), steeluk::kStatusPassed);
    EXPECT_EQ(n.r.ForceCase, 5);
    EXPECT_NEAR(n.r.UfbNyMyB, 0.481077, 2e-6);
    EXPECT_NEAR(n.r.UfbNzMyB, 0.500479, 2e-6);
    EXPECT_NEAR(n.r.UfsNMy, 0.503862, 2e-6);
    EXPECT_NEAR(n.r.Ratio, 0.503862, 2e-6);
}

// CHS 480 x t in S275 (shape 34), a strut of 12 m under N 200 kN. t 2 mm: D / t = 240 = 240 eps^2,
// the end of the effective-section rule; class 4 (above 80 eps^2). A = pi / 4 (480^2 - 476^2) =
// 3003.36 mm2, r = (480^2 + 476^2)^0.5 / 4 = 169.0 mm. Aeff = A eps (80 / 240)^0.5 = 1733.992 mm2,
// Pc = py Aeff = 476.85 kN, UFS = 0.41942. The slender strut's lambda = 12000 / 169 * (Aeff /
// A)^0.5 = 71.006 * 0.75984 = 53.953; curve a (hot-finished): eta = 2 (53.953 - 17.155) / 1000 =
// 0.07360, pE = 695.06, phi = 510.61, pc = 246.83 N/mm2, Pc = Aeff pc = 428.00 kN:
// UFB = 200 / 428.00 = 0.46729.
// t 1.99 mm: D / t = 241.2 is beyond the rule: not checkable, flag 0x100.
TEST(BsWorkedMembers, CircularHollowStrutAtTheEndOfItsEffectiveSectionRule)
{
    struct Case {
        double t;
        int status;
    };
    const Case cases[] = {{0.002, steeluk::kStatusPassed}, {0.00199, steeluk::kStatusNotCheckable}};
    for (const Case& c : cases) {
        const double d = 0.48 - 2.0 * c.t;
        const double pi = std::numbers::pi;
        Member m(kS275, 12.0);
        m.in.shape = 34;
        m.in.Sections({{kH, 0.48}, {kB, 0.48}, {kTw, c.t}, {kTf, c.t}, {kD16, 0.24}, {kD17, 0.24}, {kD18, 0.24},
                       {kD19, 0.24}, {kIy, pi / 64.0 * (0.48 * 0.48 * 0.48 * 0.48 - d * d * d * d)},
                       {kIz, pi / 64.0 * (0.48 * 0.48 * 0.48 * 0.48 - d * d * d * d)},
                       {kA, pi / 4.0 * (0.48 * 0.48 - d * d)}});
        m.BuckleOver(12.0, 12.0);
        m.in.Value(kN, 200e3);
        EXPECT_EQ(m.Check(), c.status) << c.t;
        if (c.status == steeluk::kStatusNotCheckable) {
            EXPECT_EQ(m.r.NotCheckableReason(), steeluk::kReasonNoEffectiveSection);
            EXPECT_EQ(m.r.Flags & steeluk::kFlagSlenderFlangeRange, steeluk::kFlagSlenderFlangeRange);
            EXPECT_EQ(m.r.Ratio, 0.0);
            continue;
        }
        EXPECT_EQ(m.r.SectionClass, 4);
        EXPECT_NEAR(m.r.Aeff, 1733.992e-6, 1e-9);
        EXPECT_NEAR(m.r.LambdaY, 53.9528, 1e-4);
        EXPECT_EQ(m.r.CurveY, 'a');
        EXPECT_NEAR(m.r.PcY, 246.831e6, 1e3);
        EXPECT_NEAR(m.r.UfsNc, 0.419421, 2e-6);
        EXPECT_NEAR(m.r.UfbN, 0.467287, 2e-6);
        EXPECT_NEAR(m.r.Ratio, 0.467287, 2e-6);
    }
}

// Angle 100 x 100 x 10 in S275 (shape 1) on its geometric axes: A 19.2 cm2, Iy = Iz = 177 cm4, the
// centroid 28.2 mm from the heel: d18 = 71.8 (tip of the upright leg), d19 = 28.2 mm. N 100 kN with
// My +-3 kNm, buckling over 2 m. The legs b / t = 10 are class 2 under bending, their sum 20 <=
// 24 eps class 3; no semi-compact rule for angles, so the capacities are elastic, fibre by fibre:
// Me1 = 275 * 177 / 7.18 = 6.7792 kNm, Me2 = 275 * 177 / 2.82 = 17.2606 kNm. Pc = 528 kN. No
// lateral-torsional rule for the shape: only the general interaction. Curve c, r = 3.0362 cm,
// lambda = 65.871: eta = 0.26794, pE = 466.30, phi = 433.12, pc = 189.48, Pcy = Pcz = 363.80 kN.
// The shape leaves the candidates |n + y1| and |n - y2| (twice).
// My +3: UFS |0.18939 + 3 / 6.7792| = 0.63192; UFB |100 / 363.80 + 0.44253| = 0.71740.
// My -3: UFS |0.18939 + 3 / 17.2606| = 0.36320; UFB |0.27487 + 0.17381| = 0.44868, at the heel:
//   the record keeps Me2 for Me1.
TEST(BsWorkedMembers, AngleThroughTheGeneralInteraction)
{
    struct Case {
        double My;
        double ufs, ufb, meY1;
    };
    const Case cases[] = {{3e3, 0.631921, 0.717402, 6.77925e3}, {-3e3, 0.363200, 0.448681, 17.2606e3}};
    for (const Case& c : cases) {
        Member m(kS275, 2.0);
        m.in.shape = 1;
        m.in.Sections({{kH, 0.1}, {kB, 0.1}, {kTw, 0.01}, {kTf, 0.01}, {kD16, 0.0282}, {kD17, 0.0718},
                       {kD18, 0.0718}, {kD19, 0.0282}, {kIy, 177e-8}, {kIz, 177e-8}, {kA, 19.2e-4}});
        m.BuckleOver(2.0, 2.0);
        m.in.Values({{kN, 100e3}, {kMy, c.My}, {kMyExtremeY, c.My}});
        EXPECT_EQ(m.Check(), steeluk::kStatusPassed) << c.My;
        EXPECT_EQ(m.r.ForceCase, 5);
        EXPECT_EQ(m.r.SectionClass, 3);
        EXPECT_EQ(m.r.Flags & steeluk::kFlagLtbSkippedShape, steeluk::kFlagLtbSkippedShape);
        EXPECT_NEAR(m.r.PcyResistance, 363.802e3, 1.0);
        EXPECT_NEAR(m.r.UfsNMy, c.ufs, 2e-6);
        EXPECT_NEAR(m.r.UfbNMyMz, c.ufb, 2e-6);
        EXPECT_EQ(m.r.UfbNMyMzLT, 0.0);
        EXPECT_EQ(m.r.UfbMy, 0.0);
        EXPECT_NEAR(m.r.PyZy1, c.meY1, 0.1);
        EXPECT_EQ(m.r.GoverningUFB, 12);
        EXPECT_NEAR(m.r.Ratio, c.ufb, 2e-6);
    }
}

// A tee of plates in S275 (shape 26): flange 200 x 16, stem 12.5 thick, h 200 mm. A = 3200 + 184 *
// 12.5 = 5500 mm2; the centroid (3200 * 8 + 2300 * 108) / 5500 = 49.818 mm below the top: d18 =
// 49.818, d19 = 150.182 mm; Iy = 6.83e-8 + 5.5960e-6 + 6.4891e-6 + 7.7858e-6 = 1.99392e-5 m4,
// Iz = (16 * 200^3 + 184 * 12.5^3) / 12 = 1.06966e-5 m4. b / 2T = 6.25 class 1, the stem h / t =
// 16 <= 18 class 3: elastic capacities Me1 = 275 Iy / d18 = 110.066 kNm, Me2 = 36.511 kNm;
// Pc = 1512.5 kN. N 400 kN, My +-15 kNm, buckling over 3 m, lateral buckling not checked.
// Curve c: y: lambda = 3 / 0.060211 = 49.825, pc = 220.64, Pcy = 1213.51 kN; z: lambda = 68.027,
// pc = 185.147, Pcz = 1018.308 kN; n = 400 / 1018.308 = 0.39281.
// The tee's candidates: |n + y1| (twice), none, |n - y2|.
// My +15 (flange in compression): UFS |0.26446 + 0.13628| = 0.40074; UFB |0.39281 + 0.13628| =
//   0.52909.
// My -15 (stem tip in compression): UFS |0.26446 + 0.41084| = 0.67530; UFB |0.39281 + 0.41084| =
//   0.80364.
TEST(BsWorkedMembers, TeeThroughTheGeneralInteraction)
{
    struct Case {
        double My;
        double ufs, ufb;
    };
    const Case cases[] = {{15e3, 0.400745, 0.529091}, {-15e3, 0.675298, 0.803644}};
    for (const Case& c : cases) {
        Member m(kS275, 3.0);
        m.in.shape = 26;
        m.in.Sections({{kH, 0.2}, {kB, 0.2}, {kTw, 0.0125}, {kTf, 0.016}, {kD16, 0.1}, {kD17, 0.1},
                       {kD18, 0.0498182}, {kD19, 0.1501818}, {kIy, 1.99392e-5}, {kIz, 1.06966e-5}, {kA, 0.0055}});
        m.in.def.LaterBuck = steeluk::kLaterBuckNotChecked;
        m.BuckleOver(3.0, 3.0);
        m.in.Values({{kN, 400e3}, {kMy, c.My}, {kMyExtremeY, c.My}});
        EXPECT_EQ(m.Check(), steeluk::kStatusPassed) << c.My;
        EXPECT_EQ(m.r.ForceCase, 5);
        EXPECT_EQ(m.r.SectionClass, 3);
        EXPECT_NEAR(m.r.PyZy2, 36.5109e3, 0.1);
        EXPECT_NEAR(m.r.PczResistance, 1018.308e3, 1.0);
        EXPECT_NEAR(m.r.UfsNMy, c.ufs, 2e-6);
        EXPECT_NEAR(m.r.UfbNMyMz, c.ufb, 2e-6);
        EXPECT_NEAR(m.r.Ratio, c.ufb, 2e-6);
    }
}

}  // namespace
}  // namespace bs_worked_members

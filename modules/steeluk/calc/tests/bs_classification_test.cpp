// The BS classification worked by hand: the limits of each shape row at their boundaries, the
// stress ratios and their bounds, the box's second axis, the plates out of compression, the
// web's shear-buckling class, the effective plastic moduli of semi-compact sections, and the
// made-up sections that make the point not checkable. Thicknesses are powers of two so that the
// ratios at a limit are exact; py 275 N/mm^2 gives epsilon 1 unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/steelsect/force_patterns.h"
#include "common/steelsect/section_groups.h"
#include "modules/steeluk/calc/bs_classification.h"
#include "modules/steeluk/calc/bs_driver.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/calc/testing/bs_fake_accessors.h"

namespace {

using steeluk::BsForces;
using steeluk::BsPoint;
using steeluk::CODE_Result;
using steeluk::testing::BsFakeAccessors;
using steelsect::SectionData;

constexpr double kT = 1.0 / 64.0;    // flange thickness, m
constexpr double kTw = 1.0 / 128.0;  // web thickness, m
constexpr double kPy = 275e6;

// A section of the shape's plate layout with the given flange and web widths; the fibres at half
// the widths, A 0.01 m^2, Iy 1e-4 and Iz 1e-5 m^4, so that every moment compresses a corner.
SectionData Plates(double b, double h, double t = kT, double tw = kTw)
{
    SectionData s;
    s.b = b;
    s.h = h;
    s.tf = t;
    s.tw = tw;
    s.d16 = s.d17 = b / 2.0;
    s.d18 = s.d19 = h / 2.0;
    s.A = 0.01;
    s.Iy = 1e-4;
    s.Iz = 1e-5;
    return s;
}

// Rolled I (shape 20): B / (2T) = flange, (h - 2T) / tw = web (root radius 0).
SectionData RolledI(double flange, double web, double tw = kTw)
{
    return Plates(2.0 * kT * flange, web * tw + 2.0 * kT, kT, tw);
}
// Angle (shape 1): B / T and h / tw.
SectionData Angle(double flange, double web) { return Plates(flange * kT, web * kTw); }
// Tee (shape 26): B / (2T) and h / tw.
SectionData Tee(double flange, double web) { return Plates(2.0 * kT * flange, web * kTw); }
// Channel (shape 37): B / T and (h - 2T) / tw.
SectionData Channel(double flange, double web) { return Plates(flange * kT, web * kTw + 2.0 * kT); }
// Circular hollow section (shape 34 or 36): D / t on both.
SectionData Tube(double ratio) { return Plates(ratio * kTw, ratio * kTw, kTw, kTw); }
// Hot-finished RHS (shape 31, k 3): (B - 3T) / T and (h - 3tw) / tw, with T = tw.
SectionData HotRhs(double flange, double web) { return Plates((flange + 3.0) * kTw, (web + 3.0) * kTw, kTw, kTw); }

constexpr BsForces kMy{0.0, 100e3, 0.0, 0.0, 0.0};
constexpr BsForces kMz{0.0, 0.0, 100e3, 0.0, 0.0};
constexpr BsForces kN{550e3, 0.0, 0.0, 0.0, 0.0};  // r2 = 550e3 / (0.01 * 275e6) = 0.2
constexpr BsForces kTension{-550e3, 0.0, 0.0, 0.0, 0.0};

class BsClassificationTest : public ::testing::Test {
protected:
    BsClassificationTest() : p(in, in.def, r) {}

    void Classify(SHORT shape, const SectionData& s, const BsForces& f, double py = kPy)
    {
        p.shape = shape;
        p.sectionGroup = steelsect::SectionGroup(shape);
        p.sec = s;
        p.forces = f;
        r.SectionFamily = steelsect::MapShapeToFamily(shape);
        r.ForceCase = steelsect::MatchForcePattern(f.My, f.Mz, f.N);
        r.Py = py;
        p.Epsilon = std::sqrt(2.75e8 / py);
        steeluk::ClassifySection(p);
    }

    BsFakeAccessors in;
    CODE_Result r;
    BsPoint p;
};

struct BoundaryCase {
    const char* what;
    SHORT shape;
    SectionData s;
    BsForces f;
    SHORT flangeClass;
    SHORT webClass;
};

// Each limit of each shape row: a ratio at it keeps the lower class, a ratio 0.5 above it takes
// the next. The other plate sits well inside its class 1 (or in its only class).
TEST_F(BsClassificationTest, LimitsOfEachShapeAtTheirBoundaries)
{
    const BoundaryCase cases[] = {
        // Rolled I under My: flange 9, 10, 15; web 80, 100, 120.
        {"I flange 9", 20, RolledI(9.0, 40.0), kMy, 1, 1},
        {"I flange 9.5", 20, RolledI(9.5, 40.0), kMy, 2, 1},
        {"I flange 10", 20, RolledI(10.0, 40.0), kMy, 2, 1},
        {"I flange 10.5", 20, RolledI(10.5, 40.0), kMy, 3, 1},
        {"I flange 15", 20, RolledI(15.0, 40.0), kMy, 3, 1},
        {"I flange 15.5", 20, RolledI(15.5, 40.0), kMy, 4, 1},
        {"I web 80", 20, RolledI(8.0, 80.0), kMy, 1, 1},
        {"I web 80.5", 20, RolledI(8.0, 80.5), kMy, 1, 2},
        {"I web 100", 20, RolledI(8.0, 100.0), kMy, 1, 2},
        {"I web 100.5", 20, RolledI(8.0, 100.5), kMy, 1, 3},
        {"I web 120", 20, RolledI(8.0, 120.0), kMy, 1, 3},
        {"I web 120.5", 20, RolledI(8.0, 120.5), kMy, 1, 4},
        // Rolled I under N alone: the web has no class 1 or 2 (limits 1e-7); its class-3 limit is
        // 120 / (1 + 2 * 0.2) = 85.714.
        {"I web in compression 20", 20, RolledI(8.0, 20.0), kN, 1, 3},
        {"I web in compression 85.71", 20, RolledI(8.0, 85.71), kN, 1, 3},
        {"I web in compression 85.72", 20, RolledI(8.0, 85.72), kN, 1, 4},
        // Angle under My: 9, 10, 15 on both legs; under N only 15.
        {"angle leg 9", 1, Angle(9.0, 4.0), kMy, 1, 1},
        {"angle leg 9.5", 1, Angle(9.5, 4.0), kMy, 2, 1},
        {"angle leg 15.5", 1, Angle(15.5, 4.0), kMy, 4, 1},
        {"angle web 10.5", 1, Angle(4.0, 10.5), kMy, 1, 3},
        {"angle in compression 4", 1, Angle(4.0, 4.0), kN, 3, 3},
        {"angle in compression 15.5", 1, Angle(15.5, 4.0), kN, 4, 3},
        // Tee: flange 9, 10, 15; stem 8, 9, 18.
        {"tee stem 8", 26, Tee(4.0, 8.0), kMy, 1, 1},
        {"tee stem 8.5", 26, Tee(4.0, 8.5), kMy, 1, 2},
        {"tee stem 9.5", 26, Tee(4.0, 9.5), kMy, 1, 3},
        {"tee stem 18", 26, Tee(4.0, 18.0), kMy, 1, 3},
        {"tee stem 18.5", 26, Tee(4.0, 18.5), kMy, 1, 4},
        // Channel: the web 40 for every class.
        {"channel web 40", 37, Channel(4.0, 40.0), kMy, 1, 1},
        {"channel web 40.5", 37, Channel(4.0, 40.5), kMy, 1, 4},
        // Circular hollow sections: 40, 50, 140 eps^2 in bending, 80 eps^2 in compression.
        {"tube 40", 34, Tube(40.0), kMy, 1, 1},
        {"tube 40.5", 34, Tube(40.5), kMy, 2, 2},
        {"tube 50.5", 34, Tube(50.5), kMy, 3, 3},
        {"tube 140", 34, Tube(140.0), kMy, 3, 3},
        {"tube 140.5", 34, Tube(140.5), kMy, 4, 4},
        {"tube in compression 80", 34, Tube(80.0), kN, 3, 3},
        {"tube in compression 80.5", 34, Tube(80.5), kN, 4, 4},
        // Hot-finished RHS under My, J = 40: flange min(28, 80 - 40), min(32, 62 - 20), 40 =
        // 28, 32, 40; web 64, 80, 120.
        {"RHS flange 28", 31, HotRhs(28.0, 40.0), kMy, 1, 1},
        {"RHS flange 28.5", 31, HotRhs(28.5, 40.0), kMy, 2, 1},
        {"RHS flange 32.5", 31, HotRhs(32.5, 40.0), kMy, 3, 1},
        {"RHS flange 40.5", 31, HotRhs(40.5, 40.0), kMy, 4, 1},
        // The web ratio J also lowers the flange limits: J 64.5 gives 15.5, 29.75 (flange 10 is
        // class 1); J 80.5 gives -0.5 (no class 1) and 21.75 (class 2); J 120.5 gives -40.5 and
        // 1.75 (class 3).
        {"RHS web 64.5", 31, HotRhs(10.0, 64.5), kMy, 1, 2},
        {"RHS web 80.5", 31, HotRhs(10.0, 80.5), kMy, 2, 3},
        {"RHS web 120.5", 31, HotRhs(10.0, 120.5), kMy, 3, 4},
        // J = 60 lowers the class-1 flange limit to 80 - 60 = 20.
        {"RHS flange 20 with J 60", 31, HotRhs(20.0, 60.0), kMy, 1, 1},
        {"RHS flange 20.5 with J 60", 31, HotRhs(20.5, 60.0), kMy, 2, 1},
    };
    for (const BoundaryCase& c : cases) {
        r = CODE_Result{};
        p.reason = 0;
        Classify(c.shape, c.s, c.f);
        EXPECT_EQ(p.reason, 0) << c.what;
        EXPECT_EQ(r.FlangeClass, c.flangeClass) << c.what;
        EXPECT_EQ(r.WebClass, c.webClass) << c.what;
    }
}

// epsilon below 1 scales every limit: py 355 N/mm^2, eps^2 = 275 / 355 = 0.774648, the tube's
// class-3 limit 140 eps^2 = 108.45; the I flange's class-3 limit 15 eps = 13.2024.
TEST_F(BsClassificationTest, EpsilonScalesTheLimits)
{
    Classify(34, Tube(108.4), kMy, 355e6);
    EXPECT_EQ(r.WebClass, 3);
    EXPECT_NEAR(r.WebLimit3, 140.0 * 275.0 / 355.0, 1e-9);
    Classify(34, Tube(108.5), kMy, 355e6);
    EXPECT_EQ(r.WebClass, 4);
    Classify(20, RolledI(13.2, 40.0), kMy, 355e6);
    EXPECT_EQ(r.FlangeClass, 3);
    Classify(20, RolledI(13.21, 40.0), kMy, 355e6);
    EXPECT_EQ(r.FlangeClass, 4);
}

// A cold-formed RHS in bending about y: web limits 56, 70, 105 (hot-finished 64, 80, 120); the
// flange ratio takes k = 5: (B - 5T) / T.
TEST_F(BsClassificationTest, ColdFormedAndHotFinishedRhsWebLimits)
{
    in.def.Thermique = 0;
    Classify(31, Plates(15.0 * kTw, 45.0 * kTw, kTw, kTw), kMy);
    EXPECT_EQ(r.FlangeRatio, 10.0);
    EXPECT_EQ(r.WebRatio, 40.0);
    EXPECT_EQ(r.WebLimit1, 56.0);
    EXPECT_EQ(r.WebLimit2, 70.0);
    EXPECT_EQ(r.WebLimit3, 105.0);
    in.def.Thermique = 1;
    Classify(31, Plates(15.0 * kTw, 45.0 * kTw, kTw, kTw), kMy);
    EXPECT_EQ(r.FlangeRatio, 12.0);
    EXPECT_EQ(r.WebLimit1, 64.0);
    EXPECT_EQ(r.WebLimit2, 80.0);
    EXPECT_EQ(r.WebLimit3, 120.0);
}

// An angle under N alone with b/T 14 (limits 0, 0, 15 eps): class 3 by its leg; its combined legs
// (b + h) / t against 24 eps: 14 + 10 = 24 is class 3, 14 + 10.5 = 24.5 class 4.
TEST_F(BsClassificationTest, AngleCombinedLegs)
{
    Classify(1, Angle(14.0, 10.0), kN);
    EXPECT_EQ(r.FlangeClass, 3);
    EXPECT_EQ(r.Element3Ratio, 24.0);
    EXPECT_EQ(r.Element3Class, 3);
    EXPECT_EQ(r.SectionClass, 3);
    Classify(1, Angle(14.0, 10.5), kN);
    EXPECT_EQ(r.Element3Class, 4);
    EXPECT_EQ(r.SectionClass, 4);
}

// The web limits of an I under N and My (case 5). Web ratio 64 with tw 1/128: d = 0.5 m,
// d tw py = 0.5 / 128 * 275e6 = 1 074 218.75 N.
//   N = +537 109.375: r1 = 0.5, r2 = N / (A py) = 0.1953125;
//     80 / 1.5 = 53.333, 100 / (1 + 0.75) = 57.143, 120 / 1.390625 = 86.292.
//   N = -537 109.375: r1 = -0.5 (class 2 by the plain form): 80 / 0.5 = 160, 100 / 0.5 = 200,
//     120 / 0.609375 = 196.923.
//   N = 1.5 d tw py: r1 1.5 is kept as 1.0; N = -1.2 d tw py: -0.999; -1.0 stays -1.0, and its
//   limits 80 / 0 and 100 / 0 take 0: the first is raised to 40, the second no class (1e-7).
TEST_F(BsClassificationTest, StressRatiosAndTheWebRule)
{
    constexpr double dtwpy = 1074218.75;
    Classify(20, RolledI(8.0, 64.0), {0.5 * dtwpy, 100e3, 0.0, 0.0, 0.0});
    EXPECT_EQ(r.LimitExtra1, 0.5);
    EXPECT_NEAR(r.LimitExtra2, 0.1953125, 1e-12);
    EXPECT_NEAR(r.WebLimit1, 80.0 / 1.5, 1e-9);
    EXPECT_NEAR(r.WebLimit2, 100.0 / 1.75, 1e-9);
    EXPECT_NEAR(r.WebLimit3, 120.0 / 1.390625, 1e-9);
    Classify(20, RolledI(8.0, 64.0), {-0.5 * dtwpy, 100e3, 0.0, 0.0, 0.0});
    EXPECT_EQ(r.LimitExtra1, -0.5);
    EXPECT_NEAR(r.WebLimit1, 160.0, 1e-9);
    EXPECT_NEAR(r.WebLimit2, 200.0, 1e-9);
    EXPECT_NEAR(r.WebLimit3, 120.0 / 0.609375, 1e-9);

    const struct {
        double n;
        double r1;
    } bounds[] = {{1.5, 1.0}, {-1.2, -0.999}, {-1.0, -1.0}};
    for (const auto& b : bounds) {
        Classify(20, RolledI(8.0, 64.0), {b.n * dtwpy, 100e3, 0.0, 0.0, 0.0});
        EXPECT_EQ(r.LimitExtra1, b.r1) << b.n;
        EXPECT_TRUE(std::isfinite(r.WebLimit1) && std::isfinite(r.WebLimit2)) << b.n;
    }
    EXPECT_EQ(r.WebLimit1, 40.0);
    EXPECT_EQ(r.WebLimit2, 1e-7);
}

// The web of the I under N alone: r2 = 1 gives 120 / 3 = 40, r2 = 2 gives 24, raised to 40.
TEST_F(BsClassificationTest, CompressedWebLimitRaisedTo40Epsilon)
{
    Classify(20, RolledI(8.0, 20.0), {2.75e6, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(r.WebLimit1, 1e-7);
    EXPECT_EQ(r.WebLimit2, 1e-7);
    EXPECT_EQ(r.WebLimit3, 40.0);
    Classify(20, RolledI(8.0, 20.0), {5.5e6, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(r.WebLimit3, 40.0);
}

// Pure tension: no corner compressed, so class 1 however slender the plates. Mz alone on an I:
// the web's top and bottom carry no stress, so the web is class 1 while the flange (ratio 20)
// is slender.
TEST_F(BsClassificationTest, PlatesOutOfCompressionArePlastic)
{
    Classify(20, RolledI(20.0, 200.0), kTension);
    EXPECT_EQ(r.SectionClass, 1);
    EXPECT_EQ(r.FlangeClass, 1);
    EXPECT_EQ(r.WebClass, 1);
    EXPECT_EQ(r.FlangeRatio, 20.0);
    Classify(20, RolledI(20.0, 200.0), kMz);
    EXPECT_EQ(r.WebClass, 1);
    EXPECT_EQ(r.FlangeClass, 4);
    EXPECT_EQ(r.SectionClass, 4);
}

// A hot-finished RHS, flange ratio 30 and web ratio 60, bent about both axes (N 0, r1 = r2 = 0):
//   axis y: flange limits min(28, 80 - 60) = 20, min(32, 62 - 30) = 32, 40 -> class 2;
//           web 64, 80, 120 -> class 1.
//   axis z: the ratios swap (flange 60, web 30, J 30): flange 28, 32, 40 -> S = 4; web 64, 80,
//           120 -> U = 1.
//   Both moments: the web takes S (4) with the z flange limits; the flange keeps its class 2 and
//   its y limits; the flange ratio shown is the z web ratio 30, the web ratio the y one 60.
//   Mz alone: the z ratios and limits stay, flange class 4, web class 1.
TEST_F(BsClassificationTest, BoxSecondAxis)
{
    Classify(31, HotRhs(30.0, 60.0), {0.0, 100e3, 100e3, 0.0, 0.0});
    EXPECT_EQ(r.FlangeClass, 2);
    EXPECT_EQ(r.WebClass, 4);
    EXPECT_EQ(r.SectionClass, 4);
    EXPECT_EQ(r.FlangeRatio, 30.0);
    EXPECT_EQ(r.WebRatio, 60.0);
    EXPECT_EQ(r.FlangeLimit1, 20.0);
    EXPECT_EQ(r.WebLimit1, 28.0);
    EXPECT_EQ(r.WebLimit3, 40.0);

    Classify(31, HotRhs(30.0, 60.0), kMz);
    EXPECT_EQ(r.FlangeClass, 4);
    EXPECT_EQ(r.WebClass, 1);
    EXPECT_EQ(r.FlangeRatio, 60.0);
    EXPECT_EQ(r.WebRatio, 30.0);
    EXPECT_EQ(r.FlangeLimit1, 28.0);
}

// Shear buckling of the web: a rolled I (family 4) takes Av = h tw, so d/t = h / tw against
// 70 eps; a welded I (shape 30, family 10) against 62 eps. Only with a shear force Fvz.
TEST_F(BsClassificationTest, WebShearBucklingClass)
{
    const struct {
        SHORT shape;
        double hOverTw;
        double fvz;
        SHORT expected;
    } cases[] = {
        {20, 70.0, 1e3, 1}, {20, 70.5, 1e3, 4}, {20, 70.5, 0.0, 1}, {30, 62.0, 1e3, 1}, {30, 62.5, 1e3, 4},
    };
    for (const auto& c : cases) {
        r = CODE_Result{};
        SectionData s = RolledI(4.0, 40.0);
        s.h = c.hOverTw * kTw;
        Classify(c.shape, s, {0.0, 100e3, 0.0, 0.0, c.fvz});
        EXPECT_EQ(r.WebShearClass, c.expected) << c.shape << " " << c.hOverTw;
        EXPECT_LE(r.SectionClass, 2) << "the shear class does not enter the section class";
    }
}

// Semi-compact I under My: flange ratio 12 (class 3 between 10 and 15), web ratio 50 (class 1).
//   flange: ((15/12)^2 - 1) / ((15/10)^2 - 1) = 0.5625 / 1.25 = 0.45;
//   web: ((120/50)^2 - 1) / ((120/100)^2 - 1) = 4.76 / 0.44 = 10.82 (beyond S, the flange governs);
//   SeffY = 1e-3 + 0.45 * 0.2e-3 = 1.09e-3; SeffZ = 2e-4 + 0.45 * 1e-4 = 2.45e-4.
TEST_F(BsClassificationTest, EffectivePlasticModulusOfAnI)
{
    Classify(20, RolledI(12.0, 50.0), kMy);
    ASSERT_EQ(r.SectionClass, 3);
    r.Zy = 1e-3;
    r.Sy = 1.2e-3;
    r.Zz = 2e-4;
    r.Sz = 3e-4;
    steeluk::SemiCompactModulus(p);
    EXPECT_NEAR(r.SeffY, 1.09e-3, 1e-15);
    EXPECT_NEAR(r.SeffZ, 2.45e-4, 1e-15);
}

// A semi-compact tube (shape 36) at D/t = 140 with py 275: sqrt(140 / 140 * 275 / 275) = 1, so
// SeffY = SeffZ = ZelY. At D/t 100: sqrt(1.4) - 1 = 0.183216, times 1.485 = 0.272076 of S - Z,
// which the step's bounds keep: 1e-3 + 0.272076 * 0.3e-3 = 1.081623e-3.
TEST_F(BsClassificationTest, EffectivePlasticModulusOfATube)
{
    Classify(36, Tube(140.0), kMy);
    ASSERT_EQ(r.SectionClass, 3);
    r.Zy = r.Zz = 1e-3;
    r.Sy = r.Sz = 1.3e-3;
    steeluk::SemiCompactModulus(p);
    EXPECT_DOUBLE_EQ(r.SeffY, 1e-3);
    EXPECT_DOUBLE_EQ(r.SeffZ, 1e-3);
    r.WebRatio = 100.0;
    steeluk::SemiCompactModulus(p);
    EXPECT_NEAR(r.SeffY, 1e-3 + 1.485 * (std::sqrt(1.4) - 1.0) * 0.3e-3, 1e-15);
    EXPECT_NEAR(r.SeffY, 1.081623e-3, 1e-9);
}

// A semi-compact hot-finished RHS (flange 36, web 30, class 3 by its flange under My): on the
// limits of My alone, flange (40/36 - 1) / (40/32 - 1) = 0.111111 / 0.25 = 0.444444; web (120/30
// - 1) / (120/80 - 1) = 6 (beyond S). SeffY = 1e-3 + 0.444444 * 0.2e-3 = 1.088889e-3. About z the
// ratios swap (flange 30, web 36, J 36, limits for Mz alone, r1 = 0): flange min(28, 44) = 28,
// min(32, 44) = 32, 40 -> 30 is compact, (40/30 - 1) / (40/32 - 1) = 1.333 -> beyond S;
// web 64, 80, 120: (120/36 - 1) / 0.5 -> beyond S. SeffZ = Sz. The point's own classes return.
TEST_F(BsClassificationTest, EffectivePlasticModulusOfAnRhs)
{
    Classify(31, HotRhs(36.0, 30.0), kMy);
    ASSERT_EQ(r.SectionClass, 3);
    const CODE_Result classified = r;
    r.Zy = 1e-3;
    r.Sy = 1.2e-3;
    r.Zz = 8e-4;
    r.Sz = 9e-4;
    steeluk::SemiCompactModulus(p);
    EXPECT_NEAR(r.SeffY, 1e-3 + 0.2e-3 * (4.0 / 9.0), 1e-15);
    EXPECT_EQ(r.SeffZ, 9e-4);
    EXPECT_EQ(r.FlangeRatio, classified.FlangeRatio);
    EXPECT_EQ(r.WebLimit1, classified.WebLimit1);
    EXPECT_EQ(r.SectionClass, 3);
}

// Made-up plates: a thickness a ratio divides by at 0 or below, a width below what the formula
// deducts, an area r2 divides by at 0: not checkable, never a smaller ratio or class 1.
TEST_F(BsClassificationTest, MadeUpPlatesMakeThePointNotCheckable)
{
    const struct {
        const char* what;
        SHORT shape;
        SectionData s;
    } cases[] = {
        {"web thickness 0", 20, RolledI(8.0, 40.0, 0.0)},
        {"flange thickness negative", 20, [] {
             SectionData s = RolledI(8.0, 40.0);
             s.tf = -kT;
             s.b = -s.b;
             return s;
         }()},
        {"web depth below the flanges", 20, [] {
             SectionData s = RolledI(8.0, 40.0);
             s.h = kT;
             return s;
         }()},
        {"no area", 20, [] {
             SectionData s = RolledI(8.0, 40.0);
             s.A = 0.0;
             return s;
         }()},
        {"RHS wall 0", 31, HotRhs(10.0, 10.0) /* tw set below */},
    };
    for (const auto& c : cases) {
        r = CODE_Result{};
        p.reason = 0;
        SectionData s = c.s;
        if (c.shape == 31) s.tw = 0.0;
        Classify(c.shape, s, {100e3, 100e3, 0.0, 0.0, 0.0});
        EXPECT_EQ(p.reason, steeluk::kReasonInvalidSection) << c.what;
    }
    // The built-up angle (shape 5): B - section value 14 at 0.
    r = CODE_Result{};
    p.reason = 0;
    p.deductedWidth = 4.0 * kT;
    Classify(5, Angle(4.0, 4.0), kMy);
    EXPECT_EQ(p.reason, steeluk::kReasonInvalidSection);
}

}  // namespace

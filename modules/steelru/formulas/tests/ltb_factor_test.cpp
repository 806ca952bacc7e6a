// Lateral-torsional buckling factor phi_b (SNiP annex 7*) worked by hand for a rolled I-beam:
// h 0.4, b 0.18, t1 0.0135, Iy 2.1e-4, Iz 1.317e-5, It 3.9e-7, lef 6 m, E 2.06e11, Ry 240 MPa.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelru/formulas/ltb_factor.h"
#include "modules/steelru/formulas/ltb_unequal_flanges.h"

namespace {

using namespace steelru::formulas;

constexpr double kE = 2.06e11;
constexpr double kRy = 240e6;

TEST(LtbFactor, RolledIBeamWorkedByHand)
{
    LtbAlphaInput a;
    a.lef = 6.0;
    a.h = 0.4;
    a.b1 = 0.18;
    a.t1 = 0.0135;
    a.tw = 0.0083;
    a.torsion = 3.9e-7;
    a.iz = 1.317e-5;
    // alpha = 1.54 * (3.9e-7 / 1.317e-5) * (6 / 0.4)² = 1.54 * 0.0296128 * 225 = 10.2608200
    const double alpha = *LtbAlpha(a);
    EXPECT_NEAR(alpha, 10.2608200, 1e-6);
    // load position 1, upper flange, not braced: psi = 5.05 + 0.09 * alpha = 5.9734738
    const double psi = LtbPsi(alpha, 1, 1, false, 0);
    EXPECT_NEAR(psi, 5.9734738, 1e-6);
    // phi1 = 5.9734738 * (1.317e-5 / 2.1e-4) * (0.4 / 6)² * 2.06e11 / 240e6
    //      = 5.9734738 * 0.0627143 * 0.0044444 * 858.3333 = 1.4291141
    const double phi1 = *LtbPhi1(psi, 1.317e-5, 2.1e-4, 0.4, 6.0, kE, kRy, false);
    EXPECT_NEAR(phi1, 1.4291141, 1e-6);
    // phi_b = 0.68 + 0.21 * 1.4291141 = 0.9801140
    EXPECT_NEAR(LtbPhiB(phi1), 0.9801140, 1e-6);
    // a channel takes 0.7 phi1
    EXPECT_NEAR(*LtbPhi1(psi, 1.317e-5, 2.1e-4, 0.4, 6.0, kE, kRy, true), 0.7 * 1.4291141, 1e-6);
    // with the braced coefficients: psi' = 2.25 + 0.07 * alpha = 2.9682574, phi1 = 0.7101360
    EXPECT_NEAR(LtbPsiBraced(alpha), 2.9682574, 1e-6);
    EXPECT_NEAR(*LtbPhi1(LtbPsiBraced(alpha), 1.317e-5, 2.1e-4, 0.4, 6.0, kE, kRy, false), 0.7101360, 1e-6);
}

TEST(LtbAlpha, WeldedSectionsAndMissingDivisors)
{
    LtbAlphaInput a;
    a.welded = true;
    a.lef = 6.0;
    a.h = 0.5;
    a.b1 = 0.2;
    a.t1 = 0.012;
    a.tw = 0.008;
    // h1 = 0.488; (6 * 0.012 / (0.488 * 0.2))² = 0.7377049² = 0.5442086;
    // 0.5 * 0.488 * 5.12e-7 / (0.2 * 1.728e-6) = 0.3614815; alpha = 8 * 0.5442086 * 1.3614815
    EXPECT_NEAR(*LtbAlpha(a), 5.9274389, 1e-6);
    a.b1 = 0.0;
    EXPECT_FALSE(LtbAlpha(a));
    a.welded = false;
    a.iz = 0.0;
    EXPECT_FALSE(LtbAlpha(a));
}

TEST(LtbPsi, RowsByLoadPositionBracingAndAlpha)
{
    const struct {
        double alpha;
        int position, level;
        bool braced;
        int restraints;
        double psi;
    } cases[] = {
        {40.0, 0, 0, true, 0, 5.05},                           // 2.25 + 2.8
        {40.01, 0, 0, true, 0, 3.6 + 1.6004 - 0.000035 * 40.01 * 40.01},
        {10.0, 1, 0, true, 1, 2.95 * 1.75},                   // one restraint point
        {10.0, 2, 1, true, 1, 2.95 * 1.6},
        {10.0, 0, 1, true, 1, 2.95 * 1.3},
        {10.0, 4, 0, true, 1, 2.95 * 1.14},
        {10.0, 2, 0, true, 2, 2.95},
        {10.0, 2, 0, false, 0, 1.75 + 0.9},
        {50.0, 2, 0, false, 0, 3.3 + 2.65 - 0.1125},
        {50.0, 0, 0, false, 0, 3.15 + 2.0 - 0.0675},
        {10.0, 4, 1, false, 0, 3.8 + 0.8},
        {28.0, 3, 0, false, 0, 0.16 * 28 + 1.0},
        {28.0, 3, 1, false, 0, 0.08 * 28 + 6.2},
        {30.0, 3, 1, true, 1, 1.5 + 7.0},
        {16.0, 5, 1, true, 1, 1.42 * 4.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LtbPsi(c.alpha, c.position, c.level, c.braced, c.restraints), c.psi, 1e-9)
            << c.alpha << " t " << c.position << " L " << c.level;
    }
}

TEST(LtbPhiB, FromPhi1)
{
    EXPECT_EQ(LtbPhiB(0.5), 0.5);
    EXPECT_EQ(LtbPhiB(0.85), 0.85);
    EXPECT_NEAR(LtbPhiB(1.0), 0.89, 1e-15);
    EXPECT_EQ(LtbPhiB(2.0), 1.0);  // 1.1 lowered to 1.0
    EXPECT_EQ(LtbPhiB(-1.0), 1e-6);
    // A psi turned negative by a nonsense alpha (2000, braced, t 0: 3.6 + 80 - 140 = -56.4) gives
    // a negative phi1; phi_b takes the floor, so the check fails rather than passes.
    const double psi = LtbPsi(2000.0, 0, 0, true, 0);
    EXPECT_NEAR(psi, -56.4, 1e-9);
    EXPECT_EQ(LtbPhiB(*LtbPhi1(psi, 1.317e-5, 2.1e-4, 0.4, 6.0, kE, kRy, false)), 1e-6);
}

TEST(FlangeWidthRule, LimitOfTheRolledBeam)
{
    // bc/tc = 13.33 is raised to 15; h' = 0.4 - 0.027 = 0.373, r = 0.18/0.373 = 0.4825737;
    // (0.35 + 0.048 + 0.4825737 * (0.76 - 0.3)) / sqrt(0.00116505) = 0.6199839 / 0.0341328
    const FlangeWidthCoefficients k = SelectFlangeWidthCoefficients(0, 5, 0);
    EXPECT_NEAR(*FlangeWidthLimit(0.18, 0.0135, 0.4, 0.0135, 0.0135, kRy / kE, k), 18.163871, 1e-5);
    // bc/tc = 36 > 35, h'/bc below 1, and at 6
    EXPECT_FALSE(FlangeWidthLimit(0.36, 0.01, 0.8, 0.01, 0.01, kRy / kE, k));
    EXPECT_FALSE(FlangeWidthLimit(0.18, 0.0135, 0.17, 0.0, 0.0, kRy / kE, k));
    EXPECT_TRUE(FlangeWidthLimit(0.18, 0.0135, 0.18, 0.0, 0.0, kRy / kE, k));
    EXPECT_FALSE(FlangeWidthLimit(0.125, 0.005, 0.75, 0.0, 0.0, kRy / kE, k));
    EXPECT_FALSE(FlangeWidthLimit(0.18, 0.0, 0.4, 0.0135, 0.0135, kRy / kE, k));
    EXPECT_FALSE(FlangeWidthLimit(0.18, 0.0135, 0.4, 0.0135, 0.0135, 0.0, k));
}

TEST(FlangeWidthRule, CoefficientSets)
{
    const struct {
        int position, state, level;
        double a0, a1, a2;
    } cases[] = {
        {5, 5, 0, 0.41, 0.73, 0.016}, {0, 1, 1, 0.41, 0.73, 0.016},
        {0, 5, 0, 0.35, 0.76, 0.02}, {2, 5, 1, 0.57, 0.92, 0.02},
    };
    for (const auto& c : cases) {
        const FlangeWidthCoefficients k = SelectFlangeWidthCoefficients(c.position, c.state, c.level);
        EXPECT_EQ(k.a0, c.a0);
        EXPECT_EQ(k.a1, c.a1);
        EXPECT_EQ(k.a2, c.a2);
    }
}

TEST(FlangeWidthRule, PlasticReserveLowersTheLimit)
{
    // tau = 0.3 Rs: c1 = c, 1 - 0.7 * 0.12 / 0.12
    EXPECT_NEAR(PlasticFlangeWidthFactor(1.12, 30.0, 100.0), 0.3, 1e-12);
    // tau = 0.7 Rs: c1 = 1.05 * sqrt(0.51 / 0.657) * 1.12 = 1.0361192, 1 - 0.7 * 0.0361192 / 0.12
    EXPECT_NEAR(PlasticFlangeWidthFactor(1.12, -70.0, 100.0), 0.7893046, 1e-7);
    EXPECT_EQ(PlasticFlangeWidthFactor(1.12, 95.0, 100.0), 1.0);
    EXPECT_EQ(PlasticFlangeWidthFactor(1.12, 0.0, 100.0), 1.0);
    EXPECT_EQ(PlasticFlangeWidthFactor(1.0, 30.0, 100.0), 1.0);
}

UnequalFlangeLtbInput Tee()
{
    UnequalFlangeLtbInput in;
    in.tee = true;
    in.flanges = {0.2, 0.012, 0.0, 0.0, 0.045, 0.155};
    in.h = 0.2;
    in.lef = 12.0;
    in.torsion = 3e-7;
    in.iy = 1.2e-5;
    in.iz = 8e-6;
    in.e = kE;
    in.ry = kRy;
    in.alpha = 5.0;
    in.loadPosition = 1;
    in.loadLevel = 0;
    in.my = 1e4;
    return in;
}

TEST(UnequalFlangeLtbFactor, TeeWorkedByHand)
{
    // d19 > d18: flange 1 is A, hA = 0.045 - 0.006 = 0.039, hB = 0.155; n = 1 (tee).
    // D = 3.265, C = 0.0826 * 5 = 0.413; bA/h = 1: delta = 0.47 - 0.035 * 1.928 = 0.40252 = Delta;
    // P = 1 + 0.734 * 0.40252 = 1.2954497 = B (L = 0);
    // psi = 3.265 * (1.2954497 + sqrt(1.6781899 + 0.413)) * (0.8 + 0.02) = 7.3399368;
    // (Iz/Iy) psi 2h / lef² E/Ry = 0.6666667 * 7.3399368 * 0.4 / 144 * 858.3333 = 11.6668748;
    // phi1 = 0.4550081, phi2 = 1.8083656 > 0.85 with flange A compressed:
    // phi_b = phi1 (0.21 + 0.68 / phi1) = 0.21 * 0.4550081 + 0.68 = 0.7755517
    const UnequalFlangeLtb r = *UnequalFlangeLtbFactor(Tee());
    EXPECT_NEAR(r.b, 1.2954497, 1e-7);
    EXPECT_NEAR(r.c, 0.413, 1e-12);
    EXPECT_EQ(r.d, 3.265);
    EXPECT_NEAR(r.psi, 7.3399368, 1e-6);
    EXPECT_NEAR(r.phi1, 0.4550081, 1e-7);
    EXPECT_NEAR(r.phi2, 1.8083656, 1e-6);
    EXPECT_NEAR(r.phiB, 0.7755517, 1e-7);
}

// The tee above written with its flange on either fibre, under a moment of either sign: B's sign
// and phi_b follow the flange the moment compresses, never the fibre it lies on.
TEST(UnequalFlangeLtbFactor, TeeGivesOneFactorWhicheverWayUpItIsWritten)
{
    // Flange A is always the flange, hA = 0.045 - 0.006 = 0.039, hB = 0.155; C = 0.413, D = 3.265,
    // Delta = 0.40252, P = 1.2954497; (Iz/Iy) psi 2h / lef² E/Ry = psi * 1.5895128.
    //   flange compressed, L = 0: B = P, psi 7.3399368, phi1 0.4550081, phi2 1.8083656 > 0.85:
    //     phi_b = 0.21 phi1 + 0.68 = 0.7755517 (TeeWorkedByHand);
    //   stem compressed, L = 0: B = -P, psi = 3.265 (sqrt(1.6781899 + 0.413) - 1.2954497) 0.82
    //     = 0.4033219, phi1 0.0250022, phi2 0.0993678 <= 0.85: phi_b = phi2;
    //   flange compressed, L = 1: B = P - 1 = 0.2954497, psi = 3.265 (0.2954497 + sqrt(0.0872906
    //     + 0.413)) 0.82 = 2.6846943, phi1 0.1664262, phi2 0.6614374 <= 0.85: phi_b = phi1;
    //   stem compressed, L = 1: B = 1 - P, psi = 3.265 (0.7073122 - 0.2954497) 0.82 = 1.1026795,
    //     phi1 0.0683559, phi2 0.2716710: phi_b = phi2.
    struct Case {
        const char* what;
        int flangeFibre;
        double my;
        int loadLevel;
        double b, psi, phi1, phi2, phiB;
    };
    const Case cases[] = {
        {"flange on fibre 1, My > 0", 1, 1e4, 0, 1.2954497, 7.3399368, 0.4550081, 1.8083656, 0.7755517},
        {"flange on fibre 2, My < 0", 2, -1e4, 0, 1.2954497, 7.3399368, 0.4550081, 1.8083656, 0.7755517},
        {"flange on fibre 1, My < 0", 1, -1e4, 0, -1.2954497, 0.4033219, 0.0250022, 0.0993678, 0.0993678},
        {"flange on fibre 2, My > 0", 2, 1e4, 0, -1.2954497, 0.4033219, 0.0250022, 0.0993678, 0.0993678},
        {"flange on fibre 1, My > 0, level 1", 1, 1e4, 1, 0.2954497, 2.6846943, 0.1664262, 0.6614374, 0.1664262},
        {"flange on fibre 2, My < 0, level 1", 2, -1e4, 1, 0.2954497, 2.6846943, 0.1664262, 0.6614374, 0.1664262},
        {"flange on fibre 1, My < 0, level 1", 1, -1e4, 1, -0.2954497, 1.1026795, 0.0683559, 0.2716710, 0.2716710},
        {"flange on fibre 2, My > 0, level 1", 2, 1e4, 1, -0.2954497, 1.1026795, 0.0683559, 0.2716710, 0.2716710},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnequalFlangeLtbInput in = Tee();
        const double d18 = c.flangeFibre == 1 ? 0.045 : 0.155;
        in.flanges = FlangesByFibre({0.2, 0.012, 0.0, 0.0, d18, 0.2 - d18}, c.flangeFibre);
        in.my = c.my;
        in.loadLevel = c.loadLevel;
        const UnequalFlangeLtb r = *UnequalFlangeLtbFactor(in);
        EXPECT_NEAR(r.b, c.b, 1e-7);
        EXPECT_NEAR(r.psi, c.psi, 1e-6);
        EXPECT_NEAR(r.phi1, c.phi1, 1e-7);
        EXPECT_NEAR(r.phi2, c.phi2, 1e-7);
        EXPECT_NEAR(r.phiB, c.phiB, 1e-7);
    }
}

TEST(UnequalFlangeLtbFactor, WeldedUnequalIWorkedByHand)
{
    // flange 1 0.3 x 0.014 (IA = 3.15e-5), flange 2 0.2 x 0.012 (IB = 8e-6), d19 > d18: F.
    // n = 3.15e-5 / 3.95e-5 = 0.7974684; mu = 0.385 * 8e-7 * 3.95e-5 / 2.52e-10 * (4/0.6)² = 2.1456790;
    // G = 0.7974684 * 0.2025316 * 12.0156790 = 1.9406833; t = 0: C = 0.481 G = 0.9334687, D = 2.247;
    // bA/h = 0.5: delta = 0.47 - 0.035 * 0.5 * 1.482 = 0.444065, Delta = 0.5949367 * 0.444065 = 0.2641906;
    // Q = 0.7974684 + 1.145 * 0.2641906 = 1.0999666; My < 0 compresses fibre 2, flange B:
    // B = 1 - Q = -0.0999666 (L = 1);
    // psi = 2.247 * (-0.0999666 + sqrt(0.0099933 + 0.9334687)) = 2.247 * 0.8713531 = 1.9579304;
    // (Iz/Iy) psi 2h/lef² E/Ry = 0.1 * 1.9579304 * 1.2 / 16 * 858.3333 = 12.6041770;
    // phi1 = * 0.243 = 3.0628150; phi2 = * 0.344 = 4.3358369, lef/b2 = 20: * (1.025 - 0.3), lowered to 0.95.
    // flange B compressed: phi_b = 0.68 + 0.21 * 0.95 = 0.8795
    UnequalFlangeLtbInput in;
    in.welded = true;
    in.flanges = {0.3, 0.014, 0.2, 0.012, 0.25, 0.35};
    in.h = 0.6;
    in.lef = 4.0;
    in.torsion = 8e-7;
    in.iy = 4e-4;
    in.iz = 4e-5;
    in.e = kE;
    in.ry = kRy;
    in.alpha = 4.0;
    in.loadPosition = 0;
    in.loadLevel = 1;
    in.my = -1e4;
    const UnequalFlangeLtb r = *UnequalFlangeLtbFactor(in);
    EXPECT_NEAR(r.c, 0.9334687, 1e-7);
    EXPECT_NEAR(r.b, -0.0999666, 1e-7);
    EXPECT_NEAR(r.psi, 1.9579304, 1e-6);
    EXPECT_NEAR(r.phi1, 3.0628150, 1e-6);
    EXPECT_EQ(r.phi2, 0.95);
    EXPECT_NEAR(r.phiB, 0.8795, 1e-12);
}

// A welded crane girder 800 (flanges 500 x 30 and 250 x 15, web 10) at lef 12 m in pure bending
// (t 5), the small flange compressed, written with either flange on fibre 1; alpha 7.1942520 of
// flange A (worked in ltb_phi_b_test.cpp):
//   flange A is the large flange (its fibre 238.536 mm from the centroid, the small one's 561.464
//   mm): IA = 500³·30/12 = 3.125e8, IB = 250³·15/12 = 1.953125e7 mm⁴, n = 16/17 = 0.9411765;
//   mu = 0.385·5 032 916.7·(IA + IB)/(IA·IB)·(12000/800)² = 23.7171165, C at n = 0.9 =
//   0.101·0.09·(mu + 9.87) = 0.3053069, at n = 1 0.0253 alpha = 0.1820146: C = 0.2545395;
//   bA/h = 0.625: delta = 0.4350684, Delta = (2n - 1) delta = 0.3838838; flange B compressed:
//   B = -Delta, psi = 4.315 (-0.3838838 + sqrt(0.1473668 + 0.2545395)) = 1.0790820;
//   (Iz/Iy) psi 2h/lef² E/Ry with Iz = 3.3209417e8, Iy = 2.4756903e9 mm⁴, E/Ry = 206000/305:
//   phi1 = * 223.536 = 0.2428242, phi2 = * 553.964 = 0.6017633; lef/bB = 12000/250 = 48 lies
//   beyond 25: phi2 kept (the large flange's 500 would give 24 and lower phi2 to 0.4346448);
//   phi2 <= 0.85: phi_b = phi2.
TEST(UnequalFlangeLtbFactor, GirderReadsFlangeBWidthWhicheverWayUp)
{
    constexpr double kNear = 0.238536121673;
    constexpr double kFar = 0.561463878327;
    const struct {
        const char* what;
        FlangePair flanges;
        double my;
    } cases[] = {
        {"large flange on fibre 1", {0.5, 0.03, 0.25, 0.015, kNear, kFar}, -1e5},
        {"large flange on fibre 2", {0.25, 0.015, 0.5, 0.03, kFar, kNear}, 1e5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnequalFlangeLtbInput in;
        in.welded = true;
        in.flanges = c.flanges;
        in.h = 0.8;
        in.lef = 12.0;
        in.torsion = 5.0329166667e-6;
        in.iy = 2.475690307351e-3;
        in.iz = 3.320941666667e-4;
        in.e = 2.06e11;
        in.ry = 3.05e8;
        in.alpha = 7.1942520;
        in.loadPosition = 5;
        in.my = c.my;
        const UnequalFlangeLtb r = *UnequalFlangeLtbFactor(in);
        EXPECT_NEAR(r.c, 0.2545395, 1e-7);
        EXPECT_NEAR(r.b, -0.3838838, 1e-7);
        EXPECT_NEAR(r.psi, 1.0790820, 1e-7);
        EXPECT_NEAR(r.phi1, 0.2428242, 1e-7);
        EXPECT_NEAR(r.phi2, 0.6017633, 1e-7);
        EXPECT_NEAR(r.phiB, 0.6017633, 1e-7);
    }
}

TEST(UnequalFlangeLtbFactor, SmallWeldedFlangesEachDivideByThemselves)
{
    // Flanges 120 x 8 (1, A: d19 > d18) and 100 x 8 mm: IA = 0.12³·0.008/12 = 1.152e-6,
    // IB = 0.1³·0.008/12 = 6.666667e-7 (IA·IB = 7.68e-13 m^8). n = 1.152/1.818667 = 0.6334311;
    // mu = 0.385·5.8e-8·(1/IA + 1/IB)·(6/0.3)² = 0.385·5.8e-8·2368055.6·400 = 21.151472;
    // G = 0.6334311·0.3665689·31.021472 = 7.2030663; t = 1: C = 0.33 G = 2.3770119, D = 3.265;
    // bA/h = 0.4: delta = 0.47 - 0.035·0.4·1.38848 = 0.4505613, Delta = 0.2668622·delta = 0.1202378;
    // B = P = n + 0.734 Delta = 0.7216856 (F, L = 0);
    // psi = 3.265·(0.7216856 + sqrt(0.5208301 + 2.3770119)) = 7.914329;
    // (Iz/Iy) psi 2h/lef² E/Ry = 0.0372951·7.914329·0.6/36·858.3333 = 4.2225072;
    // phi1 = ·0.139 = 0.5869285, phi2 = ·0.153 = 0.6460436 <= 0.85; My > 0 with F: phi_b = phi1.
    UnequalFlangeLtbInput in;
    in.welded = true;
    in.flanges = {0.12, 0.008, 0.1, 0.008, 0.143, 0.157};
    in.h = 0.3;
    in.lef = 6.0;
    in.torsion = 5.8e-8;
    in.iy = 4.88e-5;
    in.iz = 1.82e-6;
    in.e = kE;
    in.ry = kRy;
    in.alpha = 22.717677;
    in.loadPosition = 1;
    in.loadLevel = 0;
    in.my = 1e4;
    const std::optional<UnequalFlangeLtb> r = UnequalFlangeLtbFactor(in);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->c, 2.3770119, 1e-7);
    EXPECT_NEAR(r->b, 0.7216856, 1e-7);
    EXPECT_NEAR(r->psi, 7.914329, 1e-6);
    EXPECT_NEAR(r->phi1, 0.5869285, 1e-7);
    EXPECT_NEAR(r->phi2, 0.6460436, 1e-7);
    EXPECT_NEAR(r->phiB, 0.5869285, 1e-7);
    // a flange of no width still gives no value
    in.flanges.b2 = 0.0;
    EXPECT_FALSE(UnequalFlangeLtbFactor(in));
}

TEST(UnequalFlangeLtbFactor, NoValueWithoutItsDivisors)
{
    UnequalFlangeLtbInput in = Tee();
    in.lef = 0.0;
    EXPECT_FALSE(UnequalFlangeLtbFactor(in));
    in = Tee();
    in.iy = 0.0;
    EXPECT_FALSE(UnequalFlangeLtbFactor(in));
    in = Tee();
    in.alpha = -20.0;  // C = -1.652 > B² = 1.678: still a root; -30 gives none
    EXPECT_TRUE(UnequalFlangeLtbFactor(in));
    in.alpha = -30.0;
    EXPECT_FALSE(UnequalFlangeLtbFactor(in));
}

}  // namespace

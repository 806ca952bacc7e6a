// The general elastic stress check, worked by hand on the test model's I at class 3 with
// EZ = 100, S = Wpl,y / 2 = 1.1035e5 mm³, Iy = 1.943e7 mm⁴.
// Base forces Fx = −100000 N, My = 20e6 N·mm, Fz = 50000 N:
//   σN = −100000 / 2850 = −35.087719; σMy = ±20e6 / 1.943e5 = ±102.933608 (side 1 +, side 2 −);
//   normal: max(|−102.933608 − 35.087719|, |102.933608 − 35.087719|) = 138.021327;
//   shear: 50000 / Vel,z × τy with Vel,z = 1024.8 τy: 48.790008;
//   web ends at 191.5 and 8.5 above side 2: −102.933608 + 205.867216 × 0.9575 = 94.184252 and
//   −94.184252; σ1 = 59.096532, σ2 = −129.271971; d1 = d2 = 100 − 8.5 = 91.5:
//   τ = 50000 × (110350 − 5.6 × 91.5² / 2) / (1.943e7 × 5.6) = 50000 × 86907.7 / 1.08808e8 = 39.936264;
//   von Mises: √(129.271971² + 3 × 39.936264²) = 146.614999 at end 2 (90.978655 at end 1).
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/tests/point_check_fixture.h"

namespace {

using namespace nenlib;

enum StressSetup { kStressBase, kStressWelded, kStressClass4, kStressWarpingTorsion, kStressSmallTorsion, kStressAngle };

struct ElasticCase {
    const char* name;
    StressSetup setup;
    NLIB_PointForces forces;
    double normal, shear, comparison;  // ratios
    int16_t comparisonClause;
    double sigma, tau;  // of the comparison line
};

const ElasticCase kElasticCases[] = {
    // |Fx| = 100000 > 0.1 Nu = 66975: 138.021327 / 235, 48.790008 / 135.677313, 146.614999 / 235.
    {"rolled I", kStressBase, {-100000.0f, 0, 50000.0f, 20e6f, 0, 0, 0}, 0.5873248, 0.3596033, 0.6238936, 20837,
     -129.271971, 39.936264},
    // Fx = −50000 <= 66975: σN = −17.543860, σ = 120.477468, σ2 = −111.728111;
    // √(111.728111² + 3 × 39.936264²) = 131.407330 against 1.2 × 235 = 282.
    {"rolled I, small axial force", kStressBase, {-50000.0f, 0, 50000.0f, 20e6f, 0, 0, 0}, 0.5126701, 0.3596033,
     0.4659834, 20838, -111.728111, 39.936264},
    // A welded I is held to fy: 131.407330 / 235.
    {"welded I, small axial force", kStressWelded, {-50000.0f, 0, 50000.0f, 20e6f, 0, 0, 0}, 0.5126701, 0.3596033,
     0.5591801, 20837, -111.728111, 39.936264},
    // Class 4, fy,red = 200, τ,red = 110: 138.021327 / 200; τ = 50000 / (1024.8 × 110) × 110 =
    // 48.790008, / 110; 146.614999 / 200.
    {"class 4", kStressClass4, {-100000.0f, 0, 50000.0f, 20e6f, 0, 0, 0}, 0.6901066, 0.4435455, 0.7330750, 20837,
     -129.271971, 39.936264},
    // Mx = 2e5, s = 0 (c = 0.08), bimoment 5e8; elastic moduli St Venant 2e4, warping shear 5e4,
    // flange 1e8: σw = 5e8 / (235 × 1e8) × 235 = 5, τw = 2e5 / (τy × 5e4) × τy = 4, τt = 0.
    // 143.021327 / 235; 52.790008 / 135.677313; σ2 = −124.271971:
    // √(124.271971² + 3 × 39.936264²) = 142.226011, / 235.
    {"warping torsion", kStressWarpingTorsion, {-100000.0f, 0, 50000.0f, 20e6f, 0, 2e5f, 5e8f}, 0.6086014, 0.3890850,
     0.6052171, 20837, -124.271971, 39.936264},
    // Mx = 1000 N·mm exactly adds no torsion stresses: the rolled-I values.
    {"torsion at the threshold", kStressWarpingTorsion, {-100000.0f, 0, 50000.0f, 20e6f, 0, 1000.0f, 5e8f}, 0.5873248,
     0.3596033, 0.6238936, 20837, -129.271971, 39.936264},
    // Angle 100 × 10 (A = 1900, Wel = 2.5e4), Fx = 19000, My = 1e6, Fz = 10000, Mx = 2000 (no
    // torsion stresses: message 75): σ = 40 + 10 = 50; Vel,z = 2/3 × 100 × 10 τy: τ = 15;
    // √(50² + 3 × 15²) = 56.347138 against fy.
    {"angle", kStressAngle, {19000.0f, 0, 10000.0f, 1e6f, 0, 2000.0f, 0}, 0.2127660, 0.1105564, 0.2397751, 20837, 50.0,
     15.0},
};

void Prepare(PointCheckModel& t, StressSetup setup)
{
    NLIB_Section& s = t.Section();
    s.EZ = 100.0f;
    s.Props[kPropHalfWplY] = 1.1035e5f;
    if (setup == kStressWelded) s.Fabrication = kFabricationWelded;
    if (setup == kStressClass4) t.SetClass4(200.0f, 110.0f);
    if (setup == kStressWarpingTorsion) {
        t.Material().E = 200000.0f;
        t.Material().G = 80000.0f;
        s.Props[kPropIt] = 1e3f;
        s.Props[kPropIw] = 1e12f;
        s.TorsionModuli[kElasticStVenant] = 2e4f;
        s.TorsionModuli[kElasticWarpingShear] = 5e4f;
        s.TorsionModuli[kElasticFlange] = 1e8f;
    }
    if (setup == kStressAngle) t.SetAngle();
}

TEST(ElasticStressCheck, NormalShearAndComparisonLines)
{
    for (const ElasticCase& c : kElasticCases) {
        SCOPED_TRACE(c.name);
        PointCheckModel t(3);
        Prepare(t, c.setup);
        t.model.Activity.BendingY = 1;
        t.Forces() = c.forces;
        CheckElasticStresses(&t.context, &t.model, kCheckedPoint, 1);
        ASSERT_EQ(t.VerificationLineCount(), 3);
        const NLIB_CheckLine* normal = t.FirstLine();
        ASSERT_TRUE(IsPointLine(normal, 26770, 20014, 20835));
        EXPECT_TRUE(RatioNear(normal->Ratio, c.normal));
        const NLIB_CheckLine* shear = normal + 1;
        ASSERT_TRUE(IsPointLine(shear, 26770, 20014, 20836));
        EXPECT_TRUE(RatioNear(shear->Ratio, c.shear));
        const NLIB_CheckLine* comparison = normal + 2;
        ASSERT_TRUE(IsPointLine(comparison, 26770, 20014, c.comparisonClause));
        EXPECT_EQ(comparison->Value, 1.0f);
        EXPECT_EQ(comparison->Status, 3);
        EXPECT_TRUE(RatioNear(comparison->C1, c.sigma));
        EXPECT_EQ(comparison->C2, 0.0f);
        EXPECT_TRUE(RatioNear(comparison->C3, c.tau));
        EXPECT_TRUE(RatioNear(comparison->Ratio, c.comparison));
    }
}

TEST(ElasticStressCheck, TorsionMessages)
{
    PointCheckModel warping(3);
    Prepare(warping, kStressWarpingTorsion);
    warping.Forces() = {-100000.0f, 0, 50000.0f, 20e6f, 0, 2e5f, 5e8f};
    CheckElasticStresses(&warping.context, &warping.model, kCheckedPoint, 1);
    EXPECT_TRUE(warping.HasMessage(3, 26770, 20005, 20805));
    EXPECT_FALSE(warping.HasMessage(2, 26770, 20005, 20805));

    PointCheckModel threshold(3);
    Prepare(threshold, kStressWarpingTorsion);
    threshold.Forces() = {-100000.0f, 0, 50000.0f, 20e6f, 0, 1000.0f, 5e8f};
    CheckElasticStresses(&threshold.context, &threshold.model, kCheckedPoint, 1);
    EXPECT_EQ(threshold.Count(), 3);

    PointCheckModel angle(3);
    Prepare(angle, kStressAngle);
    angle.Forces() = {19000.0f, 0, 10000.0f, 1e6f, 0, 2000.0f, 0};
    CheckElasticStresses(&angle.context, &angle.model, kCheckedPoint, 1);
    EXPECT_TRUE(angle.HasMessage(75, 26770, 20005, 20805));
    EXPECT_EQ(angle.Count(), 4);
}

// A slim-floor beam (type 18) checked about y under a member bending about z: message 72.
TEST(ElasticStressCheck, WeakAxisMomentNotCoveredGivesMessage72)
{
    PointCheckModel t(3);
    Prepare(t, kStressBase);
    t.Section().Type = 18;
    t.model.Activity.BendingZ = 1;
    t.Forces() = {-100000.0f, 0, 50000.0f, 20e6f, 1e6f, 0, 0};
    CheckElasticStresses(&t.context, &t.model, kCheckedPoint, 1);
    EXPECT_TRUE(t.HasMessage(72, 26770, 20014, 0));
    EXPECT_EQ(t.VerificationLineCount(), 3);
}

}  // namespace

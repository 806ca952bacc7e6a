// The torsion check at a point, worked by hand. Class-1 I with plastic torsion moduli St Venant
// 2e4, warping shear 5e4, flange 1e8 mm³: resistances τy × 2e4 = 2713546.3 N·mm,
// τy × 5e4 = 6783865.7 N·mm and 235 × 1e8 = 2.35e10 N·mm². E = 200000, G = 80000, L = 4000 mm,
// so the torsion parameter is c = 4000 √(0.4 It / Iw).
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/tests/point_check_fixture.h"

namespace {

using namespace nenlib;

struct TorsionCheckCase {
    const char* name;
    float it, iw;  // mm⁴, mm⁶
    bool fullWarping;
    double warpingMoment;  // N·mm²
    double c1, c2, c3;
};

// Mx = 1e6 N·mm; the flange bimoment is 1e6 × 4000 × 0.25 = 1e9, or 4e9 with flag 5.
const TorsionCheckCase kTorsionCases[] = {
    // c = 4000 √(0.4 × 1e3 / 1e12) = 0.08 < 0.7: s = 0. C2 = 1e9 / 2.35e10 = 0.0425532,
    // C3 = 1e6 / 6783865.7 = 0.1474086.
    {"warping only", 1e3f, 1e12f, false, 1e9, 0.0, 0.0425532, 0.1474086},
    // Flag 5: C2 = 4e9 / 2.35e10 = 0.1702128.
    {"warping only, full bimoment", 1e3f, 1e12f, true, 4e9, 0.0, 0.1702128, 0.1474086},
    // c = 4000 √(0.4 × 1e5 / 1e6) = 800 >= 15: s = 1. C1 = 1e6 / 2713546.3 = 0.3685214.
    {"St Venant only", 1e5f, 1e6f, false, 1e9, 0.3685214, 0.0, 0.0},
    // c = 4000 √(0.4 × 1e5 / 1e10) = 8: s = (8 − 0.7) × 0.06993007 = 0.5104895.
    // C1 = 1e6 × 0.5104895 / 2713546.3 = 0.1881263; C2 = 1e9 × 0.4895105 / 2.35e10 = 0.0208302;
    // C3 = 1e6 × 0.4895105 / 6783865.7 = 0.0721580.
    {"both shares", 1e5f, 1e10f, false, 1e9, 0.1881263, 0.0208302, 0.0721580},
};

void SetTorsionSection(PointCheckModel& t, float it, float iw)
{
    t.Material().E = 200000.0f;
    t.Material().G = 80000.0f;
    t.Section().Props[kPropIt] = it;
    t.Section().Props[kPropIw] = iw;
    t.Section().TorsionModuli[kPlasticStVenant] = 2e4f;
    t.Section().TorsionModuli[kPlasticWarpingShear] = 5e4f;
    t.Section().TorsionModuli[kPlasticFlange] = 1e8f;
}

TEST(TorsionCheck, SharesOfAnI)
{
    for (const TorsionCheckCase& c : kTorsionCases) {
        SCOPED_TRACE(c.name);
        PointCheckModel t;
        SetTorsionSection(t, c.it, c.iw);
        t.model.Geometry.Flags[kFlagFullWarpingA] = c.fullWarping ? 1 : 0;
        t.Forces().Mx = -1e6f;
        EXPECT_TRUE(CheckTorsion(&t.context, &t.model, kCheckedPoint));
        EXPECT_TRUE(RatioNear(t.Forces().WarpingMoment, c.warpingMoment));
        // An I warps: message 3 alone, before the line.
        ASSERT_EQ(t.Count(), 2);
        EXPECT_TRUE(t.HasMessage(3, 26770, 20005, 20805));
        const NLIB_CheckLine* line = t.FirstLine();
        ASSERT_TRUE(IsPointLine(line, 26770, 20005, 20805));
        EXPECT_EQ(line->Status, 3);
        EXPECT_NEAR(line->C1, c.c1, 1e-5 * c.c1);
        EXPECT_NEAR(line->C2, c.c2, 1e-5 * c.c2);
        EXPECT_NEAR(line->C3, c.c3, 1e-5 * c.c3);
        EXPECT_TRUE(RatioNear(line->Ratio, c.c1 + c.c2 + c.c3));
    }
}

// A box carries torsion in St Venant shear alone: no bimoment, messages 2 and 3.
// C1 = 1e6 / (τy × 2e4) = 0.3685214.
TEST(TorsionCheck, BoxTakesStVenantShearOnly)
{
    PointCheckModel t;
    t.SetBox();
    t.Section().TorsionModuli[kPlasticStVenant] = 2e4f;
    t.Forces().Mx = 1e6f;
    t.Forces().WarpingMoment = 5e8f;
    EXPECT_TRUE(CheckTorsion(&t.context, &t.model, kCheckedPoint));
    EXPECT_EQ(t.Forces().WarpingMoment, 0.0f);
    EXPECT_TRUE(t.HasMessage(2, 26770, 20005, 20805));
    EXPECT_TRUE(t.HasMessage(3, 26770, 20005, 20805));
    ASSERT_EQ(t.VerificationLineCount(), 1);
    EXPECT_TRUE(RatioNear(t.FirstLine()->Ratio, 0.3685214));
    EXPECT_EQ(t.FirstLine()->C2, 0.0f);
}

// An angle's torsion is not checked: message 75 and nothing else.
TEST(TorsionCheck, AngleGetsMessage75)
{
    PointCheckModel t;
    t.SetAngle();
    t.Forces().Mx = 6000.0f;
    EXPECT_FALSE(CheckTorsion(&t.context, &t.model, kCheckedPoint));
    ASSERT_EQ(t.Count(), 1);
    EXPECT_TRUE(t.HasMessage(75, 26770, 20005, 20805));
}

// Without torsion moduli the resistance is 0: the torque cannot be resisted and the line fails.
TEST(TorsionCheck, NoResistanceFails)
{
    PointCheckModel t;
    SetTorsionSection(t, 1e5f, 1e6f);
    t.Section().TorsionModuli[kPlasticStVenant] = 0.0f;
    t.Forces().Mx = 6000.0f;
    EXPECT_TRUE(CheckTorsion(&t.context, &t.model, kCheckedPoint));
    EXPECT_EQ(t.FirstLine()->Ratio, 999.0f);
}

// A point of no valid class gets no torsion resistances: it fails rather than reuse those that
// the previous point left in the member results (0.3685214 at point 3 here).
TEST(TorsionCheck, PointOfNoClassDoesNotReuseAnotherPointsResistances)
{
    PointCheckModel t;
    SetTorsionSection(t, 1e5f, 1e6f);
    t.Forces().Mx = 1e6f;
    t.TestModel::Forces(4).Mx = 1e6f;
    t.model.Geometry.Points[3].Class = 0;
    CheckTorsion(&t.context, &t.model, kCheckedPoint);
    CheckTorsion(&t.context, &t.model, 4);
    ASSERT_EQ(t.VerificationLineCount(), 2);
    EXPECT_TRUE(RatioNear(t.FirstLine()->Ratio, 0.3685214));
    EXPECT_EQ(t.Line(t.Count() - 1).Ratio, 999.0f);
    EXPECT_EQ(t.Line(t.Count() - 1).Point, 4);
}

}  // namespace

// Torsional and flexural-torsional buckling from given critical forces, curve c, worked by hand.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

// Runs the two member checks on a model with a fixed compression of 300 kN, stored as a negative
// force. A critical force gives a slenderness, that gives a curve factor, and the factor gives the
// ratio on the check line. Results sit at index 0 for torsional and index 1 for flexural-torsional
// buckling; without a positive critical force a message takes the place of the line.
struct TorsionalCase : BucklingModel {
    TorsionalCase() { model.Results.MaxCompression = -300000.0f; }
};

TEST(CheckTorsionalBuckling, CriticalForcesOf0GiveOnlyMessages18And40)
{
    TorsionalCase t;
    CheckTorsionalBuckling(&t.context, &t.model);
    CheckFlexuralTorsionalBuckling(&t.context, &t.model);
    ASSERT_EQ(t.LineCount(), 2);
    const NLIB_CheckLine& m18 = t.Line(0);
    EXPECT_EQ(m18.Status, kStatusMessage);
    EXPECT_EQ(m18.Value, 18.0f);
    EXPECT_EQ(m18.Clause1, 26771);
    EXPECT_EQ(m18.Clause2, 22209);
    EXPECT_EQ(m18.Clause3, 22414);
    // Line order follows call order, so the second check's message comes second.
    const NLIB_CheckLine& m40 = t.Line(1);
    EXPECT_EQ(m40.Value, 40.0f);
    EXPECT_EQ(m40.Clause2, 22213);
    EXPECT_EQ(m40.Clause3, 22417);
    EXPECT_EQ(t.model.Results.TorsionalFactor[0], 0.0f);
}

TEST(CheckTorsionalBuckling, CurveCAtTheCriticalForce)
{
    TorsionalCase t;
    t.model.Member.CriticalForceT = 1e6f;
    t.model.Member.CriticalForceTF = -5.0f;  // not positive: its message only
    CheckTorsionalBuckling(&t.context, &t.model);
    CheckFlexuralTorsionalBuckling(&t.context, &t.model);
    // lambda = sqrt(669750 / 1e6) = 0.818383; k = 1 + 0.49 * 0.618383 + 0.669750 = 1.972757;
    // omega = 0.650615; ratio = 300000 / (0.650615 * 669750) = 0.688470
    EXPECT_TRUE(NearRel(0.818382551, t.model.Results.TorsionalSlenderness[0]));
    // The factor is (k − √(k² − 4λ²)) / (2λ²) = (1.972757 − 1.101259) / 1.3395 = 0.650615, where
    // 0.618383 in k is λ − 0.2.
    EXPECT_TRUE(NearRel(0.650614551, t.model.Results.TorsionalFactor[0]));
    const NLIB_CheckLine* line = t.FindLine(22209, 22414, false);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Status, 0);
    EXPECT_TRUE(NearRel(0.688469588, line->Ratio));
    EXPECT_TRUE(t.HasMessage(40));
    EXPECT_EQ(t.FindLine(22213, 22417, false), nullptr);
}

// The reduced strength sets the slenderness, but the factor is scaled by 235 / 200, so the
// reduction cancels in the resistance: 0.811237 × 570000 = 0.690414 × 669750 = 462405 N.
TEST(CheckFlexuralTorsionalBuckling, AClass4PointKeepsTheFullYieldStrengthInTheFactor)
{
    TorsionalCase t;
    t.SetAllPoints(4, 235.0f, 200.0f);
    t.model.Member.CriticalForceTF = 1e6f;
    CheckFlexuralTorsionalBuckling(&t.context, &t.model);
    // Nc = 2850 * 200 = 570000; lambda = sqrt(0.57) = 0.754983; omega = 0.690414;
    // factor = 0.690414 * 235 / 200 = 0.811237; ratio = 300000 / (0.811237 * 570000) = 0.648782
    EXPECT_TRUE(NearRel(0.754983444, t.model.Results.TorsionalSlenderness[1]));
    EXPECT_TRUE(NearRel(0.811236766, t.model.Results.TorsionalFactor[1]));
    const NLIB_CheckLine* line = t.FindLine(22213, 22417, false);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(NearRel(0.648781973, line->Ratio));
}

}  // namespace

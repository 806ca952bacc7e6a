// The calculation point against the span of the lateral-buckling intervals (Length2): a point
// within it, within rounding included, is checked as before; a point beyond it lies in no
// interval and its lateral buckling is not checkable.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/lateral_buckling.h"
#include "modules/steelnl/checklib/ltb_interval.h"
#include "modules/steelnl/checklib/nlib_messages.h"
#include "modules/steelnl/checklib/tests/ltb_test_model.h"

namespace nenlib {
namespace {

constexpr int16_t kCalcPointNo = 3;  // the header's calculation point of the test model

// The beam of RolledBeamUnderUniformMomentByHand, 2.5e7 N·mm over Length2 = 4000, with its
// calculation point at x along a length for y of 8000.
void PlaceBeamPoint(LtbTestModel& t, float x)
{
    t.SetEndMoments(2.5e7f, 2.5e7f);
    t.model.Member.Length = 8000.0f;
    t.model.Geometry.Points[kCalcPointNo - 1].X = x;
}

const NLIB_CheckLine* FindLine(const LtbTestModel& t, int16_t status, float value)
{
    for (int16_t i = 0; i < t.model.CheckLineCount; ++i) {
        const NLIB_CheckLine& line = t.model.CheckLines[i];
        if (line.Status == status && (status != kStatusMessage || line.Value == value)) return &line;
    }
    return nullptr;
}

TEST(LtbSpan, PointWithinTheSpanIsCheckedAsBefore)
{
    // 1e-6 of 4000 is 0.004 mm of rounding at the span's end.
    for (const float x : {2000.0f, 4000.0f, 4000.003f}) {
        LtbTestModel t;
        PlaceBeamPoint(t, x);
        EXPECT_FALSE(CalcPointBeyondLtbSpan(t.model)) << x;
        int16_t status = -1;
        CheckLateralBuckling(&t.context, &t.model, &status);
        EXPECT_EQ(kLtbChecked, status) << x;
        ASSERT_EQ(1, t.model.CheckLineCount) << x;
        // by hand in RolledBeamUnderUniformMomentByHand: 0.88974654, kept times 1.0001
        EXPECT_NEAR(0.88974654 * 1.0001, t.model.CheckLines[0].Ratio, 0.88974654 * 1e-5) << x;
    }
}

TEST(LtbSpan, PointBeyondTheSpanIsNotCheckable)
{
    for (const float x : {4000.01f, 6000.0f, 8000.0f}) {
        LtbTestModel t;
        PlaceBeamPoint(t, x);
        EXPECT_TRUE(CalcPointBeyondLtbSpan(t.model)) << x;
        int16_t status = -1;
        CheckLateralBuckling(&t.context, &t.model, &status);
        EXPECT_EQ(kLtbPointBeyondSpan, status) << x;
        EXPECT_EQ(-kLtbNotCheckable, t.model.Results.LtbCurve) << x;
        EXPECT_EQ(1.0f, t.model.Member.LtbFactor) << x;
        const NLIB_CheckLine* line = FindLine(t, 0, 0.0f);
        ASSERT_NE(nullptr, line) << x;
        EXPECT_EQ(22231, line->Clause2) << x;
        EXPECT_EQ(kUnevaluableRatio, line->Ratio) << x;
        EXPECT_NE(nullptr, FindLine(t, kStatusMessage, kMsgPointBeyondLtbSpan)) << x;
    }
}

// Lateral buckling that is not needed needs no moments: a point beyond the span changes nothing.
TEST(LtbSpan, NotNeededStaysNotNeeded)
{
    LtbTestModel t;
    PlaceBeamPoint(t, 6000.0f);
    t.SetBox(200.0f, 100.0f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    EXPECT_EQ(kLtbNotNeeded, status);
    EXPECT_EQ(0, t.model.CheckLineCount);
}

// The last interval takes a point within the span's rounding; an inner interval keeps 0.0001 mm.
TEST(LtbSpan, IntervalMomentsTakeThePointAtTheSpanEnd)
{
    const struct {
        int16_t interval, count;
        float x, Mmax;
    } cases[] = {{1, 1, 4000.003f, 3e7f}, {1, 1, 4000.01f, 1e7f}, {1, 2, 2000.003f, 1e7f}};
    for (const auto& c : cases) {
        LtbTestModel t;
        t.SetEndMoments(1e7f, 1e7f);
        t.Forces(kCalcPointNo).My = 3e7f;
        t.model.Geometry.Points[kCalcPointNo - 1].X = c.x;
        float Mmax = 0.0f, Mmin = 0.0f;
        IntervalMoments(&t.context, &t.model, c.interval, c.count, &Mmax, &Mmin);
        EXPECT_FLOAT_EQ(c.Mmax, Mmax) << c.x;
    }
}

}  // namespace
}  // namespace nenlib

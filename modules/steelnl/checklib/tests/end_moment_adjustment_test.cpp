// End moments put into the end points' forces and taken out again.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/end_moment_adjustment.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace {

using namespace nenlib;

// Both ends get an end moment of 1e6, but their own My differs (2e6 and 4e6), so a factor taken
// from the wrong end shows up. Each test gets a fresh model.
class EndMomentAdjustment : public testing::Test {
protected:
    EndMomentAdjustment()
    {
        t.Forces(1).My = 2.0e6f;
        t.Forces(1).Fz = 1000.0f;
        t.Forces(2).My = -4.0e6f;
        t.Forces(2).Fz = -800.0f;
        t.model.Member.EndMoment[0][0] = 1.0e6f;
        t.model.Member.EndMoment[1][0] = -1.0e6f;
    }
    void Apply() { ApplyEndMomentAdjustment(&t.context, t.model.Header, &t.model.Geometry, &t.model.Member); }
    void Revert() { RevertEndMomentAdjustment(&t.context, t.model.Header, &t.model.Geometry, &t.model.Member); }

    TestModel t;
};

TEST_F(EndMomentAdjustment, ScalesEachEndByItsEndMomentShareAndRevertsIt)
{
    Apply();
    EXPECT_FLOAT_EQ(t.Forces(1).My, 3.0e6f);   // f = 1e6 / 2e6 + 1 = 1.5
    // The shear takes the factor of its end's moment: 1000 × 1.5.
    EXPECT_FLOAT_EQ(t.Forces(1).Fz, 1500.0f);
    EXPECT_FLOAT_EQ(t.Forces(2).My, -5.0e6f);  // f = 1e6 / 4e6 + 1 = 1.25
    EXPECT_FLOAT_EQ(t.Forces(2).Fz, -1000.0f);
    // The share is now taken of the raised moment, 1e6 / 3e6, so Apply must come first: on the
    // unraised 2e6 the same formula would give 2.
    Revert();                                  // f = 1 / (1 − 1/3) = 1.5 and 1 / (1 − 1/5) = 1.25
    EXPECT_FLOAT_EQ(t.Forces(1).My, 2.0e6f);
    EXPECT_FLOAT_EQ(t.Forces(1).Fz, 1000.0f);
    EXPECT_FLOAT_EQ(t.Forces(2).My, -4.0e6f);
    EXPECT_FLOAT_EQ(t.Forces(2).Fz, -800.0f);
}

TEST_F(EndMomentAdjustment, NothingWithoutFlag9OrWithoutAMomentAtTheEnd)
{
    t.model.Geometry.Flags[kFlagScaleEndForces] = 0;
    Apply();
    EXPECT_EQ(t.Forces(1).My, 2.0e6f);
    t.model.Geometry.Flags[kFlagScaleEndForces] = 1;
    // Scaling by this tiny moment would give a factor of about 1e9 and ruin Fz, so the end must
    // stay untouched.
    t.Forces(1).My = 0.001f;
    Apply();
    EXPECT_EQ(t.Forces(1).My, 0.001f);
    EXPECT_EQ(t.Forces(1).Fz, 1000.0f);
}

TEST_F(EndMomentAdjustment, BracingPointMomentsGainTheEndMomentsAwayFromZero)
{
    NLIB_MemberData& d = t.model.Member;
    d.LtbIntervals[0] = 2;
    d.Work[kWorkBracingMomentFirst1] = -3.0e6f;
    d.Work[kWorkBracingMomentLast1] = 5.0e6f;
    d.Work[kWorkBracingMomentFirst2] = 7.0e6f;  // side 2 has no intervals
    Apply();
    EXPECT_FLOAT_EQ(d.Work[kWorkBracingMomentFirst1], -4.0e6f);
    // The bracing moment's own sign decides the direction: it grows from 5e6 to 6e6 although the
    // end moment at point 2 is −1e6.
    EXPECT_FLOAT_EQ(d.Work[kWorkBracingMomentLast1], 6.0e6f);
    EXPECT_FLOAT_EQ(d.Work[kWorkBracingMomentFirst2], 7.0e6f);
    Revert();
    EXPECT_FLOAT_EQ(d.Work[kWorkBracingMomentFirst1], -3.0e6f);
    EXPECT_FLOAT_EQ(d.Work[kWorkBracingMomentLast1], 5.0e6f);
}

}  // namespace

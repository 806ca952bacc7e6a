// steelno's member calculation object as the host runs it, made by the module's code service over
// the reference host's column.
#include "host/objects/member_host_objects.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "modules/steelno/tests/code_service_fixture.h"

namespace steelno_test {
namespace {

class SteelnoMembCalc : public MembCalcTest {
protected:
    LONG Calculate()
    {
        LONG status = 99;
        EXPECT_EQ(calc_->Calculate(&status), S_OK);
        return status;
    }

    LONG MessageCount()
    {
        LONG count = -1;
        EXPECT_EQ(calc_->GetMessageCount(&count), S_OK);
        return count;
    }
};

// The column (host shape index 55, a rolled I) under the beam defaults of its member type 3: no
// flexural buckling (type 11), no My for lateral buckling, so only the cross-section in compression:
// N / (A fy / gammaM0) = 1e5 / (5e-3 * 355e6 / 1.1) = 0.0619718. Passes; the missing lateral
// buckling check (flag 4) puts the member in list 2, the only list with a member.
TEST_F(SteelnoMembCalc, ColumnPassesOnItsCrossSectionAndListsTheMissingCheck)
{
    model_->section.shapeIndex = 55;
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), 1);
    double ratio = -1.0;
    EXPECT_EQ(calc_->GetRatio(&ratio), S_OK);
    EXPECT_NEAR(ratio, 0.0619718, 1e-7);
    EXPECT_EQ(MessageCount(), 0);
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_EQ(MessageCount(), 1);
}

// Host shape index 10 is no section the NS checks have a rule for: not checkable, never a pass.
TEST_F(SteelnoMembCalc, ShapeWithoutRuleIsNotCheckable)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), -2);
    double ratio = -1.0;
    EXPECT_EQ(calc_->GetRatio(&ratio), S_OK);
    EXPECT_EQ(ratio, 0.0);
}

// Slot 23 answers 1 whatever it is given; with no deflection values the ratio is 0.
TEST_F(SteelnoMembCalc, DeflectionsAnsweredWithoutValues)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    const double given[][2] = {{0.0, 0.0}, {-1.0, 1e300}};
    for (const auto& g : given) {
        LONG answered = 0;
        EXPECT_EQ(calc_->CheckDeflections(g[0], g[1], &answered), S_OK);
        EXPECT_EQ(answered, 1);
    }
    Calculate();
    double ratio = -1.0;
    EXPECT_EQ(calc_->GetDeflectionRatio(&ratio), S_OK);
    EXPECT_EQ(ratio, 0.0);
}

}  // namespace
}  // namespace steelno_test

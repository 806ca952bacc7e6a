// steelru's check through the host's objects: a point without a section is not checkable for that
// reason, its record carrying the reason, the admissible ratio and the point selection to the
// results.
#include <gtest/gtest.h>

#include <limits>

#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/not_checkable.h"
#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/calc_params.h"
#include "modules/steelru/calc/result_stream.h"
#include "modules/steelru/calc/tests/snip_driver_fixture.h"
#include "modules/steelru/definition/steelru_record.h"
#include "platform/com/comobject.h"

namespace {

using steelru::CODE_Result;
using steelru::SnipCheck;

class SnipCheckTest : public steelru::testing::SnipDriverTest {
protected:
    // steelru's record, whose lengths are relative to a member of 6 m, and a rolled I shape
    // without section values.
    void BindSteelru()
    {
        model_->section.shapeIndex = 10;
        Bind(&steelru::CreateSnipCheck, &steelru::CreateDefinitionRecord);
        driver_->SetMemberLength(6.0);
    }
    SnipCheck& Check() { return static_cast<SnipCheck&>(*driver_->GetCheck()); }
};

TEST_F(SnipCheckTest, APointWithoutSectionIsNotCheckableForItsReasonNeverPassed)
{
    model_->calcParams = host::CaseValues{1, {}, {{2, 0.9}}, {}};
    BindSteelru();
    EXPECT_EQ(driver_->Calculate(), 0);  // not checkable
    const CODE_Result& r = Check().Result();
    EXPECT_EQ(r.Status, -2);
    EXPECT_EQ(r.NotCheckableReason(), 21721);
    EXPECT_EQ(Check().NotCheckableText(), steelru::kReasonInvalidSection);
    EXPECT_EQ(r.RatioLimit, 0.9);
    EXPECT_EQ(r.Ratio, 0.0);
    EXPECT_EQ(r.Flags, 0);
    EXPECT_EQ(driver_->GetRatio(), 0.0);
}

TEST_F(SnipCheckTest, WithoutCaseDataTheRecordsRatioLimitStands)
{
    BindSteelru();
    EXPECT_EQ(driver_->Calculate(), 0);
    EXPECT_EQ(Check().Result().RatioLimit, 1.0);
}

// A case value the host failed to give: not checkable for that, the record reset.
TEST_F(SnipCheckTest, AFailedCaseReadGivesItsReason)
{
    model_->calcParams = host::CaseValues{1, {}, {{2, 0.9}}, {}};
    BindSteelru();
    host_.calcParams->Log().FailCall(host::CalcParams::SlotGetCaseReal, 0, E_FAIL);
    EXPECT_EQ(driver_->Calculate(), 0);
    EXPECT_EQ(Check().Result().Status, -2);
    EXPECT_EQ(Check().NotCheckableText(), codefw::kReasonUnreadCase);
    EXPECT_EQ(Check().Result().RatioLimit, 1.0);
}

// Status -2 in the first long and the reason in the text block's third double (position 135 of
// the doubles), the selection in its first two; the results side reads them back.
TEST_F(SnipCheckTest, TheStreamCarriesStatusReasonAndSelection)
{
    BindSteelru();
    driver_->SelectPoint(4, -7, 11, 70000);
    ASSERT_EQ(driver_->Calculate(), 0);
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(Check().WriteResults(stream.Get()), 1);
    const hostexchange::Channels written = hostexchange::ContentsOf(stream.Get());
    ASSERT_EQ(written.longs.size(), 15u);
    ASSERT_EQ(written.doubles.size(), 139u);
    EXPECT_EQ(written.longs[0], -2);
    EXPECT_EQ(written.doubles[135], 21721.0);

    CODE_Result read;
    ASSERT_EQ(steelru::ReadResultsRecord(stream.Get(), read), 1);
    EXPECT_EQ(read.Status, -2);
    EXPECT_EQ(read.NotCheckableReason(), steelru::kReasonInvalidSection);
    EXPECT_EQ(steelru::SnipAccessors(*driver_, read).Selection(), (codefw::PointSelection{4, -7, 11, 70000}));
}

// A definition record of another module is no definition of this one: not checkable, never the
// reset record's status 1.
TEST_F(SnipCheckTest, ARecordOfAnotherModuleIsAnUnreadDefinition)
{
    model_->calcParams = host::CaseValues{1, {}, {{2, 0.9}}, {}};
    Bind();
    EXPECT_EQ(driver_->Calculate(), 0);
    EXPECT_EQ(Check().Result().Status, -2);
    EXPECT_EQ(Check().NotCheckableText(), codefw::kReasonUnreadDefinition);
}

TEST_F(SnipCheckTest, MarkNotCheckableResetsTheRecord)
{
    Bind();
    driver_->SelectPoint(1, 2, 3, 4);
    EXPECT_EQ(Check().MarkNotCheckable(codefw::kReasonUnreadSection), -2);
    EXPECT_EQ(Check().Result().Status, -2);
    EXPECT_EQ(Check().NotCheckableText(), codefw::kReasonUnreadSection);
    CODE_Result copy = Check().Result();
    EXPECT_EQ(steelru::SnipAccessors(*driver_, copy).Selection(), (codefw::PointSelection{1, 2, 3, 4}));
}

// A reason read from a foreign stream that is no string number reads as none.
TEST(SnipResultReason, AStoredReasonThatIsNoNumberIsNone)
{
    for (double stored : {-1.0, 0.5, 1.0e300, std::numeric_limits<double>::quiet_NaN()}) {
        CODE_Result r;
        r.ResultText.textValue3 = stored;
        EXPECT_EQ(r.NotCheckableReason(), 0) << stored;
    }
}

// The calculation object maps the check's result to the host's status: -1 (a limit check failed)
// -3, 0 exceeded 0, 1 passed 1, -2 not checkable -2, anything else -2.
class SnipCalcObjectTest : public hostexchange::HostExchangeTest {};

TEST_F(SnipCalcObjectTest, CheckResultsBecomeHostStatuses)
{
    const struct {
        LONG check;
        LONG host;
    } cases[] = {{-1, -3}, {0, 0}, {1, 1}, {-2, -2}, {2, -2}, {-3, -2}};
    for (const auto& c : cases) {
        auto model = std::make_shared<host::MemberModel>();
        model->points.resize(1);
        model->calcParams = host::CaseValues{1, {{2, c.check}}, {}, {}};
        const host::MemberHostObjects host = host::CreateMemberHostObjects(model);
        platform::ComPtr<IQDsnMembCalc> calc;
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembCalc>::Create(nullptr, calc.Out()), S_OK);
        ASSERT_EQ(calc->BindForces(host.forces.Get()), S_OK);
        ASSERT_EQ(calc->BindCalcParams(host.calcParams.Get()), S_OK);
        LONG status = 99;
        EXPECT_EQ(calc->Calculate(&status), S_OK);
        EXPECT_EQ(status, c.host) << c.check;
    }
}

TEST_F(SnipCalcObjectTest, MessageCountIsThatOfTheNonEmptyLists)
{
    auto model = std::make_shared<host::MemberModel>();
    model->points.resize(1);
    model->calcParams = host::CaseValues{1, {{1, 0x4 | 0x10}, {2, 0}}, {}, {}};
    const host::MemberHostObjects host = host::CreateMemberHostObjects(model);
    platform::ComPtr<IQDsnMembCalc> calc;
    ASSERT_EQ(platform::ComObject<codefw::CoNormMembCalc>::Create(nullptr, calc.Out()), S_OK);
    calc->BindForces(host.forces.Get());
    calc->BindCalcParams(host.calcParams.Get());
    LONG status = 99;
    ASSERT_EQ(calc->Calculate(&status), S_OK);
    ASSERT_EQ(calc->UpdateMessages(1), S_OK);
    ASSERT_EQ(calc->UpdateMessages(1), S_OK);
    LONG count = 0;
    EXPECT_EQ(calc->GetMessageCount(&count), S_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(calc->GetMessageCount(nullptr), E_POINTER);
}

}  // namespace

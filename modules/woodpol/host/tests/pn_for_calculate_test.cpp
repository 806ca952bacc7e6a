// woodpol's calculation case as its checks read it: the limit slenderness through the stream of
// the calculation configuration (150.0 while it holds no setting of the user's), the admissible
// ratio, the slenderness check and the fire situation.
#include <memory>
#include <string>
#include <vector>

#include "common/codefw/not_checkable.h"
#include "host/objects/calc_params.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"

namespace {

using host::CalcParams;

// Case integers 1 (slenderness checked) 1 and 3 (fire) 4, reals 1 (limit slenderness) 200.0 and
// 2 (admissible ratio) 0.95; the configuration's longs as given.
std::shared_ptr<host::MemberModel> CaseModel(std::vector<LONG> configLongs)
{
    auto model = std::make_shared<host::MemberModel>();
    model->points.resize(1);
    host::CaseValues params;
    params.integers = {{1, 1}, {3, 4}};
    params.reals = {{1, 200.0}, {2, 0.95}};
    params.moduleData.longs = std::move(configLongs);
    params.moduleData.doubles = {3.5};
    model->calcParams = params;
    return model;
}

class PnCaseValues : public pnhosttest::PnHostFixture {
protected:
    int CaseRealCalls() const { return objects_.calcParams->Log().CountOf(CalcParams::SlotGetCaseReal); }
};

// A configuration without longs holds no setting of the user's: 150.0, the case's real 1 unasked.
TEST_F(PnCaseValues, AConfigurationWithoutLongsGivesTheDefault)
{
    ASSERT_NE(host_.GetOwnStream(), nullptr);
    Bind(CaseModel({}));
    EXPECT_EQ(in_.GetLimitSlenderness(), 150.0);
    EXPECT_EQ(CaseRealCalls(), 0);
    EXPECT_EQ(objects_.calcParams->Log().CountOf(CalcParams::SlotGetModuleData), 1);
    EXPECT_EQ(host_.GetError(), 0);
}

// With a long in the configuration the limit is the case's real 1.
TEST_F(PnCaseValues, AConfigurationWithLongsGivesTheCasesLimit)
{
    Bind(CaseModel({1}));
    EXPECT_EQ(in_.GetLimitSlenderness(), 200.0);
    EXPECT_EQ(objects_.calcParams->Log().ArgsOf(CalcParams::SlotGetCaseReal), (std::vector<std::string>{"1"}));
    EXPECT_EQ(host_.GetError(), 0);
}

// The configuration cannot be written: the failure is kept and the case's real 1 is asked.
TEST_F(PnCaseValues, AFailedConfigurationReadAsksTheCase)
{
    Bind(CaseModel({}));
    objects_.calcParams->Log().FailCall(CalcParams::SlotGetModuleData, 0, E_FAIL);
    EXPECT_EQ(in_.GetLimitSlenderness(), 200.0);
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadCase);
}

// A failed case real 1 leaves 150.0 and is kept.
TEST_F(PnCaseValues, AFailedCaseRealLeavesTheDefault)
{
    Bind(CaseModel({1}));
    objects_.calcParams->Log().FailCall(CalcParams::SlotGetCaseReal, 0, E_FAIL);
    EXPECT_EQ(in_.GetLimitSlenderness(), 150.0);
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadCase);
}

// Without an own stream (the host made none) the case's real 1 is read directly.
TEST_F(PnCaseValues, WithoutAnOwnStreamTheCaseIsAsked)
{
    classes_.reset();
    codefw::INT_ForCalculate bound(woodpol::kHostValues, &woodpol::CreateDefinitionRecord);
    woodpol::PnForCalculate data(bound);
    ASSERT_EQ(bound.GetOwnStream(), nullptr);
    host::MemberHostObjects objects = host::CreateMemberHostObjects(CaseModel({}));
    bound.SetCaseData(objects.calcParams.Get());
    EXPECT_EQ(data.GetLimitSlenderness(), 200.0);
    EXPECT_EQ(objects.calcParams->Log().CountOf(CalcParams::SlotGetModuleData), 0);
}

// Calculation parameters are optional data: without them the limit is 150.0, the others 0.
TEST_F(PnCaseValues, WithoutParametersTheDefaults)
{
    auto model = CaseModel({1});
    model->calcParams.reset();
    Bind(model);
    EXPECT_EQ(in_.GetLimitSlenderness(), 150.0);
    EXPECT_EQ(in_.GetLimitRatio(), 0.0);
    EXPECT_EQ(in_.GetSlendernessCheck(), 0);
    EXPECT_EQ(in_.GetFireSituation(), 0);
    EXPECT_EQ(host_.GetError(), 0);
}

// Ratio: real 2; slenderness check: integer 1; fire situation: integer 3.
TEST_F(PnCaseValues, TheCasesRatioChecksAndFire)
{
    Bind(CaseModel({}));
    EXPECT_EQ(in_.GetLimitRatio(), 0.95);
    EXPECT_EQ(in_.GetSlendernessCheck(), 1);
    EXPECT_EQ(in_.GetFireSituation(), 4);
    EXPECT_EQ(objects_.calcParams->Log().ArgsOf(CalcParams::SlotGetCaseInt), (std::vector<std::string>{"1", "3"}));
    objects_.calcParams->Log().FailCall(CalcParams::SlotGetCaseInt, 0, E_FAIL);
    EXPECT_EQ(in_.GetFireSituation(), 0);
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadCase);
}

}  // namespace

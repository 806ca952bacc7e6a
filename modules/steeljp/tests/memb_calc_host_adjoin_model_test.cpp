// The member calculation's buckling factor from adjoining members (slot 17) read from the
// reference host's adjoining-members model of frame_column_type13.json: the host calls in their
// order, every chain given back, a failed chain call failing the slot, and the factor the check
// then uses (worked by hand in modules/steeljp/tests/cli/codecheck_frame_test.cpp: 0.791947, which
// makes the ratio 0.390911).
#include <memory>
#include <string>
#include <vector>

#include "host/objects/adjoin_model.h"
#include "host/objects/buckling_data.h"
#include "host/objects/data_stream.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "platform/com/bstr.h"
#include "platform/testing/ref_count.h"

namespace steeljp_test {
namespace {

using HostAdjoinChain = host::AdjoinChain;
using host::AdjoinModel;
using platform::BStr;
using platform::ComPtr;

using comtest::RefCount;

class MembCalcHostAdjoinModel : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        if (HasFatalFailure()) return;
        frame_ = std::make_shared<const host::MemberModel>(host::LoadMemberFile(kExamples / "frame_column_type13.json"));
        frameObjects_ = host::CreateMemberHostObjects(frame_);
        adjoin_->SetModel(frame_);
        site_->SetAdjoinModel(adjoin_.Get());
        site_->SetBucklingData(buckling_.Get());
        ASSERT_EQ(service_->CreateMemberDefinition(2, def_.Out()), S_OK);
        ASSERT_NO_FATAL_FAILURE(PutDefinition());
        ASSERT_EQ(service_->CreateMemberCalc(calc_.Out()), S_OK);
        ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
        ASSERT_EQ(calc_->BindMember(frameObjects_.member.Get()), S_OK);
        ASSERT_EQ(calc_->BindSection(frameObjects_.section.Get()), S_OK);
        ASSERT_EQ(calc_->BindForces(frameObjects_.forces.Get()), S_OK);
        ASSERT_EQ(calc_->BindCalcParams(frameObjects_.calcParams.Get()), S_OK);
    }
    void TearDown() override
    {
        calc_.Reset();
        def_.Reset();
        site_->SetAdjoinModel(nullptr);
        site_->SetBucklingData(nullptr);
        frameObjects_ = {};
        CodeServiceTest::TearDown();
    }

    void PutDefinition()
    {
        const host::DefinitionValues& values = frame_->definition;
        ASSERT_EQ(def_->PutName(BStr(values.name).Get()), S_OK);
        ASSERT_EQ(def_->PutMemberLength(values.memberLength), S_OK);
        ASSERT_EQ(def_->PutLengthFactor(1, values.bucklingLengthY), S_OK);
        ASSERT_EQ(def_->PutLengthFactor(2, values.bucklingLengthZ), S_OK);
        ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
        for (const auto& [key, value, whole, typed] : values.parameters) {
            stream->Reset();
            stream->WriteLong(static_cast<LONG>(value));
            ASSERT_EQ(def_->ParamByName(BStr(key).Get(), 1, stream.Get()), S_OK) << key;
        }
    }

    HostAdjoinChain* Chain(AdjoinModel::End end, LONG index) { return adjoin_->ChainAt(1, end, index); }

    std::shared_ptr<const host::MemberModel> frame_;
    host::MemberHostObjects frameObjects_;
    ComPtr<AdjoinModel> adjoin_ = host::CreateHostObject<AdjoinModel>();
    ComPtr<host::BucklingData> buckling_ = host::CreateHostObject<host::BucklingData>();
    ComPtr<IQDsnMembDef> def_;
    ComPtr<IQDsnMembCalc> calc_;
};

TEST_F(MembCalcHostAdjoinModel, ModelIsReadInItsOrderAndEveryChainIsGivenBack)
{
    ASSERT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    // Axis y only (z is not an adjoining type): the plane about y of member 21, the member's
    // values, then the three members at each end.
    std::vector<host::Call> expected = {{AdjoinModel::SlotSelectMember, "1, 21"}};
    for (int slot = AdjoinModel::SlotGetAligned; slot <= AdjoinModel::SlotGetStartMemberCount; ++slot)
        expected.push_back({slot, ""});
    for (const char* i : {"1", "2", "3"}) expected.push_back({AdjoinModel::SlotGetStartMember, i});
    expected.push_back({AdjoinModel::SlotGetEndMemberCount, ""});
    for (const char* i : {"1", "2", "3"}) expected.push_back({AdjoinModel::SlotGetEndMember, i});
    EXPECT_EQ(adjoin_->Log().Calls(), expected);

    // The beam of two elements at the end: its count, then each element whole.
    std::vector<host::Call> elements = {{HostAdjoinChain::SlotGetElementCount, ""}};
    for (const char* k : {"1", "2"}) {
        elements.push_back({HostAdjoinChain::SlotSelectElement, k});
        for (int slot = HostAdjoinChain::SlotGetChainEnd; slot < HostAdjoinChain::SlotGetSupport; ++slot)
            elements.push_back({slot, ""});
        for (const char* direction : {"1", "2", "3"}) elements.push_back({HostAdjoinChain::SlotGetSupport, direction});
    }
    EXPECT_EQ(Chain(AdjoinModel::End::End, 2)->Log().Calls(), elements);

    for (AdjoinModel::End end : {AdjoinModel::End::Start, AdjoinModel::End::End})
        for (LONG i = 1; i <= 3; ++i) EXPECT_EQ(RefCount(Chain(end, i)), 1u) << i;  // only the model's own
}

TEST_F(MembCalcHostAdjoinModel, FactorFromTheModelIsTheOneTheCheckUses)
{
    ASSERT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    ASSERT_EQ(calc_->SelectPoint(1, 1, 0, 0), S_OK);
    LONG status = 99;
    ASSERT_EQ(calc_->Calculate(&status), S_OK);
    EXPECT_EQ(status, 1);
    double ratio = -1.0;
    ASSERT_EQ(calc_->GetRatio(&ratio), S_OK);
    EXPECT_NEAR(ratio, 0.390911, 5e-6);
}

TEST_F(MembCalcHostAdjoinModel, FailedCallOfAChainFailsTheSlot)
{
    Chain(AdjoinModel::End::End, 2)->Log().FailCall(HostAdjoinChain::SlotGetInertia, 2, E_FAIL);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    // Reading stopped at the failure: the third member at the end was not asked for.
    EXPECT_EQ(adjoin_->Log().ArgsOf(AdjoinModel::SlotGetEndMember), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(RefCount(Chain(AdjoinModel::End::End, 2)), 1u);
}

TEST_F(MembCalcHostAdjoinModel, ModelThatKnowsAnotherMemberFailsTheSlot)
{
    auto other = std::make_shared<host::MemberModel>(*frame_);
    other->memberNumber = 22;  // the model's member; the point still answers 21
    adjoin_->SetModel(other);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    EXPECT_EQ(adjoin_->Log().Calls(), (std::vector<host::Call>{{AdjoinModel::SlotSelectMember, "1, 21"}}));
}

}  // namespace
}  // namespace steeljp_test

// EC5_HostData::QueryHostService: the shear force from the host application's force calculator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "common/modulecore/testing/test_registry.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "hostapi/refhost/member_tools.h"

namespace {

using host::ApplicationState;
using timberfw::EC5_HostData;

// The host's classes registered, with an empty registry behind them (a class the host does not
// register is not found), and the test member known to the application.
class HostServiceQueryTest : public timberfwtest::HostDataFixture {
protected:
    void SetUp() override
    {
        HostDataFixture::SetUp();
        classes_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(classes_->Status(), S_OK);
        State().AddMember(timberfwtest::LoadTestMember("tapered_beam.json"));
        State().Log().StartLogging();
    }
    void TearDown() override
    {
        classes_.reset();
    }

    ApplicationState& State() { return classes_->Applications(); }
    std::vector<int> SlotsCalled() const
    {
        std::vector<int> slots;
        for (const host::Call& call : classes_->Applications().Log().Calls()) slots.push_back(call.slot);
        return slots;
    }

    moduletest::TestRegistry registry_{"timberfw_service",
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::unique_ptr<host::HostClasses> classes_;
};

// Vz is 42.5 kN at 0 and 21.25 kN at 0.25 (tests/data/tapered_beam.json).
TEST_F(HostServiceQueryTest, TheShearForceAtAPosition)
{
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.125), 31.875e3);
    EXPECT_TRUE(data_.ServiceReady());
    EXPECT_EQ(data_.GetError(), 0);
    // The application bracketed the query; the chain was walked once, down to the calculator.
    EXPECT_EQ(State().Log().ArgsOf(host::Application::SlotMarkQuery), (std::vector<std::string>{"0", "1"}));
    for (ApplicationState::Object object :
         {ApplicationState::kDocument, ApplicationState::kModel, ApplicationState::kResults,
          ApplicationState::kMemberForces, ApplicationState::kCalculator, ApplicationState::kValue})
        EXPECT_EQ(State().Made(object), 1) << object;
    // Item 9, the member's bar number, then items 10 and 5 as the host gave them.
    EXPECT_EQ(State().Log().ArgsOf(host::ForceCalculator::SlotComputeAt),
              (std::vector<std::string>{"7, 2, 1, 0.125"}));
}

// A third of the way from 21.25 kN at 0.25 to -42.5 kN at 1: -10.625 kN.
TEST_F(HostServiceQueryTest, ASecondQueryUsesTheKeptCalculator)
{
    data_.QueryHostService(0.0);
    State().Log().Clear();
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.625), -10.625e3);
    const std::vector<int> expected = {host::Application::SlotMarkQuery, host::ForceCalculator::SlotComputeAt,
                                       host::ForceValue::SlotGetValue, host::Application::SlotMarkQuery};
    EXPECT_EQ(SlotsCalled(), expected);
    EXPECT_EQ(State().Made(ApplicationState::kApplication), 2);
    EXPECT_EQ(State().Made(ApplicationState::kCalculator), 1);
    // Another member check walks to the calculator again and keeps the new one.
    EC5_HostData other;
    other.BindForces(objects_.forces.Get());
    EXPECT_DOUBLE_EQ(other.QueryHostService(0.0), 42.5e3);
    EXPECT_EQ(State().Made(ApplicationState::kCalculator), 2);
}

TEST_F(HostServiceQueryTest, EveryFailureOfTheChainGivesZeroWithItsStep)
{
    const struct {
        int slot;
        int step;
    } cases[] = {
        {host::Application::SlotMarkQuery, 2},          {host::AppDocument::SlotGetModel, 3},
        {host::AppMemberForces::SlotGetCalculator, 3}, {host::ForceCalculator::SlotComputeAt, 5},
        {host::ForceValue::SlotGetValue, 5},
    };
    for (const auto& c : cases) {
        EC5_HostData data;
        data.BindForces(objects_.forces.Get());
        State().Log().FailCall(c.slot, 1, E_FAIL);
        EXPECT_EQ(data.QueryHostService(0.125), 0.0) << c.slot;
        State().Log().ClearFaults();
        State().Log().Clear();
        EXPECT_EQ(data.GetError(), 1) << c.slot;
        EXPECT_EQ(data.GetErrorKind(), timberfw::kErrHostService);
        EXPECT_EQ(data.GetErrorId(), c.step) << c.slot;
    }
    // The closing mark fails after the force was read.
    State().Log().FailCall(host::Application::SlotMarkQuery, 2, E_FAIL);
    data_.Clear();
    EXPECT_EQ(data_.QueryHostService(0.125), 0.0);
    EXPECT_EQ(data_.GetErrorId(), 6);
}

TEST_F(HostServiceQueryTest, AMemberTheHostDoesNotKnowOrNoForcesGiveZero)
{
    objects_.forces->Log().FailCall(host::ForcesData::SlotGetPointInfo, 2, E_FAIL);  // item 5
    EXPECT_EQ(data_.QueryHostService(0.5), 0.0);
    EXPECT_EQ(data_.GetErrorId(), 4);
    EC5_HostData unbound;
    EXPECT_EQ(unbound.QueryHostService(0.5), 0.0);
    EXPECT_EQ(unbound.GetErrorId(), 4);
    auto stranger = timberfwtest::LoadTestMember("tapered_beam.json");
    stranger->itemNumber = 99;
    Bind(stranger);
    data_.Clear();
    EXPECT_EQ(data_.QueryHostService(0.5), 0.0);
    EXPECT_EQ(data_.GetErrorId(), 5);
}

// The member data of a host built before the member's own application (HostMemberTools2): its
// adjoining-members tools (HostMemberTools, slots 16 and 17) and no more, or no tools at all.
// Asked for the application's interface, it answers E_NOINTERFACE.
template <class Tools>
class EarlierHostMember : public platform::ComClass<Tools> {
public:
    using Interface = HostMemberData;

    HRESULT Reserved7() override { return E_NOTIMPL; }
    HRESULT Reserved8() override { return E_NOTIMPL; }
    HRESULT GetMaterialName(BSTR*) override { return E_NOTIMPL; }
    HRESULT Reserved10() override { return E_NOTIMPL; }
    HRESULT Reserved11() override { return E_NOTIMPL; }
    HRESULT Reserved12() override { return E_NOTIMPL; }
    HRESULT GetMaterialReal(LONG, double*) override { return E_NOTIMPL; }
    HRESULT Reserved14() override { return E_NOTIMPL; }
    HRESULT GetMaterialInt(LONG, LONG*) override { return E_NOTIMPL; }
};

class TwoSlotToolsMember : public EarlierHostMember<HostMemberTools> {
public:
    HRESULT GetBucklingData(HostBucklingData**) override { return E_NOTIMPL; }
    HRESULT GetAdjoinModel(HostAdjoinModel**) override { return E_NOTIMPL; }
};

// Such a host's member has the application made by class, as before members had their own.
TEST_F(HostServiceQueryTest, AnEarlierHostsMemberHasTheApplicationMadeByClass)
{
    const auto twoSlots = host::MakeHostObject<TwoSlotToolsMember>();
    const auto noTools = host::MakeHostObject<EarlierHostMember<HostMemberData>>();
    HostMemberData* const members[] = {twoSlots.Get(), noTools.Get()};
    for (HostMemberData* member : members) {
        platform::ComPtr<HostMemberTools2> tools;
        EXPECT_EQ(member->QueryInterface(HostMemberTools2::iid, tools.OutVoid()), E_NOINTERFACE);
        data_.BindMember(member);
        data_.Clear();
        // Vz 42.5 kN at 0 and 21.25 kN at 0.25: 31.875 kN halfway.
        EXPECT_DOUBLE_EQ(data_.QueryHostService(0.125), 31.875e3);
        EXPECT_EQ(data_.GetError(), 0);
    }
    EXPECT_EQ(State().Made(ApplicationState::kApplication), 2);
}

TEST_F(HostServiceQueryTest, AHostWithoutTheApplicationGivesZero)
{
    classes_.reset();
    EXPECT_EQ(data_.QueryHostService(0.5), 0.0);
    EXPECT_EQ(data_.GetErrorKind(), timberfw::kErrHostService);
    EXPECT_EQ(data_.GetErrorId(), 1);
    classes_ = std::make_unique<host::HostClasses>();  // for TearDown
}

}  // namespace

namespace {

// The member's host objects with an application of its own, whose calculator knows the member.
std::shared_ptr<ApplicationState> OwnApplication(host::MemberData& member, std::shared_ptr<const host::MemberModel> model)
{
    auto state = std::make_shared<ApplicationState>();
    state->AddMember(std::move(model));
    member.SetApplication(state);
    return state;
}

// The same member number with the shear forces scaled, as another check's host holds it.
std::shared_ptr<host::MemberModel> Scaled(double factor)
{
    auto model = timberfwtest::LoadTestMember("tapered_beam.json");
    for (auto& point : model->points) point.forces.shearZ *= factor;
    return model;
}

// The application the host bound with the member is asked, not the one registered for the
// process, which another check's host may hold with a member of the same number; a member bound
// in place of another lets go of the calculator of the first.
TEST_F(HostServiceQueryTest, TheMembersOwnApplicationIsAskedNotTheProcesssClass)
{
    const auto own = OwnApplication(*objects_.member.Get(), Scaled(2.0));
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.0), 85.0e3);  // 2 x 42.5 kN
    EXPECT_EQ(own->Made(ApplicationState::kApplication), 1);
    EXPECT_EQ(State().Made(ApplicationState::kApplication), 0);

    // A second check of the same member number on a host of its own.
    const auto tripled = Scaled(3.0);
    host::MemberHostObjects second = host::CreateMemberHostObjects(tripled);
    OwnApplication(*second.member.Get(), tripled);
    EC5_HostData other;
    timberfwtest::BindMemberObjects(other, second);
    EXPECT_DOUBLE_EQ(other.QueryHostService(0.25), 63.75e3);  // 3 x 21.25 kN
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.25), 42.5e3);   // 2 x 21.25 kN, its calculator kept

    data_.BindMember(second.member.Get());
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.25), 63.75e3);
    EXPECT_EQ(State().Made(ApplicationState::kCalculator), 0);
}

}  // namespace

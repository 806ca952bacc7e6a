// The force of a member at any position from the host's force calculator, through the host
// application object and its chain of five objects: made once and kept, the application made for
// each query and its query bracketed; a query the host cannot answer is a failed read.
#include <memory>
#include <string>
#include <vector>

#include "common/codefw/not_checkable.h"
#include "host/objects/application.h"
#include "modules/woodpol/host/pn_for_results.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"

namespace {

using host::ApplicationState;

// Item 12; shear force Vz 10 kN at the start and -10 kN at the end: at x = 0.25,
// 10 + (-10 - 10) * 0.25 = 5 kN. Point items 10 and 5 the host passes on: 31 and 32.
std::shared_ptr<host::MemberModel> Beam()
{
    auto model = std::make_shared<host::MemberModel>();
    model->itemNumber = 12;
    model->pointInfo = {{10, 31}, {5, 32}};
    model->points = {{0.0, {0.0, 0.0, 10.0e3}}, {1.0, {0.0, 0.0, -10.0e3}}};
    return model;
}

class PnHostService : public pnhosttest::PnHostFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(classes_->Status(), S_OK);
        Bind(Beam());
        State().AddMember(Beam());
        State().Log().StartLogging();
    }
    ApplicationState& State() { return classes_->Applications(); }
    int Made(ApplicationState::Object object) { return State().Made(object); }
};

TEST_F(PnHostService, TheCalculatorsForceAtAPosition)
{
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.25), 5.0e3);
    EXPECT_EQ(host_.GetError(), 0);
    // Bracketed by the application's slot 10 (0 before, 1 after); the calculator asked for item 12
    // with the host's items 10 and 5.
    const std::vector<host::Call> calls = State().Log().Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), (host::Call{host::Application::SlotMarkQuery, "0"}));
    EXPECT_EQ(calls.back(), (host::Call{host::Application::SlotMarkQuery, "1"}));
    const std::vector<std::string> computed = State().Log().ArgsOf(host::ForceCalculator::SlotComputeAt);
    ASSERT_EQ(computed.size(), 1u);
    EXPECT_EQ(computed[0].rfind("12, 31, 32, ", 0), 0u) << computed[0];
}

// The chain is made on the first query and kept; a second query makes only the application (and
// the value object) again.
TEST_F(PnHostService, TheChainIsMadeOnce)
{
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.0), 10.0e3);
    EXPECT_DOUBLE_EQ(data_.QueryHostService(1.0), -10.0e3);
    EXPECT_EQ(Made(ApplicationState::kApplication), 2);
    for (auto object : {ApplicationState::kDocument, ApplicationState::kModel, ApplicationState::kResults,
                        ApplicationState::kMemberForces, ApplicationState::kCalculator})
        EXPECT_EQ(Made(object), 1) << object;
    EXPECT_EQ(Made(ApplicationState::kValue), 2);
}

// A step of the chain that fails ends the query as a failed read; the objects made so far are kept
// and the next query makes only the rest.
TEST_F(PnHostService, AFailedStepOfTheChainIsAFailedRead)
{
    State().Log().FailCall(host::AppModel::SlotGetResults, 1, E_FAIL);
    EXPECT_EQ(data_.QueryHostService(0.25), 0.0);
    EXPECT_EQ(host_.FailedReadReason(), codefw::kReasonUnreadForces);
    // The bracket is closed all the same.
    EXPECT_EQ(State().Log().Calls().back(), (host::Call{host::Application::SlotMarkQuery, "1"}));
    host_.Clear();
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.25), 5.0e3);
    EXPECT_EQ(Made(ApplicationState::kDocument), 1);
    EXPECT_EQ(Made(ApplicationState::kModel), 1);
    EXPECT_EQ(Made(ApplicationState::kResults), 1);
    EXPECT_EQ(host_.GetError(), 0);
}

// A position or member the calculator refuses, or no application at all: 0.0 and a failed read.
TEST_F(PnHostService, AQueryTheHostCannotAnswerIsAFailedRead)
{
    EXPECT_EQ(data_.QueryHostService(1.5), 0.0);
    EXPECT_EQ(host_.FailedReadReason(), codefw::kReasonUnreadForces);
    host_.Clear();
    classes_.reset();
    EXPECT_EQ(data_.QueryHostService(0.25), 0.0);
    EXPECT_EQ(host_.FailedReadReason(), codefw::kReasonUnreadForces);
}

// The results side has its own chain over its own host data.
TEST_F(PnHostService, TheResultsSideAsksTheSame)
{
    woodpol::PnForResults results(&woodpol::CreateDefinitionRecord);
    results.SetPointData(objects_.forces.Get());
    EXPECT_DOUBLE_EQ(results.QueryHostService(0.25), 5.0e3);
    EXPECT_EQ(Made(ApplicationState::kCalculator), 1);
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.25), 5.0e3);
    EXPECT_EQ(Made(ApplicationState::kCalculator), 2);
}

// The application the host bound with the member is asked, not the one registered for the
// process, which another check's host may hold with a member of the same number; the chain of the
// member bound before is let go when another is bound.
TEST_F(PnHostService, TheMembersOwnApplicationIsAskedNotTheProcesssClass)
{
    const auto bindOwn = [this](double factor) {
        auto beam = Beam();
        for (auto& point : beam->points) point.forces.shearZ *= factor;
        Bind(beam);
        auto own = std::make_shared<ApplicationState>();
        own->AddMember(beam);
        objects_.member->SetApplication(own);
        return own;
    };
    const auto doubled = bindOwn(2.0);
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.25), 10.0e3);  // 2 x 5 kN
    EXPECT_EQ(doubled->Made(ApplicationState::kCalculator), 1);
    const auto tripled = bindOwn(3.0);
    EXPECT_DOUBLE_EQ(data_.QueryHostService(0.25), 15.0e3);  // 3 x 5 kN, through the new member's chain
    EXPECT_EQ(tripled->Made(ApplicationState::kCalculator), 1);
    EXPECT_EQ(Made(ApplicationState::kApplication), 0);
    EXPECT_EQ(host_.GetError(), 0);
}

}  // namespace

/*
 * Checks the shear force interpolated along a member, first by calling ShearForceAt directly and
 * then through the chain of objects a client walks. The chain runs from the application over
 * document, model, results and member forces to a calculator, which finds the member by number and
 * hands out a value object. The objects share the state behind classes_.Applications(), which
 * holds the members, one log and the count of objects made. That state and the class registration
 * come from the fixture's HostClasses, which must exist before an application is created.
 */
#include "host/objects/application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/objects/host_classes.h"
#include "platform/com/cocreate.h"

namespace {

using host::ApplicationState;
using host::MemberModel;
using platform::ComPtr;

// Shear forces of a beam at its ends and at a quarter, the points written out of order.
std::shared_ptr<MemberModel> Beam(LONG number)
{
    // The member number is 1 for each beam made here, so a lookup that succeeds by 12 or 13 can
    // only have gone by the item number.
    auto m = std::make_shared<MemberModel>();
    m->memberNumber = 1;
    m->itemNumber = number;  // the calculator knows a member by its item 9
    // The third number of each point is the shear force that ShearForceAt answers.
    m->points = {{1.0, {0.0, 0.0, -25.0e3}}, {0.0, {0.0, 0.0, 25.0e3}}, {0.25, {0.0, 0.0, 12.5e3}}};
    return m;
}

TEST(ShearForceAtTest, InterpolatesBetweenThePointsInTheirOrderAlongTheMember)
{
    const std::shared_ptr<MemberModel> beam = Beam(1);
    // At 0.125, halfway from 0 to 0.25, the force is (25 + 12.5) / 2 = 18.75 kN. At 0.625, halfway
    // from 0.25 to 1, it is (12.5 - 25) / 2 = -6.25 kN.
    const struct {
        double x;
        double expected;
    } cases[] = {
        {0.0, 25.0e3}, {0.125, 18.75e3}, {0.25, 12.5e3},
        {0.5, 0.0},  // a third of the way from 12.5 kN at 0.25 to -25 kN at 1
        {0.625, -6.25e3}, {1.0, -25.0e3},
    };
    // A missing answer becomes -1, which no case expects, so it shows up as a failed comparison.
    for (const auto& c : cases) EXPECT_NEAR(host::ShearForceAt(*beam, c.x).value_or(-1.0), c.expected, 1e-9) << c.x;
    // A position of -1 stands for no given place, and the points are then spread evenly. At 0.75
    // the force is 10 + 0.75 * (30 - 10) = 25.
    beam->points = {{-1.0, {0.0, 0.0, 10.0}}, {-1.0, {0.0, 0.0, 30.0}}};  // places 0 and 1
    EXPECT_DOUBLE_EQ(host::ShearForceAt(*beam, 0.75).value_or(-1.0), 25.0);
    // Points from 0.25 to 0.5 know no shear force at either end, nor a member without points anywhere.
    beam->points = {{0.25, {0.0, 0.0, 10.0}}, {0.5, {0.0, 0.0, 0.0}}};
    // Nothing is extrapolated beyond the outermost points.
    EXPECT_FALSE(host::ShearForceAt(*beam, 0.0));
    EXPECT_FALSE(host::ShearForceAt(*beam, 1.0));
    // A position short of the first point by only a rounding error takes that point's value.
    EXPECT_DOUBLE_EQ(host::ShearForceAt(*beam, 0.25 - 1e-13).value_or(-1.0), 10.0);
    beam->points.clear();
    EXPECT_FALSE(host::ShearForceAt(*beam, 0.5));
}

// The application registered as the host registers it; a registered class is found without
// the registry.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a complete registration no test here can create anything, so the setup stops at
        // once.
        ASSERT_EQ(classes_.Status(), S_OK);
        classes_.Applications().AddMember(Beam(12));
        classes_.Applications().Log().StartLogging();
    }

    static ComPtr<HostApplication> CreateApplication()
    {
        ComPtr<HostApplication> application;
        // The class is requested as a local server, and the registration made by this same process
        // has to answer.
        EXPECT_EQ(CoCreateInstance(CLSID_HostApplication, nullptr, CLSCTX_LOCAL_SERVER, HostApplication::iid,
                                   application.OutVoid()),
                  S_OK);
        return application;
    }

    // The walk from the application to its calculator.
    static ComPtr<HostForceCalculator> Walk(HostApplication& application)
    {
        // The objects between the application and the calculator are released when the walk
        // returns, so the calculator has to work without its caller holding them.
        ComPtr<HostAppDocument> document;
        ComPtr<HostAppModel> model;
        ComPtr<HostAppResults> results;
        ComPtr<HostAppMemberForces> forces;
        ComPtr<HostForceCalculator> calculator;
        EXPECT_EQ(application.GetDocument(document.Out()), S_OK);
        EXPECT_EQ(document->GetModel(model.Out()), S_OK);
        EXPECT_EQ(model->GetResults(results.Out()), S_OK);
        EXPECT_EQ(results->GetMemberForces(forces.Out()), S_OK);
        EXPECT_EQ(forces->GetCalculator(calculator.Out()), S_OK);
        return calculator;
    }

    host::HostClasses classes_;
};

TEST_F(ApplicationTest, TheChainLeadsToTheShearForceOfAMemberAtAPosition)
{
    ComPtr<HostApplication> application = CreateApplication();
    ASSERT_TRUE(application);
    // The two marks, 0 and 1, bracket the query in the log.
    ASSERT_EQ(application->MarkQuery(0), S_OK);
    ComPtr<HostForceCalculator> calculator = Walk(*application.Get());
    ASSERT_TRUE(calculator);
    ComPtr<HostForceValue> value;
    // The 12 is the beam's item number. The 4 and 7 reach the log, while the force equals what
    // ShearForceAt gives for this beam at 0.125.
    ASSERT_EQ(calculator->ComputeAt(12, 4, 7, 0.125, value.Out()), S_OK);
    double force = 0.0;
    ASSERT_EQ(value->GetValue(&force), S_OK);
    EXPECT_DOUBLE_EQ(force, 18.75e3);
    ASSERT_EQ(application->MarkQuery(1), S_OK);

    // Calls on seven different classes land in one log in the order they were made. A call with
    // nothing but an output pointer logs an empty text.
    const std::vector<host::Call> expected = {
        {host::Application::SlotMarkQuery, "0"},
        {host::Application::SlotGetDocument, ""},
        {host::AppDocument::SlotGetModel, ""},
        {host::AppModel::SlotGetResults, ""},
        {host::AppResults::SlotGetMemberForces, ""},
        {host::AppMemberForces::SlotGetCalculator, ""},
        {host::ForceCalculator::SlotComputeAt, "12, 4, 7, 0.125"},
        {host::ForceValue::SlotGetValue, ""},
        {host::Application::SlotMarkQuery, "1"},
    };
    EXPECT_EQ(classes_.Applications().Log().Calls(), expected);
    // One walk and one computation make exactly one object of each kind.
    for (ApplicationState::Object object :
         {ApplicationState::kApplication, ApplicationState::kDocument, ApplicationState::kModel,
          ApplicationState::kResults, ApplicationState::kMemberForces, ApplicationState::kCalculator,
          ApplicationState::kValue})
        EXPECT_EQ(classes_.Applications().Made(object), 1) << object;
}

TEST_F(ApplicationTest, RefusesAnUnknownMemberAndAPositionOffTheMember)
{
    ComPtr<HostApplication> application = CreateApplication();
    ComPtr<HostForceCalculator> calculator = Walk(*application.Get());
    ComPtr<HostForceValue> value;
    // Member 13 is not added until further down.
    EXPECT_EQ(calculator->ComputeAt(13, 0, 0, 0.5, value.Out()), E_INVALIDARG);
    // Positions are fractions of the member's length, so anything outside 0 to 1 is off the
    // member.
    EXPECT_EQ(calculator->ComputeAt(12, 0, 0, 1.5, value.Out()), E_INVALIDARG);
    EXPECT_EQ(calculator->ComputeAt(12, 0, 0, -0.1, value.Out()), E_INVALIDARG);
    EXPECT_FALSE(value);
    // Member and position are valid here, which leaves the null pointer as the only reason to
    // refuse.
    EXPECT_EQ(calculator->ComputeAt(12, 0, 0, 0.5, nullptr), E_POINTER);
    EXPECT_EQ(calculator->Reserved7(), E_NOTIMPL);
    // A member added later is known from then on; item 9 given as point info wins.
    classes_.Applications().AddMember(Beam(13));
    // The calculator was made before this member was added, so it must look members up at the time
    // of the call.
    EXPECT_EQ(calculator->ComputeAt(13, 0, 0, 0.0, value.Out()), S_OK);
    auto renumbered = Beam(13);
    // The beam's item number is 13, but its point info gives item 9 as 21, and 21 is the number it
    // is found by.
    renumbered->pointInfo = {{9, 21}};
    classes_.Applications().AddMember(renumbered);
    EXPECT_EQ(calculator->ComputeAt(21, 0, 0, 0.0, value.Out()), S_OK);
}

TEST_F(ApplicationTest, AnyStepOfTheChainCanBeToldToFail)
{
    ComPtr<HostApplication> application = CreateApplication();
    // The fault is set on the shared log before the results object exists, and it still meets that
    // object's first call.
    classes_.Applications().Log().FailCall(host::AppResults::SlotGetMemberForces, 1, E_FAIL);
    ComPtr<HostAppDocument> document;
    ComPtr<HostAppModel> model;
    ComPtr<HostAppResults> results;
    ComPtr<HostAppMemberForces> forces;
    ASSERT_EQ(application->GetDocument(document.Out()), S_OK);
    ASSERT_EQ(document->GetModel(model.Out()), S_OK);
    ASSERT_EQ(model->GetResults(results.Out()), S_OK);
    EXPECT_EQ(results->GetMemberForces(forces.Out()), E_FAIL);
    EXPECT_FALSE(forces);
    // A step that fails must not count an object as made.
    EXPECT_EQ(classes_.Applications().Made(ApplicationState::kMemberForces), 0);
}

TEST(ApplicationWithoutStateTest, EverySlotFails)
{
    // Made directly instead of through the registration, this application was never given the
    // shared state that its calls depend on.
    ComPtr<host::Application> application = host::CreateHostObject<host::Application>();
    ComPtr<HostAppDocument> document;
    EXPECT_EQ(application->GetDocument(document.Out()), E_FAIL);
    EXPECT_EQ(application->MarkQuery(0), E_FAIL);
}

}  // namespace

// The adjoin service object over a computation of the test: its slots, its binding to one axis,
// the host's buckling-data object it reaches through the host client, the tool's run and the
// framework's own question whether a service is this module's.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "common/codefw/adjoin_service_access.h"
#include "common/codefw/tests/adjoin_service_fixture.h"

namespace {

using adjointest::AdjoinServiceTest;
using adjointest::MakeOwnerWindow;
using adjointest::RefCount;
using codefw::ADJOIN_Input;
using codefw::AdjoinData;
using codefw::BuckAxisBlock;
using codefw::CoNormAdjoinService;
using host::BucklingData;
using host::ClientSite;
using platform::ComPtr;

class AdjoinServiceObject : public AdjoinServiceTest {
protected:
    void SetUp() override
    {
        AdjoinServiceTest::SetUp();
        service_ = MakeService(&moduleKey_);
        ASSERT_TRUE(service_);
    }
    void TearDown() override
    {
        service_.Reset();
        AdjoinServiceTest::TearDown();
    }

    void Bind(int axis, SHORT type)
    {
        const ADJOIN_Input input{axis, type, 3.0, 0};
        Own(service_)->SetInput(&input, nullptr, nullptr, nullptr);
    }

    ComPtr<IQDsnAdjoinService> service_;
};

TEST_F(AdjoinServiceObject, NotCreatableWithoutTheModulesComputation)
{
    ComPtr<IQDsnAdjoinService> made;
    ASSERT_EQ(platform::ComObject<adjointest::TestService>::Create(nullptr, made.Out()), S_OK);
    EXPECT_EQ(Own(made)->Construct({nullptr, &context_, &moduleKey_}), E_FAIL);
}

TEST_F(AdjoinServiceObject, AxisAndDiagramKindOfTheBoundInput)
{
    const struct {
        int axis;
        SHORT type;
        LONG hostAxis;
        LONG kind;
    } cases[] = {
        // The test module's charts (codefw_test_module.cpp): 6 gives 4, 8 gives 2, any other 12.
        {0, -1, 1, 12}, {1, 6, 2, 4},   {0, 8, 1, 2},   {1, 11, 2, 12},
        {0, 5, 1, 12},  {1, 7, 2, 12},  {0, 13, 1, 12}, {0, 14, 1, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "axis " << c.axis << " type " << c.type);
        Bind(c.axis, c.type);
        LONG axis = 0;
        LONG kind = 0;
        EXPECT_EQ(service_->GetAxis(&axis), S_OK);
        EXPECT_EQ(service_->GetDiagramKind(&kind), S_OK);
        EXPECT_EQ(axis, c.hostAxis);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(AdjoinServiceObject, MemberValuesAndFixedAnswers)
{
    EXPECT_EQ(service_->PutValue1(4.0), S_OK);
    EXPECT_EQ(service_->PutValue2(7.21e-5), S_OK);
    EXPECT_EQ(service_->PutValue3(5.08e-6), S_OK);
    const codefw::AdjoinComputation& computation = Own(service_)->Computation();
    EXPECT_EQ(computation.memberLength, 4.0);
    EXPECT_EQ(computation.stiffnessY, 7.21e-5);
    EXPECT_EQ(computation.stiffnessZ, 5.08e-6);
    // A module that computes the factor leaves the two further outs as they were.
    LONG can = 0, first = -5, second = 99;
    EXPECT_EQ(service_->GetCanCompute(&can, &first, &second), S_OK);
    EXPECT_EQ(can, 1);
    EXPECT_EQ(first, -5);
    EXPECT_EQ(second, 99);
    EXPECT_EQ(service_->GetCanCompute(&can, nullptr, nullptr), S_OK);

    const std::vector<std::function<HRESULT()>> nullOuts = {
        [&] { return service_->GetAxis(nullptr); },
        [&] { return service_->GetDiagramKind(nullptr); },
        [&] { return service_->GetBucklingData(nullptr); },
        [&] { return service_->GetCanCompute(nullptr, &can, &can); },
        [&] { return service_->GetLengthFactor(nullptr); },
    };
    for (std::size_t i = 0; i < nullOuts.size(); ++i)
        EXPECT_EQ(nullOuts[i](), E_POINTER) << "case " << i;
}

// Without a host client, or with one that has no buckling-data object, nothing reaches the
// host: slots 9 and 15 and the run fail, and the owner window stays as it was.
TEST_F(AdjoinServiceObject, WithoutTheHostToolTheHostSlotsFail)
{
    site_->SetBucklingData(nullptr);
    codefw::ModuleContext withoutClient;
    const auto window = MakeOwnerWindow();
    BuckAxisBlock block;
    for (codefw::ModuleContext* context : {&withoutClient, &context_}) {
        SCOPED_TRACE(context == &context_ ? "client without a tool" : "no client");
        ComPtr<IQDsnAdjoinService> made;
        ASSERT_EQ(platform::ComObject<adjointest::TestService>::Create(nullptr, made.Out()), S_OK);
        ASSERT_EQ(Own(made)->Construct({&adjointest::MakeBlockComputation, context, &moduleKey_}), S_OK);
        Own(made)->SetInput(nullptr, &block, window.get(), nullptr);
        HostBucklingData* data = reinterpret_cast<HostBucklingData*>(this);
        double factor = -1.0;
        EXPECT_EQ(made->GetBucklingData(&data), E_FAIL);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(made->GetLengthFactor(&factor), E_FAIL);
        EXPECT_EQ(factor, -1.0);
        EXPECT_EQ(Own(made)->Run(), 0);
        EXPECT_TRUE(window->IsWindowVisible());
        EXPECT_FALSE(Own(made)->ConnectHost());
    }
    EXPECT_EQ(site_->Log().CountOf(ClientSite::SlotGetBucklingData), 4);
    EXPECT_EQ(block, BuckAxisBlock{});
}

// The host's object is asked for once and held with one reference until the service goes.
TEST_F(AdjoinServiceObject, HoldsTheHostToolUntilDestroyed)
{
    const ULONG before = RefCount(tool_.Get());
    {
        ComPtr<HostBucklingData> data;
        ASSERT_EQ(service_->GetBucklingData(data.Out()), S_OK);
        EXPECT_EQ(data.Get(), static_cast<HostBucklingData*>(tool_.Get()));
        EXPECT_EQ(RefCount(tool_.Get()), before + 2);
    }
    ComPtr<HostBucklingData> again;
    ASSERT_EQ(service_->GetBucklingData(again.Out()), S_OK);
    again.Reset();
    EXPECT_EQ(site_->Log().CountOf(ClientSite::SlotGetBucklingData), 1);
    EXPECT_EQ(RefCount(tool_.Get()), before + 1);
    service_.Reset();
    EXPECT_EQ(RefCount(tool_.Get()), before);
}

// The factor comes from the host's current data, read into the service's own block.
TEST_F(AdjoinServiceObject, LengthFactorFromTheHostsCurrentData)
{
    tool_->ItemAt(1).value1 = 2.5;
    double first = 0.0;
    double second = 0.0;
    EXPECT_EQ(service_->GetLengthFactor(&first), S_OK);
    EXPECT_EQ(service_->GetLengthFactor(&second), S_OK);
    EXPECT_EQ(first, 2.5);
    EXPECT_EQ(second, 2.5);
    tool_->ItemAt(1).value1 = 6.0;
    EXPECT_EQ(service_->GetLengthFactor(&first), S_OK);
    EXPECT_EQ(first, 6.0);
    // A read that fails part-way keeps the block read before.
    tool_->ItemAt(1).value1 = 8.0;
    tool_->Log().FailCall(BucklingData::SlotGetMode2, 0, E_FAIL);
    EXPECT_EQ(service_->GetLengthFactor(&first), S_OK);
    EXPECT_EQ(first, 6.0);
}

// A computation that gives no factor (made-up members): the slot says so and hands on 0.0,
// never the NaN.
TEST_F(AdjoinServiceObject, NoFactorFromMadeUpValues)
{
    tool_->ItemAt(1).value1 = std::numeric_limits<double>::quiet_NaN();
    double factor = 7.0;
    EXPECT_EQ(service_->GetLengthFactor(&factor), codefw::kFactorNotComputable);
    EXPECT_EQ(factor, 0.0);
    EXPECT_TRUE(FAILED(codefw::kFactorNotComputable));
}

// Show gives the window back; with refresh it copies the host's data into the caller's block
// once the host tool is connected.
TEST_F(AdjoinServiceObject, ShowRefreshesTheOwnerBlock)
{
    const auto window = MakeOwnerWindow();
    BuckAxisBlock block;
    Own(service_)->SetInput(nullptr, &block, window.get(), nullptr);
    tool_->ItemAt(2).value2 = 1.5e-4;
    tool_->ItemAt(2).kindB = 3;

    window->ShowWindow(SW_HIDE);
    EXPECT_EQ(service_->Show(1), S_OK);  // no tool connected yet: the window only
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_EQ(block, BuckAxisBlock{});

    ASSERT_TRUE(Own(service_)->ConnectHost());
    EXPECT_EQ(service_->Show(0), S_OK);
    EXPECT_EQ(block, BuckAxisBlock{});
    EXPECT_EQ(service_->Show(1), S_OK);
    EXPECT_EQ(block.itemValue2[1], 1.5e-4);
    EXPECT_EQ(block.itemKindB[1], 3);
    EXPECT_EQ(block.itemHasValues[1], 1);

    // A failed read leaves the caller's block whole.
    const BuckAxisBlock kept = block;
    tool_->ItemAt(2).value2 = 9.0;
    tool_->Log().FailCall(BucklingData::SlotGetFactor4, 0, E_FAIL);
    EXPECT_EQ(service_->Show(1), S_OK);
    EXPECT_EQ(block, kept);
}

// A caller whose block keeps axis options gets them refreshed with the block, and whole or not
// at all; a binding without them asks the host for none.
TEST_F(AdjoinServiceObject, ShowRefreshesTheOwnersAxisOptions)
{
    BuckAxisBlock block;
    codefw::AxisOptions options{1, 1, 1};
    Own(service_)->SetInput(nullptr, &block, nullptr, nullptr, &options);
    ASSERT_TRUE(Own(service_)->ConnectHost());
    tool_->AxisSettings().axisOptions = {0, 4, 1};
    tool_->ItemAt(1).value1 = 2.0;
    EXPECT_EQ(service_->Show(1), S_OK);
    EXPECT_EQ(options, (codefw::AxisOptions{0, 4, 1}));
    EXPECT_EQ(block.itemValue1[0], 2.0);

    tool_->AxisSettings().axisOptions = {7, 7, 7};
    tool_->ItemAt(1).value1 = 3.0;
    tool_->Log().FailCall(BucklingData::SlotGetAxisOption3, 0, E_FAIL);
    EXPECT_EQ(service_->Show(1), S_OK);
    EXPECT_EQ(options, (codefw::AxisOptions{0, 4, 1}));
    EXPECT_EQ(block.itemValue1[0], 2.0);

    tool_->Log().ClearFaults();
    tool_->Log().Clear();
    Own(service_)->SetInput(nullptr, &block, nullptr, nullptr);
    EXPECT_EQ(service_->Show(1), S_OK);
    EXPECT_EQ(block.itemValue1[0], 3.0);
    EXPECT_EQ(tool_->Log().CountOf(BucklingData::SlotGetAxisOption1), 0);
    EXPECT_EQ(options, (codefw::AxisOptions{0, 4, 1}));
}

TEST_F(AdjoinServiceObject, SetInputGivesOrDropsTheAdjoiningRecord)
{
    AdjoinData* first = nullptr;
    AdjoinData* again = nullptr;
    Own(service_)->SetInput(nullptr, nullptr, nullptr, &first);
    ASSERT_NE(first, nullptr);
    first->stiffness = 3.0;
    Own(service_)->SetInput(nullptr, nullptr, nullptr, &again);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Own(service_)->Computation().GetAdjoinData(), first);
    Own(service_)->SetInput(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Own(service_)->Computation().GetAdjoinData(), nullptr);
    // A null input keeps the one bound before.
    Bind(1, 7);
    Own(service_)->SetInput(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Own(service_)->Computation().input.axis, 1);
    EXPECT_EQ(Own(service_)->Computation().input.bucklingType, 7);
}

// The tool runs with the service's own interface while the owner window is hidden.
TEST_F(AdjoinServiceObject, RunHandsTheToolThisService)
{
    const auto window = MakeOwnerWindow();
    Own(service_)->SetInput(nullptr, nullptr, window.get(), nullptr);
    IQDsnAdjoinService* given = nullptr;
    bool visibleDuringRun = true;
    tool_->SetTool([&](IQDsnAdjoinService* service, BucklingData&) {
        given = service;
        visibleDuringRun = window->IsWindowVisible();
        return S_OK;
    });
    EXPECT_EQ(Own(service_)->Run(), 1);
    EXPECT_EQ(given, service_.Get());
    EXPECT_FALSE(visibleDuringRun);
    EXPECT_FALSE(window->IsWindowVisible());  // the tool's Show gives it back

    // A tool that fails never shows the window again: the service does.
    tool_->SetTool([](IQDsnAdjoinService*, BucklingData&) { return E_FAIL; });
    EXPECT_EQ(Own(service_)->Run(), 0);
    EXPECT_TRUE(window->IsWindowVisible());
    tool_->SetTool({});
    EXPECT_EQ(Own(service_)->Run(), 0);  // the host has no tool to run
}

// Only the service of the same module gives itself; a service of another module answers the
// question but refuses the key, and a foreign object does not answer it at all.
TEST_F(AdjoinServiceObject, OwnServiceOnlyForTheSameModule)
{
    EXPECT_EQ(codefw::OwnAdjoinService(service_.Get(), &moduleKey_), Own(service_));
    EXPECT_EQ(codefw::OwnAdjoinService(service_.Get(), &otherModuleKey_), nullptr);
    EXPECT_EQ(codefw::OwnAdjoinService(service_.Get(), nullptr), nullptr);
    EXPECT_EQ(codefw::OwnAdjoinService(nullptr, &moduleKey_), nullptr);
    const ULONG before = RefCount(service_.Get());
    codefw::OwnAdjoinService(service_.Get(), &moduleKey_);
    EXPECT_EQ(RefCount(service_.Get()), before);

    // A service made without a key belongs to no module.
    ComPtr<IQDsnAdjoinService> keyless = MakeService(nullptr);
    EXPECT_EQ(codefw::OwnAdjoinService(keyless.Get(), &moduleKey_), nullptr);
    EXPECT_EQ(codefw::OwnAdjoinService(keyless.Get(), nullptr), nullptr);

    const auto foreign = host::CreateHostObject<adjointest::ForeignService>();
    EXPECT_EQ(codefw::OwnAdjoinService(foreign.Get(), &moduleKey_), nullptr);
}

}  // namespace

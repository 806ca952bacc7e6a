// steeluk's adjoining-members service computes nothing: bound by its five values it describes the
// axis to the host's tool (its axis, its chart family and slot 14), passes the host's buckling
// data through and answers 1.0. The buckling dialog's call binds it to one axis of a record.
#include <array>
#include <memory>
#include <vector>

#include "common/codefw/adjoin_edit_call.h"
#include "common/codefw/co_norm_adjoin_service.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/tests/uk_objects_fixture.h"

namespace steeluk_test {
namespace {

using host::BucklingData;
using platform::ComPtr;
using steeluk::MembDefRecord;

class UkAdjoinService : public UkObjectsTest {
protected:
    void TearDown() override
    {
        kept_.Reset();
        UkObjectsTest::TearDown();
    }

    static ComPtr<IQDsnAdjoinService> MakeService()
    {
        ComPtr<IQDsnAdjoinService> made;
        EXPECT_EQ(platform::ComObject<codefw::CoNormAdjoinService>::Create(nullptr, made.Out()), S_OK);
        return made;
    }
    static codefw::CoNormAdjoinService& Own(const ComPtr<IQDsnAdjoinService>& service)
    {
        return *static_cast<codefw::CoNormAdjoinService*>(service.Get());
    }

    // What the host's tool saw of the service while it ran.
    struct ToolView {
        bool ran = false;
        LONG axis = 0;
        LONG diagram = 0;
        std::array<LONG, 3> canCompute{};
    };
    // The tool reads the service, keeps it, edits item 1 of its data and closes with a refresh.
    void ScriptTool(double newValue1)
    {
        tools_.bucklingData->SetTool([this, newValue1](IQDsnAdjoinService* service, BucklingData& data) {
            view_.ran = true;
            service->GetAxis(&view_.axis);
            service->GetDiagramKind(&view_.diagram);
            service->GetCanCompute(&view_.canCompute[0], &view_.canCompute[1], &view_.canCompute[2]);
            kept_ = ComPtr<IQDsnAdjoinService>(service);
            data.ItemAt(1).value1 = newValue1;
            return service->Show(1);
        });
    }

    std::unique_ptr<codefw::DefinitionRecord> handle_ = steeluk::CreateDefinitionRecord();
    MembDefRecord& record_ = codefw::RecordAs<MembDefRecord>(*handle_);
    std::unique_ptr<CWnd> window_ = MakeOwnerWindow();
    ToolView view_;
    ComPtr<IQDsnAdjoinService> kept_;
};

// Axis 0 is y (host axis 1), 1 is z (2); the chart family is 4 for the support conditions 4 and 5,
// 8 for any other; slot 14 gives 3, the kind of the condition (5: 4, 6: 5, any other 3) and the
// factor-given flag; the factor is 1.0 whatever the tool holds.
TEST_F(UkAdjoinService, TheFiveValuesDescribeTheAxis)
{
    tools_.bucklingData->ItemAt(1).value1 = 2.5;
    ComPtr<IQDsnAdjoinService> service = MakeService();
    ASSERT_TRUE(service);
    codefw::BuckAxisBlock block;
    const struct {
        int axis;
        int factorGiven;
        SHORT condition;
        LONG hostAxis, diagram, kind;
    } cases[] = {{0, 1, 4, 1, 4, 3}, {1, 0, 5, 2, 4, 4}, {1, 1, 6, 2, 8, 5}, {0, 0, 10, 1, 8, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        Own(service).SetInput(c.axis, c.factorGiven, c.condition, &block, window_.get());
        LONG axis = 0, diagram = 0, can = 0, kind = 0, given = -1;
        EXPECT_EQ(service->GetAxis(&axis), S_OK);
        EXPECT_EQ(axis, c.hostAxis);
        EXPECT_EQ(service->GetDiagramKind(&diagram), S_OK);
        EXPECT_EQ(diagram, c.diagram);
        EXPECT_EQ(service->GetCanCompute(&can, &kind, &given), S_OK);
        EXPECT_EQ(can, 3);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(given, c.factorGiven);
        EXPECT_EQ(service->PutValue1(6.0), S_OK);
        EXPECT_EQ(service->PutValue2(1.0e-4), S_OK);
        EXPECT_EQ(service->PutValue3(2.0e-5), S_OK);
        double factor = 0.0;
        EXPECT_EQ(service->GetLengthFactor(&factor), S_OK);
        EXPECT_EQ(factor, 1.0);
    }
    LONG out = 0;
    EXPECT_EQ(service->GetAxis(nullptr), E_POINTER);
    EXPECT_EQ(service->GetDiagramKind(nullptr), E_POINTER);
    EXPECT_EQ(service->GetBucklingData(nullptr), E_POINTER);
    EXPECT_EQ(service->GetCanCompute(&out, &out, nullptr), E_POINTER);
    EXPECT_EQ(service->GetLengthFactor(nullptr), E_POINTER);
}

// Slot 9 hands out the host's buckling data with a reference; Show (0) only shows the owner
// window, Show (1) also reads the axis block back from the host's data.
TEST_F(UkAdjoinService, ShowReadsTheBlockBackOnlyOnRefresh)
{
    ComPtr<IQDsnAdjoinService> service = MakeService();
    ASSERT_TRUE(service);
    Own(service).SetInput(0, 1, 4, &record_.BuckAxisY, window_.get());
    ComPtr<HostBucklingData> data;
    ASSERT_EQ(service->GetBucklingData(data.Out()), S_OK);
    EXPECT_EQ(static_cast<void*>(data.Get()), static_cast<void*>(tools_.bucklingData.Get()));
    tools_.bucklingData->ItemAt(1).value1 = 11.0;
    window_->ShowWindow(SW_HIDE);
    const codefw::BuckAxisBlock before = record_.BuckAxisY;
    EXPECT_EQ(service->Show(0), S_OK);
    EXPECT_TRUE(window_->IsWindowVisible());
    EXPECT_EQ(record_.BuckAxisY, before);
    EXPECT_EQ(service->Show(1), S_OK);
    EXPECT_EQ(record_.BuckAxisY.itemValue1[0], 11.0);
}

// Run answers 1 when the host's tool ran; without the host's buckling data it answers 0, an
// answer read as a count, and hides nothing.
TEST_F(UkAdjoinService, RunAnswersOneWhenTheToolRanAndZeroWithoutIt)
{
    ScriptTool(7.0);
    ComPtr<IQDsnAdjoinService> service = MakeService();
    ASSERT_TRUE(service);
    Own(service).SetInput(1, 1, 5, &record_.BuckAxisZ, window_.get());
    EXPECT_EQ(Own(service).Run(), 1);
    EXPECT_TRUE(view_.ran);
    EXPECT_EQ(record_.BuckAxisZ.itemValue1[0], 7.0);

    site_->SetBucklingData(nullptr);
    ComPtr<IQDsnAdjoinService> without = MakeService();
    ASSERT_TRUE(without);
    Own(without).SetInput(1, 1, 5, &record_.BuckAxisZ, window_.get());
    EXPECT_EQ(Own(without).Run(), 0);
    EXPECT_TRUE(window_->IsWindowVisible());
}

// The call selects y for any axis but 1 and z for 1; the flag is 0 only for a factor of exactly
// -1.0. The axis's block goes to the tool and the tool's edit comes back into that block only.
TEST_F(UkAdjoinService, TheEditCallBindsTheAxisOfTheRecord)
{
    record_.params.SuppCondY = 5;
    record_.params.SuppCondZ = 6;
    record_.BuckAxisY.itemHasValues[0] = record_.BuckAxisZ.itemHasValues[0] = 1;
    record_.BuckAxisY.itemValue1[0] = 1.5;
    record_.BuckAxisZ.itemValue1[0] = 2.5;
    const struct {
        int axis;
        double coefY, coefZ;
        LONG hostAxis, kind, given;
    } cases[] = {
        {0, -1.0, 1.0, 1, 4, 0}, {0, -1.0000001, -1.0, 1, 4, 1}, {0, 1.0, -1.0, 1, 4, 1},
        {2, -1.0, 1.0, 1, 4, 0}, {1, 1.0, -1.0, 2, 5, 0},        {1, -1.0, 0.7, 2, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "axis " << c.axis << " factors " << c.coefY << " " << c.coefZ);
        view_ = {};
        ScriptTool(9.0);
        record_.params.CoefY = c.coefY;
        record_.params.CoefZ = c.coefZ;
        const MembDefRecord before = record_;
        codefw::AdjoinEditCall call;
        call.Setup(window_.get(), c.axis, handle_.get());
        EXPECT_EQ(tools_.bucklingData->ItemAt(1).value1, c.hostAxis == 1 ? 1.5 : 2.5);  // the axis's block sent
        EXPECT_EQ(call.Run(), 1);
        call.Release();
        EXPECT_TRUE(view_.ran);
        EXPECT_EQ(view_.axis, c.hostAxis);
        EXPECT_EQ(view_.canCompute, (std::array<LONG, 3>{3, c.kind, c.given}));
        const codefw::BuckAxisBlock& edited = c.hostAxis == 1 ? record_.BuckAxisY : record_.BuckAxisZ;
        const codefw::BuckAxisBlock& other = c.hostAxis == 1 ? record_.BuckAxisZ : record_.BuckAxisY;
        EXPECT_EQ(edited.itemValue1[0], 9.0);
        EXPECT_EQ(other, c.hostAxis == 1 ? before.BuckAxisZ : before.BuckAxisY);
        record_ = before;
        kept_.Reset();
    }
}

// After Release the service is bound to no block and no window: a tool that kept it and closes
// later writes into nothing and shows nothing.
TEST_F(UkAdjoinService, AfterReleaseALateShowWritesNothing)
{
    ScriptTool(7.0);
    {
        codefw::AdjoinEditCall call;
        call.Setup(window_.get(), 0, handle_.get());
        ASSERT_EQ(call.Run(), 1);
        ASSERT_TRUE(kept_);
        call.Release();
    }
    const MembDefRecord before = record_;
    window_->ShowWindow(SW_HIDE);
    tools_.bucklingData->ItemAt(1).value1 = 11.0;
    EXPECT_EQ(kept_->Show(1), S_OK);
    EXPECT_EQ(record_, before);
    EXPECT_FALSE(window_->IsWindowVisible());
}

// A service that cannot be created touches neither the host's buckling data nor the record, and
// the run answers 1 (nothing to run).
TEST_F(UkAdjoinService, WithoutTheServiceNothingIsTouched)
{
    ScriptTool(7.0);
    constexpr CLSID kNoService = platform::MakeGuid("{0D6F2C51-7A3B-4E89-B1C2-93D4E5F60718}");
    tools_.bucklingData->Log().Clear();
    const MembDefRecord before = record_;
    codefw::AdjoinEditCall call({&kNoService, &codefw::ThisModule(), codefw::AdjoinInputFlag::factorGivenAtRead});
    call.Setup(window_.get(), 0, handle_.get());
    EXPECT_EQ(call.Run(), 1);
    call.Release();
    EXPECT_EQ(tools_.bucklingData->Log().Calls(), (std::vector<host::Call>{}));
    EXPECT_FALSE(view_.ran);
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace steeluk_test

// The buckling dialog's call of the host's adjoining-members tool: a service of the test's
// module registered in the process, the reference host's buckling-data object with a scripted
// tool, and the caller's record (its buckling part only) and window.
#include "common/codefw/adjoin_edit_call.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/codefw/adjoin_service_access.h"
#include "common/codefw/testing/foreign_record.h"
#include "common/codefw/tests/adjoin_service_fixture.h"
#include "platform/registry/registry.h"

namespace {

using adjointest::AdjoinServiceTest;
using adjointest::MakeOwnerWindow;
using adjointest::RefCount;
using codefw::AdjoinEditCall;
using host::BucklingData;
using platform::ComPtr;

constexpr CLSID kForeignClsid = platform::MakeGuid("{3B8E2A61-4C1D-4F7E-A2B3-5D6C7E8F9013}");
constexpr CLSID kUnknownClsid = platform::MakeGuid("{3B8E2A61-4C1D-4F7E-A2B3-5D6C7E8F9014}");

// The buckling part of a record: per axis its length choice, length, braced flag, factor and
// block.
struct BucklingStruct {
    SHORT typeY = 0, typeZ = 0;
    double lengthY = 0.0, lengthZ = 0.0;
    SHORT bracedY = 1, bracedZ = 1;
    double coefY = 1.0, coefZ = 1.0;
    codefw::BuckAxisBlock buckAxisY, buckAxisZ;
    bool operator==(const BucklingStruct&) const = default;
};

codefw::RecordParts BucklingPartOf(BucklingStruct& r)
{
    return {.lengths = {&r.lengthY, &r.lengthZ, nullptr, nullptr},
            .lengthTypes = {&r.typeY, &r.typeZ, nullptr, nullptr},
            .lengthFactors = {&r.coefY, &r.coefZ, nullptr, nullptr},
            .buckAxes = {&r.buckAxisY, &r.buckAxisZ},
            .braced = {&r.bracedY, &r.bracedZ}};
}

codefw::RecordParts NoZBlockPartOf(BucklingStruct& r)
{
    codefw::RecordParts parts = BucklingPartOf(r);
    parts.buckAxes[1] = nullptr;
    return parts;
}

using BucklingRecord = codefw::ModuleRecord<BucklingStruct>;

// What the scripted tool saw of the service while it ran.
struct ToolView {
    bool ran = false;
    LONG axis = 0;
    LONG kind = 0;
    codefw::ADJOIN_Input input;
    bool windowVisible = true;
};

class AdjoinEditCallTest : public AdjoinServiceTest {
protected:
    void SetUp() override
    {
        AdjoinServiceTest::SetUp();
        // Classes the test does not register are looked up in an empty registry of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "adjoin_call_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        platform::registry::SetFilePath(dir_ + "/registry.txt");
        ASSERT_NO_FATAL_FAILURE(RegisterServiceClass(&moduleKey_));

        record_.typeY = 6;
        record_.lengthY = 5.0;
        record_.bracedY = 0;
        record_.typeZ = 8;
        record_.lengthZ = 2.5;
        record_.bracedZ = 1;
        record_.buckAxisY.itemHasValues[0] = 1;
        record_.buckAxisY.itemValue1[0] = 6.0;
        record_.buckAxisY.itemValue2[0] = 1.2e-4;
        record_.buckAxisY.itemKindB[0] = 1;
        record_.buckAxisZ.itemHasValues[0] = 1;
        record_.buckAxisZ.itemValue1[0] = 9.0;
        record_.buckAxisZ.itemValue2[0] = 3.0e-5;
    }
    void TearDown() override
    {
        kept_.Reset();
        tool_->SetTool({});
        AdjoinServiceTest::TearDown();
        platform::registry::SetFilePath("");
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // A tool that reads the service, edits item 1 to newValue1 and shows the caller again
    // with refresh; it keeps the service, as a tool may.
    void ScriptTool(double newValue1)
    {
        tool_->SetTool([this, newValue1](IQDsnAdjoinService* service, BucklingData& data) {
            view_.ran = true;
            service->GetAxis(&view_.axis);
            service->GetDiagramKind(&view_.kind);
            if (const codefw::CoNormAdjoinService* own = codefw::OwnAdjoinService(service, &moduleKey_))
                view_.input = own->Computation().input;
            view_.windowVisible = window_->IsWindowVisible();
            kept_ = ComPtr<IQDsnAdjoinService>(service);
            data.ItemAt(1).value1 = newValue1;
            return service->Show(1);
        });
    }

    std::string dir_;
    BucklingRecord handle_{codefwtest::PartsOnlyDescription<BucklingStruct, &BucklingPartOf>()};
    BucklingStruct& record_ = handle_.value;
    std::unique_ptr<CWnd> window_ = MakeOwnerWindow();
    ToolView view_;
    ComPtr<IQDsnAdjoinService> kept_;
};

// Axis 0: the y data go to the tool, the tool's edit comes back into buckAxisY only.
TEST_F(AdjoinEditCallTest, ToolEditsTheFirstAxisOfTheRecord)
{
    ScriptTool(7.0);
    const BucklingStruct before = record_;
    AdjoinEditCall call({&kServiceClsid, &moduleKey_});
    call.Setup(window_.get(), 0, &handle_);
    EXPECT_EQ(tool_->ItemAt(1).value1, 6.0);
    EXPECT_EQ(tool_->ItemAt(1).value2, 1.2e-4);
    EXPECT_EQ(tool_->ItemAt(1).kindB, 1);
    EXPECT_EQ(call.Run(), 1);

    EXPECT_TRUE(view_.ran);
    EXPECT_EQ(view_.axis, 1);
    EXPECT_EQ(view_.kind, 4);  // the test module's chart of type 6
    EXPECT_EQ(view_.input.axis, 0);
    EXPECT_EQ(view_.input.bucklingType, 6);
    EXPECT_EQ(view_.input.bucklingLength, 5.0);
    EXPECT_EQ(view_.input.sway, 1);
    EXPECT_FALSE(view_.windowVisible);
    EXPECT_TRUE(window_->IsWindowVisible());
    EXPECT_EQ(record_.buckAxisY.itemValue1[0], 7.0);
    EXPECT_EQ(record_.buckAxisZ, before.buckAxisZ);
    call.Release();
}

TEST_F(AdjoinEditCallTest, ToolEditsTheSecondAxisOfTheRecord)
{
    ScriptTool(4.0);
    const BucklingStruct before = record_;
    AdjoinEditCall call({&kServiceClsid, &moduleKey_});
    call.Setup(window_.get(), 1, &handle_);
    EXPECT_EQ(tool_->ItemAt(1).value1, 9.0);
    EXPECT_EQ(call.Run(), 1);
    EXPECT_EQ(view_.axis, 2);
    EXPECT_EQ(view_.kind, 2);  // of type 8
    EXPECT_EQ(view_.input.bucklingType, 8);
    EXPECT_EQ(view_.input.bucklingLength, 2.5);
    EXPECT_EQ(view_.input.sway, 0);
    EXPECT_EQ(record_.buckAxisZ.itemValue1[0], 4.0);
    EXPECT_EQ(record_.buckAxisY, before.buckAxisY);
}

// The flag of the input by the module's rule: the braced flag (the factors unread), or whether
// the axis's own factor is given (anything but -1.0), read from the record as the call finds it.
TEST_F(AdjoinEditCallTest, InputFlagFollowsTheRule)
{
    using codefw::AdjoinInputFlag;
    const struct {
        const char* what;
        AdjoinInputFlag rule;
        int axis;
        double coefY, coefZ;
        int sway;
    } cases[] = {
        {"braced rule, y unbraced", AdjoinInputFlag::swayFromBraced, 0, -1.0, -1.0, 1},
        {"braced rule, z braced", AdjoinInputFlag::swayFromBraced, 1, 2.0, 2.0, 0},
        {"y factor left to the members", AdjoinInputFlag::factorGivenAtRead, 0, -1.0, 2.0, 0},
        {"y factor given", AdjoinInputFlag::factorGivenAtRead, 0, 0.7, -1.0, 1},
        {"z factor given, y not", AdjoinInputFlag::factorGivenAtRead, 1, -1.0, 2.0, 1},
        {"z factor left to the members, y given", AdjoinInputFlag::factorGivenAtRead, 1, 2.0, -1.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view_ = {};
        ScriptTool(7.0);
        record_.coefY = c.coefY;
        record_.coefZ = c.coefZ;
        AdjoinEditCall call({&kServiceClsid, &moduleKey_, c.rule});
        call.Setup(window_.get(), c.axis, &handle_);
        ASSERT_EQ(call.Run(), 1);
        EXPECT_EQ(view_.input.axis, c.axis);
        EXPECT_EQ(view_.input.sway, c.sway);
        call.Release();
        kept_.Reset();
    }
}

// After Release a tool that kept the service writes into nothing and shows nothing; the call
// holds no reference any more.
TEST_F(AdjoinEditCallTest, ReleaseDetachesTheRecordAndTheWindow)
{
    ScriptTool(7.0);
    {
        AdjoinEditCall call({&kServiceClsid, &moduleKey_});
        call.Setup(window_.get(), 0, &handle_);
        ASSERT_EQ(call.Run(), 1);
        ASSERT_TRUE(kept_);
        call.Release();
    }
    EXPECT_EQ(RefCount(kept_.Get()), 1u);
    const BucklingStruct before = record_;
    window_->ShowWindow(SW_HIDE);
    tool_->ItemAt(1).value1 = 11.0;
    EXPECT_EQ(kept_->Show(1), S_OK);
    EXPECT_EQ(record_.buckAxisY, before.buckAxisY);
    EXPECT_FALSE(window_->IsWindowVisible());
}

// A service that is not this module's own (another module's, a foreign one, or none at all) is
// never bound: the tool gets no data and does not run, and Run answers 1.
TEST_F(AdjoinEditCallTest, OnlyThisModulesServiceIsBound)
{
    ScriptTool(7.0);
    DWORD foreignCookie = 0;
    ComPtr<IClassFactory> foreign;
    ASSERT_EQ(platform::CreateHostClassFactory<adjointest::ForeignService>(foreign.Out()), S_OK);
    ASSERT_EQ(CoRegisterClassObject(kForeignClsid, foreign.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &foreignCookie),
              S_OK);
    const struct {
        const char* what;
        codefw::AdjoinServiceClass serviceClass;
    } cases[] = {
        {"another module's service", {&kServiceClsid, &otherModuleKey_}},
        {"a foreign service", {&kForeignClsid, &moduleKey_}},
        {"no service", {&kUnknownClsid, &moduleKey_}},
        {"no class", {nullptr, &moduleKey_}},
    };
    const BucklingStruct before = record_;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tool_->Log().Clear();
        AdjoinEditCall call(c.serviceClass);
        call.Setup(window_.get(), 0, &handle_);
        EXPECT_EQ(call.Run(), 1);
        call.Release();
        EXPECT_EQ(tool_->Log().CountOf(BucklingData::SlotClear), 0);
        EXPECT_FALSE(view_.ran);
        EXPECT_TRUE(window_->IsWindowVisible());
        EXPECT_EQ(record_, before);
    }
    CoRevokeClassObject(foreignCookie);
}

// A record without the axis's buckling block binds nothing: the tool gets no data and its edit
// goes nowhere.
TEST_F(AdjoinEditCallTest, RecordWithoutTheAxisBlockBindsNothing)
{
    ScriptTool(7.0);
    BucklingRecord noZ{codefwtest::PartsOnlyDescription<BucklingStruct, &NoZBlockPartOf>()};
    noZ.value = record_;
    AdjoinEditCall call({&kServiceClsid, &moduleKey_});
    call.Setup(window_.get(), 1, &noZ);
    EXPECT_EQ(tool_->Log().CountOf(BucklingData::SlotClear), 0);
    call.Run();
    call.Release();
    EXPECT_EQ(noZ.value, record_);
}

// This module's service without the host's tool: nothing is bound and Run answers 0 (not run),
// never an HRESULT that a caller could count as a run.
TEST_F(AdjoinEditCallTest, WithoutTheHostToolRunAnswersZero)
{
    ScriptTool(7.0);
    site_->SetBucklingData(nullptr);
    AdjoinEditCall call({&kServiceClsid, &moduleKey_});
    call.Setup(window_.get(), 0, &handle_);
    EXPECT_EQ(call.Run(), 0);
    EXPECT_FALSE(view_.ran);
    EXPECT_TRUE(window_->IsWindowVisible());
}

}  // namespace

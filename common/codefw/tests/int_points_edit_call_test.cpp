// A run of the host's points editor on a member definition: the reference host's client site and
// editor, and a fake edit service registered as the module's class.
#include "common/codefw/int_points_edit_call.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/codefw/module_context.h"
#include "common/codefw/tests/fake_int_ps_edit_service.h"
#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"
#include "platform/registry/registry.h"

namespace {

using codefw::IntPointsEditCall;
using codefw::MembDefRecord;
using codefw::PointList;
using codefwtest::FakeIntPsEditService;
using codefwtest::FakeServiceClass;
using host::PointsEditor;

class IntPointsEditCallTest : public ::testing::Test {
protected:
    const host::CallLogging logging_;  // the tests read the calls the host objects received

    void SetUp() override
    {
        // Classes the test does not register are looked up in an empty registry of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "int_points_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        platform::registry::SetFilePath(dir_ + "/registry.txt");
        site_->SetPointsEditor(editor_.Get());
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
    }
    void TearDown() override
    {
        platform::registry::SetFilePath("");
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Setup, Run and Release on definition_ for a list kind: what Run answered.
    int RunCall(int listKind, LONG member = 17)
    {
        IntPointsEditCall call;
        call.Setup(member, listKind, &definition_, &context_);
        const int result = call.Run();
        call.Release();
        return result;
    }

    std::string dir_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<PointsEditor> editor_ = host::CreateHostObject<PointsEditor>();
    codefw::ModuleContext context_;
    MembDefRecord definition_;
};

TEST_F(IntPointsEditCallTest, EditedPointsFlagsAndModesComeBackAndSwitchTheTypes)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    definition_.pointEditMode = {0, 2, 0, 5};
    LONG ownerSeen = 0;
    LONG modeSeen = 0;
    editor_->SetTool([&](LONG list, LONG mode, IQDsnIntPsEditService* service, PointsEditor& editor) {
        EXPECT_EQ(list, 1);
        EXPECT_EQ(mode, 1);
        service->GetOwner(&ownerSeen);
        service->GetMode(2, &modeSeen);
        service->PutMode(4, 9);
        // Two points about y, option 2 about z.
        editor.ListAt(1).entries = {{0.25, 0.7}, {0.6, 1.0}, {-1.0, 0.5}};
        editor.ListAt(2).options[1] = 1;
        return S_OK;
    });

    EXPECT_EQ(RunCall(0), 1);

    EXPECT_EQ(ownerSeen, 17);
    EXPECT_EQ(modeSeen, 3);
    EXPECT_EQ(definition_.points[0], (PointList{{0.25, 0.7}, {0.6, 1.0}, {-1.0, 0.5}}));
    EXPECT_TRUE(definition_.points[1].empty());
    // Options 1 of all four as loaded, option 2 of list 2; only list 1 has points, so only it
    // is enabled.
    EXPECT_EQ(definition_.pointFlags, 0xF0 | 0x200 | 0x1);
    EXPECT_EQ(definition_.buckTypeY, 14);
    EXPECT_EQ(definition_.buckTypeZ, 14);
    EXPECT_EQ(definition_.uppFlangeType, 0);  // option 1 but no points
    EXPECT_EQ(definition_.lowFlangeType, 0);
    EXPECT_EQ(definition_.pointEditMode, (std::array<SHORT, 4>{0, 2, 0, 8}));
    EXPECT_EQ(editor_->Log().ArgsOf(PointsEditor::SlotRun), std::vector<std::string>{"1, 1"});
    ASSERT_EQ(services.Created().size(), 1u);
    EXPECT_EQ(services.Created()[0]->Log().ArgsOf(FakeIntPsEditService::SlotPutOwner),
              std::vector<std::string>{"17"});
}

TEST_F(IntPointsEditCallTest, LoadsTheDefinitionIntoTheEditorAtSetup)
{
    definition_.pointFlags = 0x1 | 0x4 | 0x40 | 0x2000;
    definition_.points[2] = {{0.5, 0.7}, {-1.0, 1.0}};
    IntPointsEditCall call;
    call.Setup(3, 2, &definition_, &context_);
    EXPECT_EQ(editor_->ListAt(3).entries, (std::vector<PointsEditor::Entry>{{0.5, 0.7}, {-1.0, 1.0}}));
    EXPECT_EQ(editor_->ListAt(3).enabled, 0x4);
    EXPECT_EQ(editor_->ListAt(3).options, (std::array<LONG, 3>{0x40, 0, 0}));
    EXPECT_EQ(editor_->ListAt(2).options, (std::array<LONG, 3>{0, 0, 0x2000}));
    call.Release();
}

TEST_F(IntPointsEditCallTest, ListKindChoosesTheEditedList)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    struct Case {
        int kind;
        const char* args;
    };
    const Case cases[] = {{0, "1, 1"}, {1, "2, 1"}, {2, "3, 1"}, {3, "4, 1"}, {7, "1, 1"}, {-1, "1, 1"}};
    editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return S_OK; });
    for (const Case& c : cases) {
        editor_->Log().Clear();
        EXPECT_EQ(RunCall(c.kind), 1);
        EXPECT_EQ(editor_->Log().ArgsOf(PointsEditor::SlotRun), std::vector<std::string>{c.args}) << c.kind;
    }
}

TEST_F(IntPointsEditCallTest, EditModesTravelAsModePlusOneAndComeBackUnchanged)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    definition_.pointEditMode = {0, 3, -1, 7};
    editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return S_OK; });
    EXPECT_EQ(RunCall(1), 1);
    ASSERT_EQ(services.Created().size(), 1u);
    EXPECT_EQ(services.Created()[0]->Log().ArgsOf(FakeIntPsEditService::SlotPutMode),
              (std::vector<std::string>{"1, 1", "2, 4", "3, 0", "4, 8"}));
    EXPECT_EQ(definition_.pointEditMode, (std::array<SHORT, 4>{0, 3, -1, 7}));
}

TEST_F(IntPointsEditCallTest, FailedEditorRunKeepsThePointsAsLoaded)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    definition_.points[0] = {{0.4, 1.0}, {-1.0, 0.7}};
    editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService*, PointsEditor& editor) {
        editor.ListAt(1).entries = {{0.1, 2.0}, {-1.0, 2.0}};
        return E_FAIL;
    });
    EXPECT_EQ(RunCall(0), 1);
    EXPECT_EQ(definition_.points[0], (PointList{{0.4, 1.0}, {-1.0, 0.7}}));
    EXPECT_EQ(definition_.pointFlags, 255);
    EXPECT_EQ(definition_.buckTypeY, 14);  // switched from the points as loaded
}

TEST_F(IntPointsEditCallTest, EmptyLowerFlangeListWithOptionTwoSwitchesTheLowerFlange)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    definition_.pointFlags = 0x800;
    EXPECT_EQ(RunCall(3), 1);  // no tool: the host run fails, the loaded definition stays
    EXPECT_EQ(definition_.lowFlangeType, 6);
    EXPECT_EQ(definition_.uppFlangeType, 0);
    EXPECT_EQ(definition_.buckTypeY, 7);
    EXPECT_EQ(definition_.buckTypeZ, 7);
}

TEST_F(IntPointsEditCallTest, FailedOwnerOrModeCallSkipsTheEditor)
{
    struct Case {
        int slot;
        int nth;
        std::array<SHORT, 4> modes;  // what the service holds afterwards, less one
    };
    // The service starts with mode 1 in every list; a mode sent before the failure is 4 + 1.
    const Case cases[] = {{FakeIntPsEditService::SlotPutOwner, 1, {0, 0, 0, 0}},
                          {FakeIntPsEditService::SlotPutMode, 1, {0, 0, 0, 0}},
                          {FakeIntPsEditService::SlotPutMode, 4, {4, 4, 4, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " call " << c.nth);
        FakeServiceClass services([&](FakeIntPsEditService& service) { service.Log().FailCall(c.slot, c.nth, E_FAIL); });
        ASSERT_EQ(services.Status(), S_OK);
        definition_ = MembDefRecord{};
        definition_.points[0] = {{0.5, 1.0}, {-1.0, 1.0}};
        definition_.pointEditMode = {4, 4, 4, 4};
        editor_->Log().Clear();
        editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService*, PointsEditor& editor) {
            editor.ListAt(1).entries.clear();
            return S_OK;
        });
        EXPECT_EQ(RunCall(0), 1);
        EXPECT_EQ(editor_->Log().CountOf(PointsEditor::SlotRun), 0);
        EXPECT_EQ(definition_.points[0], (PointList{{0.5, 1.0}, {-1.0, 1.0}}));
        EXPECT_EQ(definition_.buckTypeY, 14);  // switched from the definition as loaded
        // The modes are read back whatever was sent.
        EXPECT_EQ(definition_.pointEditMode, c.modes);
    }
}

TEST_F(IntPointsEditCallTest, NoRunWithoutEditorOrService)
{
    definition_.points[0] = {{0.5, 1.0}, {-1.0, 1.0}};
    definition_.pointEditMode = {1, 2, 3, 4};
    const MembDefRecord loaded = definition_;
    editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return S_OK; });

    EXPECT_EQ(RunCall(0), 0);  // no service class
    EXPECT_EQ(editor_->Log().CountOf(PointsEditor::SlotRun), 0);
    EXPECT_EQ(definition_, loaded);

    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    site_->SetPointsEditor(nullptr);
    EXPECT_EQ(RunCall(0), 0);
    EXPECT_EQ(definition_, loaded);

    codefw::ModuleContext noHost;
    IntPointsEditCall call;
    call.Setup(1, 0, &definition_, &noHost);
    EXPECT_EQ(call.Run(), 0);
    EXPECT_EQ(definition_, loaded);
}

TEST_F(IntPointsEditCallTest, NoRunAfterReleaseOrWhenTheEditorRefusedTheDefinition)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    definition_.pointEditMode = {1, 2, 3, 4};
    definition_.points[1] = {{0.5, 1.0}, {-1.0, 1.0}};
    const MembDefRecord loaded = definition_;
    editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return S_OK; });

    IntPointsEditCall released;
    released.Setup(1, 1, &definition_, &context_);
    released.Release();
    EXPECT_EQ(released.Run(), 0);
    EXPECT_EQ(definition_, loaded);

    // An editor that did not take the option flags would hand back flags of its last member.
    editor_->Log().Clear();
    editor_->Log().FailCall(PointsEditor::SlotPutOption, 5, E_FAIL);
    EXPECT_EQ(RunCall(1), 0);
    EXPECT_EQ(editor_->Log().CountOf(PointsEditor::SlotRun), 0);
    EXPECT_EQ(definition_, loaded);
}

TEST_F(IntPointsEditCallTest, UnreadableEditorResultKeepsTheDefinition)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    definition_.points[0] = {{0.5, 1.0}, {-1.0, 1.0}};
    editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService*, PointsEditor& editor) {
        editor.ListAt(1).entries.clear();
        return S_OK;
    });
    editor_->Log().FailCall(PointsEditor::SlotGetOption, 7, E_FAIL);
    EXPECT_EQ(RunCall(0), 1);
    EXPECT_EQ(definition_.points[0], (PointList{{0.5, 1.0}, {-1.0, 1.0}}));
    EXPECT_EQ(definition_.pointFlags, 255);
}

TEST(IntPointsTypes, SwitchToPointsByOptionAndFirstPoint)
{
    const PointList onePoint{{0.5, 1.0}, {-1.0, 1.0}};
    const PointList pointAtZero{{0.0, 1.0}, {-1.0, 1.0}};
    struct Case {
        LONG flags;
        int list;  // 1..4 gets points, 0 none
        PointList points;
        SHORT y, z, upper, lower;
    };
    const Case cases[] = {
        {0x10, 1, onePoint, 14, 7, 0, 0},
        {0x10, 0, {}, 7, 7, 0, 0},
        {0x10, 1, pointAtZero, 7, 7, 0, 0},
        {0x100, 0, {}, 14, 7, 0, 0},
        {0x1000, 0, {}, 14, 7, 0, 0},
        {0x20, 2, onePoint, 7, 14, 0, 0},
        {0x200 | 0x4000, 0, {}, 7, 14, 6, 0},
        {0x40, 3, onePoint, 7, 7, 6, 0},
        {0x80, 4, onePoint, 7, 7, 0, 6},
        {0x800, 0, {}, 7, 7, 0, 6},
        {0x8000, 0, {}, 7, 7, 0, 6},
        {0x0F, 1, onePoint, 7, 7, 0, 0},  // enabled only
        {0x20, 1, onePoint, 7, 7, 0, 0},  // option of another list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "flags 0x" << c.flags << " list " << c.list);
        MembDefRecord definition;
        definition.pointFlags = c.flags;
        if (c.list > 0) definition.points[static_cast<std::size_t>(c.list - 1)] = c.points;
        codefw::SwitchTypesToPoints(definition);
        EXPECT_EQ(definition.buckTypeY, c.y);
        EXPECT_EQ(definition.buckTypeZ, c.z);
        EXPECT_EQ(definition.uppFlangeType, c.upper);
        EXPECT_EQ(definition.lowFlangeType, c.lower);
    }
}

}  // namespace

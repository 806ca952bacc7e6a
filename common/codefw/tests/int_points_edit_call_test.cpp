// A run of the host's points editor on a member definition: the reference host's client site and
// editor, a fake edit service registered as the module's class, and a record with only a points
// part and made-up points choices.
#include "common/codefw/int_points_edit_call.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/codefw/module_context.h"
#include "common/codefw/testing/foreign_record.h"
#include "common/codefw/tests/fake_int_ps_edit_service.h"
#include "common/modulecore/point_lists.h"
#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"
#include "platform/registry/registry.h"

namespace {

using codefw::IntPointsEditCall;
using modulecore::PointList;
using codefwtest::FakeIntPsEditService;
using codefwtest::FakeServiceClass;
using host::PointsEditor;

// Length types 7, 7, 0, 0 to start; 9 takes an axis's points, 4 a flange's.
struct PointsStruct {
    std::array<SHORT, 4> types{7, 7, 0, 0};
    LONG pointFlags = 255;
    std::array<SHORT, 4> pointEditMode{};
    std::array<PointList, 4> points{};
    bool operator==(const PointsStruct&) const = default;
};

codefw::RecordParts PointsPartOf(PointsStruct& r)
{
    return {.pointFlags = &r.pointFlags,
            .pointEditModes = &r.pointEditMode,
            .pointLists = &r.points,
            .lengthTypes = {&r.types[0], &r.types[1], &r.types[2], &r.types[3]},
            .pointsChoices = {9, 9, 4, 4}};
}

codefw::RecordParts NoModesPartOf(PointsStruct& r)
{
    codefw::RecordParts parts = PointsPartOf(r);
    parts.pointEditModes = nullptr;
    return parts;
}

using PointsRecord = codefw::ModuleRecord<PointsStruct>;

const codefw::RecordDescription<PointsStruct>& PointsDescription()
{
    return codefwtest::PartsOnlyDescription<PointsStruct, &PointsPartOf>();
}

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
        call.Setup(member, listKind, &record_, &context_);
        const int result = call.Run();
        call.Release();
        return result;
    }

    std::string dir_;
    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<PointsEditor> editor_ = host::CreateHostObject<PointsEditor>();
    codefw::ModuleContext context_;
    PointsRecord record_{PointsDescription()};
    PointsStruct& definition_ = record_.value;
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
    EXPECT_EQ(definition_.types[0], 9);
    EXPECT_EQ(definition_.types[1], 9);
    EXPECT_EQ(definition_.types[2], 0);  // option 1 but no points
    EXPECT_EQ(definition_.types[3], 0);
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
    call.Setup(3, 2, &record_, &context_);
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
    EXPECT_EQ(definition_.types[0], 9);  // switched from the points as loaded
}

TEST_F(IntPointsEditCallTest, EmptyLowerFlangeListWithOptionTwoSwitchesTheLowerFlange)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    definition_.pointFlags = 0x800;
    EXPECT_EQ(RunCall(3), 1);  // no tool: the host run fails, the loaded definition stays
    EXPECT_EQ(definition_.types[3], 4);
    EXPECT_EQ(definition_.types[2], 0);
    EXPECT_EQ(definition_.types[0], 7);
    EXPECT_EQ(definition_.types[1], 7);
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
        definition_ = PointsStruct{};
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
        EXPECT_EQ(definition_.types[0], 9);  // switched from the definition as loaded
        // The modes are read back whatever was sent.
        EXPECT_EQ(definition_.pointEditMode, c.modes);
    }
}

TEST_F(IntPointsEditCallTest, NoRunWithoutEditorOrService)
{
    definition_.points[0] = {{0.5, 1.0}, {-1.0, 1.0}};
    definition_.pointEditMode = {1, 2, 3, 4};
    const PointsStruct loaded = definition_;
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
    call.Setup(1, 0, &record_, &noHost);
    EXPECT_EQ(call.Run(), 0);
    EXPECT_EQ(definition_, loaded);
}

TEST_F(IntPointsEditCallTest, NoRunAfterReleaseOrWhenTheEditorRefusedTheDefinition)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    definition_.pointEditMode = {1, 2, 3, 4};
    definition_.points[1] = {{0.5, 1.0}, {-1.0, 1.0}};
    const PointsStruct loaded = definition_;
    editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService*, PointsEditor&) { return S_OK; });

    IntPointsEditCall released;
    released.Setup(1, 1, &record_, &context_);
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

// The switch on the test record's made-up choices; a subject without a points choice, or a record
// without a points part, keeps its type.
TEST(IntPointsTypes, SwitchToTheRecordsPointsChoices)
{
    const PointList onePoint{{0.5, 1.0}, {-1.0, 1.0}};
    struct Case {
        LONG flags;
        int list;  // 1..4 gets a point, 0 none
        std::array<SHORT, 4> choices;
        std::array<SHORT, 4> types;
    };
    const Case cases[] = {
        {0x10 | 0x200 | 0x4000 | 0x8000, 1, {9, 9, 4, 4}, {9, 9, 4, 4}},
        {0x10 | 0x200 | 0x4000 | 0x8000, 1, {9, codefw::kNoPointsChoice, 4, codefw::kNoPointsChoice}, {9, 7, 4, 0}},
        {0x40, 3, {9, 9, 11, 4}, {7, 7, 11, 0}},
        {0x80, 4, {9, 9, 4, 4}, {7, 7, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "flags 0x" << c.flags << " list " << c.list);
        PointsStruct definition;
        definition.pointFlags = c.flags;
        if (c.list > 0) definition.points[static_cast<std::size_t>(c.list - 1)] = onePoint;
        codefw::RecordParts parts = PointsPartOf(definition);
        parts.pointsChoices = c.choices;
        codefw::SwitchTypesToPoints(parts);
        EXPECT_EQ(definition.types, c.types);
    }
    PointsStruct definition;
    definition.pointFlags = 0x100;
    codefw::RecordParts noPoints = PointsPartOf(definition);
    noPoints.pointLists = nullptr;
    codefw::SwitchTypesToPoints(noPoints);
    EXPECT_EQ(definition.types, (std::array<SHORT, 4>{7, 7, 0, 0}));
}

// Flanges that choose from two tables by a field of the record switch to the points choice of
// the table the field picks (0: the first table's 4, any other: the second's 32); the axes keep
// their own choice whatever the field holds.
TEST(IntPointsTypes, FlangesSwitchToThePointsChoiceOfTheirTable)
{
    const PointList onePoint{{0.5, 1.0}, {-1.0, 1.0}};
    const struct {
        SHORT table;
        std::array<SHORT, 4> types;
    } cases[] = {{0, {9, 7, 4, 4}}, {1, {9, 7, 32, 32}}, {2, {9, 7, 32, 32}}, {-1, {9, 7, 32, 32}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        PointsStruct definition;
        definition.pointFlags = 0x10 | 0x400 | 0x800;  // list 1 by its first point, 3 and 4 by option 2
        definition.points[0] = onePoint;
        SHORT table = c.table;
        codefw::RecordParts parts = PointsPartOf(definition);
        parts.flangeTable = &table;
        parts.secondTablePointsChoice = 32;
        codefw::SwitchTypesToPoints(parts);
        EXPECT_EQ(definition.types, c.types);
        EXPECT_EQ(codefw::PointsChoiceOf(codefw::AsConst(parts), 0), 9);
        EXPECT_EQ(codefw::PointsChoiceOf(codefw::AsConst(parts), 3), c.table == 0 ? 4 : 32);
        EXPECT_TRUE(codefw::ChoosesPoints(parts, 2));
    }
}

// A record without edit modes sends none to the service and keeps none, and still switches.
TEST_F(IntPointsEditCallTest, RecordWithoutEditModesSendsAndKeepsNone)
{
    FakeServiceClass services;
    ASSERT_EQ(services.Status(), S_OK);
    PointsRecord record{codefwtest::PartsOnlyDescription<PointsStruct, &NoModesPartOf>()};
    record.value.pointEditMode = {1, 2, 3, 4};
    record.value.pointFlags = 0x100;
    editor_->SetTool([](LONG, LONG, IQDsnIntPsEditService* service, PointsEditor&) { return service->PutMode(1, 6); });
    IntPointsEditCall call;
    call.Setup(5, 0, &record, &context_);
    EXPECT_EQ(call.Run(), 1);
    call.Release();
    ASSERT_EQ(services.Created().size(), 1u);
    EXPECT_EQ(services.Created()[0]->Log().CountOf(FakeIntPsEditService::SlotPutMode), 1);  // the editor's only
    EXPECT_EQ(services.Created()[0]->Log().CountOf(FakeIntPsEditService::SlotGetMode), 0);
    EXPECT_EQ(record.value.pointEditMode, (std::array<SHORT, 4>{1, 2, 3, 4}));
    EXPECT_EQ(record.value.types[0], 9);
}

}  // namespace

// steeluk's buckling dialog as a user drives it: the twelve support conditions with their
// factors, the radio pair that codes a condition whose factor comes from the adjoining members,
// the hand-over of conditions 4 to 6 to the host's adjoining-members tool and of condition 11 to
// the host's points editor, and the points editor run as the module starts it.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/int_points_edit_call.h"
#include "common/codefw/module_context.h"
#include "common/codefw/module_record.h"
#include "host/objects/buckling_data.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/dialogs/buckling_dialogs.h"
#include "modules/steeluk/dialogs/tests/buckling_dialog_fixture.h"

namespace steeluk_test {
namespace {

using steeluk::MembDefRecord;

constexpr int kConditions = 1469;
constexpr int kSwayButton = 2008;     // -2.0
constexpr int kNonSwayButton = 2009;  // -1.0
constexpr int kBuckOwner = 23;

class UkBucklingDialog : public UkPointsRecordTest {
protected:
    int Buckling(SHORT axis, const UserActions& actions)
    {
        return Play([&] { return steeluk::RunBucklingDialog(kBuckOwner, nullptr, axis, &record_, &context_); }, actions);
    }
};

// The grid shows the twelve conditions with the stored one chosen (a host condition without a
// picture, 1000, shows the first); -1.0 checks the second button, anything else the first. Cancel
// keeps the record.
TEST_F(UkBucklingDialog, OpensOnTheStoredConditionAndItsButton)
{
    const struct {
        SHORT type;
        double factor;
        int chosen;
        int checked;
    } cases[] = {{7, 0.9, 7, kSwayButton}, {5, -1.0, 5, kNonSwayButton}, {5, -2.0, 5, kSwayButton},
                 {1000, 1.7, 0, kSwayButton}};
    for (const auto& c : cases) {
        record_.params.SuppCondZ = c.type;
        record_.params.CoefZ = c.factor;
        const MembDefRecord before = record_;
        EXPECT_EQ(Buckling(1,
                           [&](DialogDriver& d) {
                               EXPECT_EQ(d.Caption(), "Buckling - BS 5950:2000");
                               EXPECT_EQ(PictureControl(d.Item(kConditions))->Items().Count(), 12);
                               EXPECT_EQ(ChosenItem(d, kConditions), c.chosen) << c.type;
                               EXPECT_EQ(d.CheckState(c.checked), 1) << c.type << " " << c.factor;
                               EXPECT_TRUE(d.Enabled(kSwayButton) && d.Enabled(kNonSwayButton));
                               EXPECT_TRUE(d.Cancel());
                           }),
                  IDCANCEL);
        EXPECT_EQ(record_, before);
    }
}

// A condition with a table factor stores it whatever button is checked; condition 10 (its factor
// from the adjoining members, found by the host without its tool) stays in the dialog and stores
// the button's code. Each empties the axis's points and clears the axis's options only.
TEST_F(UkBucklingDialog, OkStoresTheConditionWithItsFactorAndEmptiesTheAxisPoints)
{
    const struct {
        SHORT axis;
        int picture;
        int button;
        double factor;
    } cases[] = {{0, 1, kSwayButton, 0.85},     {0, 3, kNonSwayButton, 0.7}, {1, 8, kSwayButton, 0.8},
                 {1, 10, kNonSwayButton, -1.0}, {0, 10, kSwayButton, -2.0}};
    for (const auto& c : cases) {
        FillPoints();
        record_.params.SuppCondY = record_.params.SuppCondZ = 0;
        int toolRuns = 0;
        tools_.bucklingData->SetTool([&](IQDsnAdjoinService*, host::BucklingData&) {
            ++toolRuns;
            return S_OK;
        });
        EXPECT_EQ(Buckling(c.axis,
                           [&](DialogDriver& d) {
                               EXPECT_TRUE(d.ClickRadio(c.button));
                               EXPECT_TRUE(ClickItem(d, kConditions, c.picture));
                               EXPECT_TRUE(d.Ok());
                           }),
                  IDOK);
        EXPECT_EQ(toolRuns, 0) << c.picture;
        const SHORT type = c.axis == 0 ? record_.params.SuppCondY : record_.params.SuppCondZ;
        const double factor = c.axis == 0 ? record_.params.CoefY : record_.params.CoefZ;
        EXPECT_EQ(type, c.picture);
        EXPECT_DOUBLE_EQ(factor, c.factor) << c.picture;
        const std::size_t own = c.axis == 0 ? 0 : 1;
        const std::size_t other = c.axis == 0 ? 1 : 0;
        EXPECT_TRUE(record_.Points[own].empty());
        EXPECT_EQ(record_.Points[other].size(), 2u);
        // y: 0x10, 0x100, 0x1000; z: 0x20, 0x200, 0x2000.
        EXPECT_EQ(record_.PointsFlags, c.axis == 0 ? 0xEEEF : 0xDDDF) << c.picture;
    }
}

// Conditions 4, 5 and 6 write the condition and the button's code into the caller's record, end
// the dialog, then run the host's adjoining-members tool.
TEST_F(UkBucklingDialog, AdjoiningConditionsWriteTheRecordBeforeTheTool)
{
    const struct {
        int picture;
        int button;
        double factor;
    } cases[] = {{4, kNonSwayButton, -1.0}, {4, kSwayButton, -2.0}, {5, kSwayButton, -2.0}, {6, kNonSwayButton, -1.0}};
    for (const auto& c : cases) {
        record_.params.SuppCondY = 0;
        record_.params.CoefY = 1.0;
        int runs = 0;
        tools_.bucklingData->SetTool([&](IQDsnAdjoinService*, host::BucklingData&) {
            ++runs;
            EXPECT_EQ(record_.params.SuppCondY, c.picture);
            EXPECT_DOUBLE_EQ(record_.params.CoefY, c.factor);
            return S_OK;
        });
        EXPECT_EQ(Buckling(0,
                           [&](DialogDriver& d) {
                               EXPECT_TRUE(d.ClickRadio(c.button));
                               EXPECT_TRUE(ClickItem(d, kConditions, c.picture));
                           }),
                  IDOK);
        EXPECT_EQ(runs, 1) << c.picture;
        EXPECT_EQ(record_.params.SuppCondY, c.picture);
        EXPECT_DOUBLE_EQ(record_.params.CoefY, c.factor);
    }
}

// A double click on condition 2 stores it with its factor 1.2 and closes with OK.
TEST_F(UkBucklingDialog, DoubleClickAcceptsTheCondition)
{
    EXPECT_EQ(Buckling(1, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kConditions, 2, true)); }), IDOK);
    EXPECT_EQ(record_.params.SuppCondZ, 2);
    EXPECT_DOUBLE_EQ(record_.params.CoefZ, 1.2);
}

// Condition 11 ends the dialog, then the host's points editor runs on the axis's list in mode
// 1 (y) or 2 (z); the caller's record waits for it and then gets the points and condition 11.
TEST_F(UkBucklingDialog, Condition11RunsThePointsEditorAfterTheDialog)
{
    const struct {
        SHORT axis;
        LONG mode;
    } cases[] = {{0, 1}, {1, 2}};
    for (const auto& c : cases) {
        record_ = MembDefRecord{};
        const MembDefRecord before = record_;
        std::vector<LONG> modes;
        tools_.editor->SetTool([&](LONG mode, LONG, IQDsnIntPsEditService*, host::PointsEditor& editor) {
            modes.push_back(mode);
            EXPECT_EQ(record_, before) << "the caller's record waits for the editor";
            editor.ListAt(mode).entries = {{2.0, 0.7}, {-1.0, 1.0}};
            editor.ListAt(mode).options = {1, 0, 0};
            return S_OK;
        });
        EXPECT_EQ(Buckling(c.axis, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kConditions, 11)); }), IDOK);
        EXPECT_EQ(modes, std::vector<LONG>{c.mode});
        const modulecore::PointList expected{{2.0, 0.7}, {-1.0, 1.0}};
        EXPECT_EQ(record_.Points[static_cast<std::size_t>(c.mode - 1)], expected);
        EXPECT_EQ(c.axis == 0 ? record_.params.SuppCondY : record_.params.SuppCondZ, 11);
    }
}

// Without the language library the dialog is not shown and the record stays.
TEST_F(UkBucklingDialog, NoTemplateShowsNothingAndKeepsTheRecord)
{
    codefw::ModuleContext unloaded;
    const MembDefRecord before = record_;
    EXPECT_EQ(Play([&] { return steeluk::RunBucklingDialog(kBuckOwner, nullptr, 0, &record_, &unloaded); }, nullptr), 0);
    EXPECT_EQ(record_, before);
}

// The module's points editor run: the owner and each list's selection plus 1 go to the edit
// service, the editor runs in the mode of the list kind, the selections come back less 1, and
// each list the editor left in use takes the points condition of its subject: 11 about y and z,
// 32 (cantilever) or 14 (beam) for the flanges.
TEST_F(UkBucklingDialog, PointsEditorRunSendsSelectionsAndSetsTheTypesOfListsInUse)
{
    const struct {
        int listKind;
        LONG mode;
        SHORT laterBuck;
    } runs[] = {{0, 1, 0}, {1, 2, 1}, {2, 3, 1}, {3, 4, 0}, {7, 1, 0}};
    for (const auto& r : runs) {
        record_ = MembDefRecord{};
        record_.PointsSel = {0, 1, 2, 3};
        record_.params.LaterBuck = r.laterBuck;
        record_.params.SuppCondY = record_.params.SuppCondZ = 2;
        record_.params.UppFlange = record_.params.LowFlange = 3;
        std::unique_ptr<codefw::DefinitionRecord> working = steeluk::CreateDefinitionRecord();
        codefw::RecordAs<MembDefRecord>(*working) = record_;
        tools_.editor->SetTool([&](LONG mode, LONG, IQDsnIntPsEditService* service, host::PointsEditor& editor) {
            EXPECT_EQ(mode, r.mode) << r.listKind;
            LONG owner = 0;
            EXPECT_EQ(service->GetOwner(&owner), S_OK);
            EXPECT_EQ(owner, kBuckOwner);
            for (LONG n = 1; n <= 4; ++n) {
                LONG selection = 0;
                EXPECT_EQ(service->GetMode(n, &selection), S_OK);
                EXPECT_EQ(selection, n) << "list " << n;
            }
            EXPECT_EQ(service->PutMode(3, 5), S_OK);
            // List 1: option 1 with a first point at 0 is no use; list 2: option 1 with a point
            // at 1.5; list 3: option 2 alone; list 4: nothing.
            editor.ListAt(1).entries = {{0.0, 1.0}, {-1.0, 1.0}};
            editor.ListAt(1).options = {1, 0, 0};
            editor.ListAt(2).entries = {{1.5, 1.0}, {-1.0, 1.0}};
            editor.ListAt(2).options = {1, 0, 0};
            editor.ListAt(3).entries = {};
            editor.ListAt(3).options = {0, 1, 0};
            editor.ListAt(4).entries = {};
            editor.ListAt(4).options = {0, 0, 0};
            return S_OK;
        });
        codefw::IntPointsEditCall call;
        call.Setup(kBuckOwner, r.listKind, working.get(), &context_);
        EXPECT_EQ(call.Run(), 1);
        call.Release();
        const MembDefRecord& after = codefw::RecordAs<MembDefRecord>(*working);
        EXPECT_EQ(after.PointsSel, (std::array<SHORT, 4>{0, 1, 4, 3}));
        EXPECT_EQ(after.params.SuppCondY, 2);
        EXPECT_EQ(after.params.SuppCondZ, 11);
        EXPECT_EQ(after.params.UppFlange, r.laterBuck != 0 ? 32 : 14) << r.listKind;
        EXPECT_EQ(after.params.LowFlange, 3);
    }
}

}  // namespace
}  // namespace steeluk_test

// steelno's parameter dialogs of a member definition as a user drives them: the buckling type of
// an axis with the coding of a type without a fixed factor and its hand-over to the host's tools,
// the lateral-buckling length of a flange, the load level with its value and the load type of an
// axis.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/buckling_tools_dialog_test.h"
#include "host/objects/buckling_data.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steelno/dialogs/parameter_dialogs.h"
#include "modules/steelno/steelno_classes.h"
#include "modules/steelno/tests/dialog_fixture.h"
#include "platform/ui/window_api.h"

namespace steelno_test {
namespace {

using steelno::MembDefRecord;

constexpr int kBuckMenu = 1469;
constexpr int kSwayFrame = 2008;    // -2.0
constexpr int kBracedFrame = 2009;  // -1.0
constexpr int kLengthMenu = 1044;
constexpr int kFlangeFactor = 1046;
constexpr int kLoadLevelMenu = 1274;
constexpr int kLoadLevelValue = 1139;
constexpr int kLoadTypeMenu = 1275;
constexpr int kOwner = 17;

// The point options of list n (1..4): bits 0x10, 0x100 and 0x1000 shifted by n - 1.
constexpr LONG OptionBits(int list) { return (0x10 | 0x100 | 0x1000) << (list - 1); }

const modulecore::PointList kSomePoints{{0.5, 1.0}, {-1.0, 1.0}};

using ParameterDialogBase =
    codefwtest::BucklingToolsDialogTest<DialogTest, MembDefRecord, steelno::CLSID_NormAdjoinService>;

class ParameterDialog : public ParameterDialogBase {
protected:
    void SetUp() override
    {
        ParameterDialogBase::SetUp();
        if (HasFatalFailure()) return;
        FillPoints();
    }

    void FillPoints()
    {
        for (modulecore::PointList& list : record_.Points) list = kSomePoints;
        record_.PointFlags = 0xFFFF;
    }

    int Buckling(SHORT axis, const UserActions& actions)
    {
        return Play([&] { return steelno::RunBucklingDialog(kOwner, nullptr, axis, &record_, &context_); }, actions);
    }

    int FlangeLength(int flange, const UserActions& actions)
    {
        return Play([&] { return steelno::RunFlangeLengthDialog(kOwner, nullptr, flange, &record_, &context_); },
                    actions);
    }

    int LoadLevel(const UserActions& actions)
    {
        return Play([&] { return steelno::RunLoadLevelDialog(nullptr, &record_, &context_); }, actions);
    }

    int LoadType(int axis, const UserActions& actions)
    {
        return Play([&] { return steelno::RunLoadTypeDialog(nullptr, axis, &record_, &context_); }, actions);
    }
};

// A host condition without picture (1000) opens on the first picture; a stored factor of -1.0
// checks the second radio button, anything else the first; both buttons are enabled. Cancel
// keeps the record.
TEST_F(ParameterDialog, BucklingOpensOnTheStoredTypeAndCoding)
{
    const struct {
        SHORT axis;
        SHORT type;
        double factor;
        int picture;
        int checked;
    } cases[] = {{0, 1000, 2.5, 0, kSwayFrame}, {1, 12, -1.0, 12, kBracedFrame}, {1, 12, -2.0, 12, kSwayFrame},
                 {0, 9, 0.9, 9, kSwayFrame}};
    for (const auto& c : cases) {
        SHORT& type = c.axis == 0 ? record_.params.SuppCondY : record_.params.SuppCondZ;
        double& factor = c.axis == 0 ? record_.params.CoefY : record_.params.CoefZ;
        type = c.type;
        factor = c.factor;
        const MembDefRecord before = record_;
        EXPECT_EQ(Buckling(c.axis,
                           [&](DialogDriver& d) {
                               EXPECT_EQ(d.Caption(), "Buckling - NS 3472:2001");
                               EXPECT_EQ(PictureControl(d.Item(kBuckMenu))->Items().Count(), 14);
                               EXPECT_EQ(ChosenItem(d, kBuckMenu), c.picture);
                               EXPECT_EQ(d.CheckState(c.checked), 1) << c.type << " " << c.factor;
                               EXPECT_TRUE(d.Enabled(kSwayFrame) && d.Enabled(kBracedFrame));
                               EXPECT_TRUE(d.Cancel());
                           }),
                  IDCANCEL);
        EXPECT_EQ(record_, before);
    }
}

// A type with a fixed factor stores it whatever button is checked; type 12 (no fixed factor,
// not a tool) stores -2.0 with the first button and -1.0 with the second. Any type but 13
// empties the axis's points and clears its three options; the other lists stay.
TEST_F(ParameterDialog, BucklingStoresTheTypeAndItsFactor)
{
    const struct {
        SHORT axis;
        int picture;
        int button;
        double factor;
    } cases[] = {{0, 9, kBracedFrame, 0.9}, {0, 3, kSwayFrame, 2.0},     {1, 12, kSwayFrame, -2.0},
                 {1, 12, kBracedFrame, -1.0}, {1, 10, kBracedFrame, 0.8}, {0, 11, kSwayFrame, 1.0}};
    for (const auto& c : cases) {
        record_.params.SuppCondY = record_.params.SuppCondZ = 0;
        FillPoints();
        EXPECT_EQ(Buckling(c.axis,
                           [&](DialogDriver& d) {
                               EXPECT_TRUE(d.ClickRadio(c.button));
                               EXPECT_TRUE(ClickItem(d, kBuckMenu, c.picture));
                               EXPECT_TRUE(d.Enabled(kSwayFrame) && d.Enabled(kBracedFrame));
                               EXPECT_TRUE(d.Ok());
                           }),
                  IDOK);
        EXPECT_EQ(c.axis == 0 ? record_.params.SuppCondY : record_.params.SuppCondZ, c.picture);
        EXPECT_DOUBLE_EQ(c.axis == 0 ? record_.params.CoefY : record_.params.CoefZ, c.factor) << c.picture;
        for (int list = 1; list <= 4; ++list) {
            const bool own = list == c.axis + 1;
            EXPECT_EQ(record_.Points[static_cast<std::size_t>(list - 1)].empty(), own) << list;
            EXPECT_EQ((record_.PointFlags & OptionBits(list)) == 0, own) << list;
        }
    }
}

// Types 4 to 8 write the type into the caller's record, end the dialog, then run the host's
// adjoining-members tool on the axis.
TEST_F(ParameterDialog, AdjoiningTypesWriteTheRecordBeforeTheTool)
{
    for (int picture : {4, 6, 8}) {
        record_.params.SuppCondZ = 0;
        int runs = 0;
        tools_.bucklingData->SetTool([&](IQDsnAdjoinService* service, host::BucklingData&) {
            ++runs;
            EXPECT_EQ(record_.params.SuppCondZ, picture);
            EXPECT_DOUBLE_EQ(record_.params.CoefZ, -1.0);
            LONG axis = 0;
            EXPECT_EQ(service->GetAxis(&axis), S_OK);
            EXPECT_EQ(axis, 2);
            return S_OK;
        });
        EXPECT_EQ(Buckling(1,
                           [&](DialogDriver& d) {
                               EXPECT_TRUE(d.ClickRadio(kBracedFrame));
                               EXPECT_TRUE(ClickItem(d, kBuckMenu, picture));
                           }),
                  IDOK);
        EXPECT_EQ(runs, 1) << picture;
        EXPECT_EQ(record_.params.SuppCondZ, picture);
    }
}

// Type 13 ends the dialog with OK, then the host's points editor edits the axis's list (mode 1
// for y, 2 for z) with the list modes + 1; the caller gets the points, the modes the service
// holds - 1, and type 13 since option 1 is set with a first point above 0.
TEST_F(ParameterDialog, SegmentTypeRunsThePointsEditorAfterTheDialog)
{
    const struct {
        SHORT axis;
        LONG list;
    } cases[] = {{0, 1}, {1, 2}};
    for (const auto& c : cases) {
        record_ = MembDefRecord{};
        record_.PointEditMode = {0, 1, 2, 3};
        const MembDefRecord before = record_;
        std::vector<LONG> lists;
        tools_.editor->SetTool([&](LONG list, LONG, IQDsnIntPsEditService* service, host::PointsEditor& editor) {
            lists.push_back(list);
            EXPECT_EQ(record_, before) << "the caller's record waits for the editor";
            for (LONG n = 1; n <= 4; ++n) {
                LONG mode = 0;
                EXPECT_EQ(service->GetMode(n, &mode), S_OK);
                EXPECT_EQ(mode, n) << n;
            }
            EXPECT_EQ(service->PutMode(c.list, 7), S_OK);
            editor.ListAt(list).entries = {{2.0, 0.7}, {-1.0, 1.0}};
            editor.ListAt(list).options = {1, 0, 0};
            return S_OK;
        });
        EXPECT_EQ(Buckling(c.axis, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kBuckMenu, 13)); }), IDOK);
        EXPECT_EQ(lists, std::vector<LONG>{c.list});
        const modulecore::PointList expected{{2.0, 0.7}, {-1.0, 1.0}};
        EXPECT_EQ(record_.Points[static_cast<std::size_t>(c.list - 1)], expected);
        EXPECT_EQ(c.axis == 0 ? record_.params.SuppCondY : record_.params.SuppCondZ, 13);
        std::array<SHORT, 4> modes{0, 1, 2, 3};
        modes[static_cast<std::size_t>(c.list - 1)] = 6;
        EXPECT_EQ(record_.PointEditMode, modes);
    }
}

// Without a host editor the dialog has closed all the same, and the caller gets type 13.
TEST_F(ParameterDialog, SegmentTypeWithoutEditorKeepsTheChoice)
{
    tools_.Remove();
    ASSERT_EQ(codefw::ThisModule().Context().SetHostClient(site_.Get()), 1);
    record_.params.SuppCondY = 0;
    EXPECT_EQ(Buckling(0, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kBuckMenu, 13)); }), IDOK);
    EXPECT_EQ(record_.params.SuppCondY, 13);
    codefw::ThisModule().Context().SetHostClient(nullptr);
}

// A fixed type shows the factor edit disabled, the typed type (3) enabled.
TEST_F(ParameterDialog, FlangeFactorEditFollowsTheStoredType)
{
    for (SHORT type : {0, 3, 4}) {
        record_.params.LowFlange = type;
        EXPECT_EQ(FlangeLength(1,
                               [&](DialogDriver& d) {
                                   EXPECT_EQ(d.Caption(), "Lateral buckling length - NS 3472:2001");
                                   EXPECT_EQ(PictureControl(d.Item(kLengthMenu))->Items().Count(), 6);
                                   EXPECT_EQ(ChosenItem(d, kLengthMenu), type);
                                   EXPECT_EQ(d.Enabled(kFlangeFactor), type == 3) << type;
                                   EXPECT_TRUE(d.Cancel());
                               }),
                  IDCANCEL);
    }
}

// Types 0..2 store their factor, the unbounded type 4 stores 1.0; the typed type 3 turns a
// factor of 0 into 1.0, opens the edit with the focus and stores what is typed. A picked fixed
// type empties the flange's points and clears its options; the other flange's list stays, and
// the typed type leaves the points alone.
TEST_F(ParameterDialog, FlangeTypesStoreTheirFactor)
{
    const struct {
        int flange;
        int picture;
        double stored;
        const char* typed;  // null: nothing typed
        double factor;
    } cases[] = {{0, 0, 3.0, nullptr, 2.0}, {1, 2, 3.0, nullptr, 0.5}, {0, 4, 3.0, nullptr, 1.0},
                 {0, 3, 0.0, nullptr, 1.0}, {1, 3, 1.3, nullptr, 1.3}, {1, 3, 0.0, "1.4", 1.4}};
    for (const auto& c : cases) {
        record_.params.UppFlange = record_.params.LowFlange = 1;
        record_.params.UppFlangeCoef = record_.params.LowFlangeCoef = c.stored;
        FillPoints();
        EXPECT_EQ(FlangeLength(c.flange,
                               [&](DialogDriver& d) {
                                   EXPECT_FALSE(d.Enabled(kFlangeFactor));
                                   EXPECT_TRUE(ClickItem(d, kLengthMenu, c.picture));
                                   EXPECT_EQ(d.Enabled(kFlangeFactor), c.picture == 3);
                                   if (c.picture == 3) {
                                       EXPECT_EQ(GetFocus(), d.Item(kFlangeFactor));
                                   }
                                   if (c.typed) {
                                       EXPECT_TRUE(d.Type(kFlangeFactor, c.typed));
                                   }
                                   EXPECT_TRUE(d.Ok());
                               }),
                  IDOK);
        EXPECT_EQ(c.flange == 0 ? record_.params.UppFlange : record_.params.LowFlange, c.picture);
        EXPECT_DOUBLE_EQ(c.flange == 0 ? record_.params.UppFlangeCoef : record_.params.LowFlangeCoef, c.factor)
            << c.picture;
        const int own = c.picture == 3 ? 0 : 3 + c.flange;
        for (int list = 1; list <= 4; ++list) {
            EXPECT_EQ(record_.Points[static_cast<std::size_t>(list - 1)].empty(), list == own) << list;
            EXPECT_EQ((record_.PointFlags & OptionBits(list)) == 0, list == own) << list;
        }
    }
}

// Type 5 ends the dialog, then the points editor runs in mode 3 (upper) or 4 (lower); the
// caller gets type 5 with factor 1.0.
TEST_F(ParameterDialog, BracingPointsRunThePointsEditor)
{
    for (int flange : {0, 1}) {
        std::vector<LONG> lists;
        tools_.editor->SetTool([&](LONG list, LONG, IQDsnIntPsEditService*, host::PointsEditor&) {
            lists.push_back(list);
            return S_OK;
        });
        record_.params.UppFlangeCoef = record_.params.LowFlangeCoef = 0.0;
        EXPECT_EQ(FlangeLength(flange, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kLengthMenu, 5)); }), IDOK);
        EXPECT_EQ(lists, std::vector<LONG>{3 + flange});
        EXPECT_EQ(flange == 0 ? record_.params.UppFlange : record_.params.LowFlange, 5);
        EXPECT_DOUBLE_EQ(flange == 0 ? record_.params.UppFlangeCoef : record_.params.LowFlangeCoef, 1.0);
    }
}

// A stored fixed level shows the value edit disabled, a typed level (1, 3) enabled with the
// stored value.
TEST_F(ParameterDialog, LoadLevelOpensWithTheEditOfItsLevel)
{
    for (SHORT level : {0, 1, 3, 4}) {
        record_.params.LoadLevel = level;
        record_.params.LoadLevelValue = 0.25;
        EXPECT_EQ(LoadLevel([&](DialogDriver& d) {
                      EXPECT_EQ(d.Caption(), "Load level - NS 3472:2001");
                      EXPECT_EQ(PictureControl(d.Item(kLoadLevelMenu))->Items().Count(), 5);
                      EXPECT_EQ(ChosenItem(d, kLoadLevelMenu), level);
                      EXPECT_EQ(d.Enabled(kLoadLevelValue), level == 1 || level == 3) << level;
                      EXPECT_EQ(d.Text(kLoadLevelValue), "0.25");
                      EXPECT_TRUE(d.Cancel());
                  }),
                  IDCANCEL);
        EXPECT_EQ(record_.params.LoadLevel, level);
        EXPECT_DOUBLE_EQ(record_.params.LoadLevelValue, 0.25);
    }
}

// A picked level is written at once with its value (a typed level's as 0.0) and stays after
// Cancel; a fixed level disables the edit, a typed one opens it with the focus.
TEST_F(ParameterDialog, LoadLevelPickWritesTheRecordAtOnce)
{
    const struct {
        int picture;
        double value;
    } cases[] = {{0, 1.0}, {1, 0.0}, {2, 0.0}, {3, 0.0}, {4, -1.0}};
    for (const auto& c : cases) {
        record_.params.LoadLevel = 2;
        record_.params.LoadLevelValue = 0.5;
        EXPECT_EQ(LoadLevel([&](DialogDriver& d) {
                      EXPECT_TRUE(ClickItem(d, kLoadLevelMenu, c.picture));
                      EXPECT_EQ(record_.params.LoadLevel, c.picture);
                      EXPECT_DOUBLE_EQ(record_.params.LoadLevelValue, c.value);
                      const bool typed = c.picture == 1 || c.picture == 3;
                      EXPECT_EQ(d.Enabled(kLoadLevelValue), typed);
                      if (typed) {
                          EXPECT_EQ(GetFocus(), d.Item(kLoadLevelValue));
                      }
                      EXPECT_TRUE(d.Cancel());
                  }),
                  IDCANCEL);
        EXPECT_EQ(record_.params.LoadLevel, c.picture);
        EXPECT_DOUBLE_EQ(record_.params.LoadLevelValue, c.value) << c.picture;
    }
}

// OK stores the typed value of a typed level; a double click on a picture accepts it.
TEST_F(ParameterDialog, LoadLevelOkStoresTheTypedValue)
{
    EXPECT_EQ(LoadLevel([](DialogDriver& d) {
                  EXPECT_TRUE(ClickItem(d, kLoadLevelMenu, 3));
                  EXPECT_TRUE(d.Type(kLoadLevelValue, "0.35"));
                  EXPECT_TRUE(d.Ok());
              }),
              IDOK);
    EXPECT_EQ(record_.params.LoadLevel, 3);
    EXPECT_DOUBLE_EQ(record_.params.LoadLevelValue, 0.35);

    EXPECT_EQ(LoadLevel([](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kLoadLevelMenu, 0, true)); }), IDOK);
    EXPECT_EQ(record_.params.LoadLevel, 0);
    EXPECT_DOUBLE_EQ(record_.params.LoadLevelValue, 1.0);
}

// A value that is no finite number keeps the dialog open and the record as it was.
TEST_F(ParameterDialog, LoadLevelRefusesAValueThatIsNoNumber)
{
    for (const char* typed : {"abc", "nan", "1e400"}) {
        record_.params.LoadLevel = 1;
        record_.params.LoadLevelValue = 0.4;
        EXPECT_EQ(LoadLevel([&](DialogDriver& d) {
                      EXPECT_TRUE(d.Type(kLoadLevelValue, typed));
                      d.Ok();
                      EXPECT_TRUE(d.Cancel());
                  }),
                  IDCANCEL)
            << typed;
        EXPECT_EQ(record_.params.LoadLevel, 1);
        EXPECT_DOUBLE_EQ(record_.params.LoadLevelValue, 0.4) << typed;
    }
}

// The dialog of axis 1 edits LoadZ only, on OK or a double click; Cancel keeps it; an axis other
// than 0 and 1 edits nothing.
TEST_F(ParameterDialog, LoadTypeEditsTheLoadOfItsAxis)
{
    record_.params.LoadY = 1;
    record_.params.LoadZ = 2;
    EXPECT_EQ(LoadType(1,
                       [](DialogDriver& d) {
                           EXPECT_EQ(d.Caption(), "Load type - NS 3472:2001");
                           EXPECT_EQ(PictureControl(d.Item(kLoadTypeMenu))->Items().Count(), 5);
                           EXPECT_EQ(ChosenItem(d, kLoadTypeMenu), 2);
                           EXPECT_TRUE(ClickItem(d, kLoadTypeMenu, 4));
                           EXPECT_TRUE(d.Ok());
                       }),
              IDOK);
    EXPECT_EQ(record_.params.LoadZ, 4);
    EXPECT_EQ(record_.params.LoadY, 1);

    EXPECT_EQ(LoadType(0,
                       [](DialogDriver& d) {
                           EXPECT_EQ(ChosenItem(d, kLoadTypeMenu), 1);
                           EXPECT_TRUE(ClickItem(d, kLoadTypeMenu, 3));
                           EXPECT_TRUE(d.Cancel());
                       }),
              IDCANCEL);
    EXPECT_EQ(record_.params.LoadY, 1);
    EXPECT_EQ(LoadType(0, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kLoadTypeMenu, 3, true)); }), IDOK);
    EXPECT_EQ(record_.params.LoadY, 3);

    const MembDefRecord before = record_;
    EXPECT_EQ(LoadType(2,
                       [](DialogDriver& d) {
                           EXPECT_TRUE(ClickItem(d, kLoadTypeMenu, 0));
                           EXPECT_TRUE(d.Ok());
                       }),
              IDOK);
    EXPECT_EQ(record_, before);
}

// A stored choice outside the menu shows none chosen, and OK without a choice writes nothing of
// it: the load type and load level stay, and so does the flange type.
TEST_F(ParameterDialog, EmptyMenuWritesNoChoice)
{
    const UserActions okWithoutChoice = [](DialogDriver& d) {
        for (int menu : {kLoadTypeMenu, kLoadLevelMenu, kLengthMenu}) {
            if (d.Has(menu)) {
                EXPECT_EQ(ChosenItem(d, menu), -1) << menu;
            }
        }
        EXPECT_TRUE(d.Ok());
    };
    for (SHORT outside : {SHORT{9}, SHORT{-3}}) {
        record_.params.LoadZ = outside;
        record_.params.LoadLevel = outside;
        record_.params.LoadLevelValue = 0.25;
        record_.params.UppFlange = outside;
        const MembDefRecord before = record_;
        EXPECT_EQ(LoadType(1, okWithoutChoice), IDOK);
        EXPECT_EQ(LoadLevel(okWithoutChoice), IDOK);
        EXPECT_EQ(FlangeLength(0, okWithoutChoice), IDOK);
        EXPECT_EQ(record_, before) << outside;
    }
}

// A stored buckling type outside the menu (not a host condition) shows none chosen; OK keeps the
// type and its factor.
TEST_F(ParameterDialog, BucklingTypeOutsideTheMenuIsKept)
{
    for (SHORT outside : {SHORT{14}, SHORT{-3}}) {
        record_.params.SuppCondY = outside;
        record_.params.CoefY = 2.5;
        const MembDefRecord before = record_;
        EXPECT_EQ(Buckling(0,
                           [](DialogDriver& d) {
                               EXPECT_EQ(ChosenItem(d, kBuckMenu), -1);
                               EXPECT_TRUE(d.Ok());
                           }),
                  IDOK);
        EXPECT_EQ(record_, before) << outside;
    }
}

// Without a loaded language library no dialog shows, each run answers 0 and the record stays.
TEST_F(ParameterDialog, WithoutLanguageLibraryNothingShows)
{
    codefw::ModuleContext unloaded;
    const MembDefRecord before = record_;
    const platform::ui::ScopedScriptedUser user(PlayedBy({}));
    EXPECT_EQ(steelno::RunBucklingDialog(kOwner, nullptr, 0, &record_, &unloaded), 0);
    EXPECT_EQ(steelno::RunFlangeLengthDialog(kOwner, nullptr, 0, &record_, &unloaded), 0);
    EXPECT_EQ(steelno::RunLoadLevelDialog(nullptr, &record_, &unloaded), 0);
    EXPECT_EQ(steelno::RunLoadTypeDialog(nullptr, 0, &record_, &unloaded), 0);
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace steelno_test

// steeluk's lateral-torsional-buckling dialogs as a user drives them: the type LaterBuck from its
// three pictures, and the effective-length case of a flange from the radio buttons of the beam or
// the cantilever table, with the user's factor, the immediate emptying of the flange's points and
// the points button that hands the flange to the host's points editor.
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/module_context.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steeluk/dialogs/buckling_dialogs.h"
#include "modules/steeluk/dialogs/tests/buckling_dialog_fixture.h"

namespace steeluk_test {
namespace {

using steeluk::MembDefRecord;

constexpr int kLtTypeGrid = 1672;
constexpr int kLtFactor = 1024;
constexpr int kLtPointsButton = 2182;
constexpr int kLtUserCase = 1288;
// The cases as the templates order them: index 14 of the beam table is the points case, index 32
// of the cantilever table; the user's case 1288 comes last in both.
constexpr int kLtFirstCase = 1248;    // index 0
constexpr int kLtSecondCase = 1249;   // index 1
constexpr int kLtBeamPointsCase = 1268;       // index 14
constexpr int kLtCantileverPointsCase = 25743;  // index 32
constexpr int kLtCantileverOnlyCase = 1287;    // index 29
constexpr int kLtOwner = 31;

class UkLateralBucklingDialogs : public UkPointsRecordTest {
protected:
    int Length(int flange, const UserActions& actions)
    {
        return Play([&] { return steeluk::RunLatBuckLengthDialog(kLtOwner, nullptr, flange, &record_, &context_); },
                    actions);
    }

    int Type(const UserActions& actions)
    {
        return Play([&] { return steeluk::RunLatBuckTypeDialog(nullptr, &record_, &context_); }, actions);
    }
};

// LaterBuck picks the template: the beam table's sixteen cases or the cantilever table's
// thirty-four. The stored case is checked; the factor is open only for the user's case of the
// table in use (15 of the beam table, 33 of the cantilever table).
TEST_F(UkLateralBucklingDialogs, LaterBuckPicksTheTableAndTheUserCaseOpensTheFactor)
{
    const struct {
        SHORT laterBuck;
        SHORT stored;
        const char* caption;
        bool cantilever;
        int checked;
        bool factorOpen;
    } cases[] = {
        {0, 15, "Effective length of a beam flange - BS 5950:2000", false, kLtUserCase, true},
        {1, 15, "Effective length of a cantilever flange - BS 5950:2000", true, 1269, false},
        {1, 33, "Effective length of a cantilever flange - BS 5950:2000", true, kLtUserCase, true},
        {0, 1, "Effective length of a beam flange - BS 5950:2000", false, kLtSecondCase, false},
        {2, 32, "Effective length of a cantilever flange - BS 5950:2000", true, kLtCantileverPointsCase, false},
    };
    for (const auto& c : cases) {
        record_.params.LaterBuck = c.laterBuck;
        record_.params.UppFlange = c.stored;
        record_.params.UppFlangeCoef = 1.25;
        const MembDefRecord before = record_;
        EXPECT_EQ(Length(0,
                         [&](DialogDriver& d) {
                             EXPECT_EQ(d.Caption(), c.caption);
                             EXPECT_EQ(d.Has(kLtCantileverPointsCase), c.cantilever);
                             EXPECT_EQ(d.CheckState(c.checked), 1) << c.laterBuck << " " << c.stored;
                             EXPECT_EQ(d.Enabled(kLtFactor), c.factorOpen) << c.laterBuck << " " << c.stored;
                             EXPECT_EQ(d.Text(kLtFactor), "1.25");
                             EXPECT_TRUE(d.Cancel());
                         }),
                  IDCANCEL);
        EXPECT_EQ(record_, before);
    }
}

// The four fixed pictures show the module's bitmaps 11688 to 11691; the points button shows the
// first picture of the flange cases.
TEST_F(UkLateralBucklingDialogs, LengthDialogShowsItsPictures)
{
    EXPECT_EQ(Length(1,
                     [](DialogDriver& d) {
                         const int controls[] = {2071, 2072, 2073, 2074};
                         for (int i = 0; i < 4; ++i)
                             EXPECT_EQ(ShownPictureIds(d, controls[i]), (std::vector<int>{11688 + i, 0})) << i;
                         EXPECT_EQ(ShownPictureIds(d, kLtPointsButton), (std::vector<int>{10005, 10006}));
                         EXPECT_TRUE(d.Cancel());
                     }),
              IDCANCEL);
}

// A click on a case other than the points case empties the flange's list and clears its options
// in the caller's record at once; Cancel writes no case and brings nothing back. The points case
// keeps the list.
TEST_F(UkLateralBucklingDialogs, CaseClickEmptiesTheFlangePointsAtOnce)
{
    const struct {
        SHORT laterBuck;
        int flange;
        int click;
        bool empties;
    } cases[] = {{0, 1, kLtFirstCase, true},          {0, 1, kLtUserCase, true},           {0, 1, kLtBeamPointsCase, false},
                 {1, 0, kLtCantileverOnlyCase, true}, {1, 0, kLtCantileverPointsCase, false}};
    for (const auto& c : cases) {
        FillPoints();
        record_.params.LaterBuck = c.laterBuck;
        record_.params.UppFlange = record_.params.LowFlange = 5;
        std::size_t sizeDuringDialog = 99;
        const std::size_t list = c.flange == 0 ? 2 : 3;
        EXPECT_EQ(Length(c.flange,
                         [&](DialogDriver& d) {
                             EXPECT_TRUE(d.ClickRadio(c.click));
                             sizeDuringDialog = record_.Points[list].size();
                             EXPECT_TRUE(d.Cancel());
                         }),
                  IDCANCEL);
        EXPECT_EQ(sizeDuringDialog, c.empties ? 0u : 2u) << c.click;
        EXPECT_EQ(record_.Points[list].empty(), c.empties);
        // Upper flange: 0x40, 0x400, 0x4000; lower: 0x80, 0x800, 0x8000.
        const LONG cleared = c.flange == 0 ? 0x4440 : 0x8880;
        EXPECT_EQ(record_.PointsFlags, c.empties ? 0xFFFF & ~cleared : 0xFFFF) << c.click;
        EXPECT_EQ(record_.Points[5 - list].size(), 2u);
        EXPECT_EQ(record_.params.UppFlange, 5);
        EXPECT_EQ(record_.params.LowFlange, 5);
    }
}

// OK writes the checked case and the factor as it stands; the user's case opens the factor
// and takes what is typed.
TEST_F(UkLateralBucklingDialogs, OkStoresTheCaseAndTheFactor)
{
    const struct {
        SHORT laterBuck;
        int flange;
        int click;
        const char* typed;  // null: nothing typed
        SHORT flangeCase;
        double factor;
    } cases[] = {{0, 0, kLtSecondCase, nullptr, 1, 1.25},
                 {0, 1, kLtUserCase, "1.35", 15, 1.35},
                 {1, 1, kLtUserCase, "2,5", 33, 2.5},
                 {1, 0, kLtCantileverOnlyCase, nullptr, 29, 1.25}};
    for (const auto& c : cases) {
        record_.params.LaterBuck = c.laterBuck;
        record_.params.UppFlange = record_.params.LowFlange = 2;
        record_.params.UppFlangeCoef = record_.params.LowFlangeCoef = 1.25;
        EXPECT_EQ(Length(c.flange,
                         [&](DialogDriver& d) {
                             EXPECT_TRUE(d.ClickRadio(c.click));
                             EXPECT_EQ(d.Enabled(kLtFactor), c.click == kLtUserCase);
                             if (c.typed) {
                                 EXPECT_TRUE(d.Type(kLtFactor, c.typed));
                             }
                             EXPECT_TRUE(d.Ok());
                         }),
                  IDOK);
        const SHORT stored = c.flange == 0 ? record_.params.UppFlange : record_.params.LowFlange;
        const double factor = c.flange == 0 ? record_.params.UppFlangeCoef : record_.params.LowFlangeCoef;
        EXPECT_EQ(stored, c.flangeCase) << c.click;
        EXPECT_DOUBLE_EQ(factor, c.factor) << c.click;
        EXPECT_EQ(c.flange == 0 ? record_.params.LowFlange : record_.params.UppFlange, 2);
    }
}

// A factor that is no finite number keeps the dialog open and the case and factor as they were.
TEST_F(UkLateralBucklingDialogs, FactorThatIsNoNumberIsRefused)
{
    for (const char* typed : {"abc", "nan", "1e400"}) {
        record_.params.LaterBuck = 0;
        record_.params.LowFlange = 15;
        record_.params.LowFlangeCoef = 1.3;
        EXPECT_EQ(Length(1,
                         [&](DialogDriver& d) {
                             EXPECT_TRUE(d.Type(kLtFactor, typed));
                             d.Ok();
                             EXPECT_TRUE(d.Cancel());
                         }),
                  IDCANCEL)
            << typed;
        EXPECT_EQ(record_.params.LowFlange, 15);
        EXPECT_DOUBLE_EQ(record_.params.LowFlangeCoef, 1.3) << typed;
    }
}

// A factor refused in the user's case goes back to the last number when another case closes the
// edit: OK then stores that case with the factor as it was.
TEST_F(UkLateralBucklingDialogs, ClosedFactorDropsARefusedText)
{
    record_.params.LaterBuck = 0;
    record_.params.UppFlange = 15;
    record_.params.UppFlangeCoef = 1.3;
    EXPECT_EQ(Length(0,
                     [](DialogDriver& d) {
                         EXPECT_TRUE(d.Type(kLtFactor, "abc"));
                         EXPECT_TRUE(d.ClickRadio(kLtSecondCase));
                         EXPECT_FALSE(d.Enabled(kLtFactor));
                         EXPECT_EQ(d.Text(kLtFactor), "1.3");
                         EXPECT_TRUE(d.Ok());
                     }),
              IDOK);
    EXPECT_EQ(record_.params.UppFlange, 1);
    EXPECT_DOUBLE_EQ(record_.params.UppFlangeCoef, 1.3);
}

// The points button writes the points case of the table in use (32 cantilever, 14 beam) and the
// factor as it stands, ends the dialog, and runs the host's points editor in mode 3 (upper) or 4
// (lower); the caller gets the editor's points after the run.
TEST_F(UkLateralBucklingDialogs, PointsButtonRunsTheEditorOnTheFlange)
{
    const struct {
        SHORT laterBuck;
        int flange;
        LONG mode;
        SHORT pointsCase;
    } cases[] = {{1, 0, 3, 32}, {0, 1, 4, 14}};
    for (const auto& c : cases) {
        record_ = MembDefRecord{};
        record_.params.LaterBuck = c.laterBuck;
        record_.params.UppFlange = record_.params.LowFlange = 0;
        record_.params.UppFlangeCoef = record_.params.LowFlangeCoef = 1.4;
        std::vector<LONG> modes;
        tools_.editor->SetTool([&](LONG mode, LONG, IQDsnIntPsEditService*, host::PointsEditor& editor) {
            modes.push_back(mode);
            editor.ListAt(mode).entries = {{1.0, 1.0}, {2.5, 1.0}, {-1.0, 1.0}};
            editor.ListAt(mode).options = {1, 0, 0};
            return S_OK;
        });
        EXPECT_EQ(Length(c.flange, [](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kLtPointsButton, 0)); }), IDOK);
        EXPECT_EQ(modes, std::vector<LONG>{c.mode});
        const std::size_t list = static_cast<std::size_t>(c.mode - 1);
        const modulecore::PointList expected{{1.0, 1.0}, {2.5, 1.0}, {-1.0, 1.0}};
        EXPECT_EQ(record_.Points[list], expected);
        EXPECT_EQ(c.flange == 0 ? record_.params.UppFlange : record_.params.LowFlange, c.pointsCase);
        EXPECT_DOUBLE_EQ(c.flange == 0 ? record_.params.UppFlangeCoef : record_.params.LowFlangeCoef, 1.4);
        EXPECT_EQ(c.flange == 0 ? record_.params.LowFlange : record_.params.UppFlange, 0);
    }
}

// The type dialog shows the three types with LaterBuck chosen; a double click on picture 2 stores
// it and closes; Cancel keeps the type. The run answers 1 whenever the dialog was shown.
TEST_F(UkLateralBucklingDialogs, TypeDialogChoosesLaterBuck)
{
    record_.params.LaterBuck = 1;
    EXPECT_EQ(Type([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Lateral-torsional buckling - BS 5950:2000");
                  EXPECT_EQ(PictureControl(d.Item(kLtTypeGrid))->Items().Count(), 3);
                  EXPECT_EQ(ChosenItem(d, kLtTypeGrid), 1);
                  EXPECT_EQ(ShownPictureIds(d, kLtTypeGrid), std::vector<int>{});
                  EXPECT_TRUE(ClickItem(d, kLtTypeGrid, 0));
                  EXPECT_TRUE(d.Cancel());
              }),
              1);
    EXPECT_EQ(record_.params.LaterBuck, 1);

    EXPECT_EQ(Type([](DialogDriver& d) { EXPECT_TRUE(ClickItem(d, kLtTypeGrid, 2, true)); }), 1);
    EXPECT_EQ(record_.params.LaterBuck, 2);

    EXPECT_EQ(Type([](DialogDriver& d) {
                  EXPECT_TRUE(ClickItem(d, kLtTypeGrid, 0));
                  EXPECT_TRUE(d.Ok());
              }),
              1);
    EXPECT_EQ(record_.params.LaterBuck, 0);
}

// Without the language library neither dialog is shown and the record stays.
TEST_F(UkLateralBucklingDialogs, NoTemplateShowsNothingAndKeepsTheRecord)
{
    codefw::ModuleContext unloaded;
    record_.params.LaterBuck = 1;
    const MembDefRecord before = record_;
    EXPECT_EQ(Play([&] { return steeluk::RunLatBuckTypeDialog(nullptr, &record_, &unloaded); }, nullptr), 0);
    EXPECT_EQ(Play([&] { return steeluk::RunLatBuckLengthDialog(kLtOwner, nullptr, 0, &record_, &unloaded); }, nullptr),
              0);
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace steeluk_test

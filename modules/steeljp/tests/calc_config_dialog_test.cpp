// The calculation configuration and calculation points dialogs as a user drives them from the
// host's configuration command: what they show of the host's configuration and what reaches the
// host after OK or Cancel.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/codefw/module_context.h"
#include "common/codeui/cnfdlg_calc_conf_dlg.h"
#include "common/codeui/pntdlg_calc_points_dlg.h"
#include "modules/steeljp/tables/steeljp_tables.h"
#include "modules/steeljp/tests/calc_config_fixture.h"
#include "platform/ui/ui_records.h"

namespace steeljp_test {
namespace {

// Scripted users drive the configuration dialog and the points dialog opened from it, and the
// state of the host's configuration is compared afterwards. SetUp gives each test a known state; a
// test then adjusts config_ or units_ and passes Edit one script for the configuration and, where
// needed, a second for the points dialog. Scripts act and check while a dialog is open; the lines
// after Edit check what was stored. Edit gives 1 after Cancel as well as after OK, so the stored
// values have to tell the two apart. The last two tests run the dialogs directly on a record
// instead.
class CalcConfigDialogs : public CalcConfigTest {
protected:
    void SetUp() override
    {
        CalcConfigTest::SetUp();
        host::CalcConfig::State& s = config_->Data();
        s.longs.fill(0);
        s.longs[12] = 1;  // option 13: the second button
        // Value 1 is at index 0 and value 2 at index 1; the tests rely on this order when they
        // read the doubles back.
        s.doubles = {250.0, 1.0};
        s.pointCount = 7;
        s.groups = {{5, {"a", "b", "c"}}, {7, {"d", "e"}}};  // item data 5, 5, 5, 7, 7
        // A group's item data together with a one-based position in its run names an entry. Group
        // 5, position 1 is entry 0 ("a"); group 7 begins at entry 3 ("d").
        s.selectedGroup = 5;
        s.selectedPosition = 1;
    }

    // Host longs are numbered from 1 and the array from 0, so option 13 is longs[12]. Index 0 must
    // not be passed: -1 cast to size_t would be far past the end. Loops over kCheckCases therefore
    // skip rows whose hostLong is 0.
    LONG& HostLong(LONG index) { return config_->Data().longs[static_cast<std::size_t>(index - 1)]; }
};

// Check boxes and the host long each one edits; 0 stands for own long 0 of the module's data.
struct CheckCase {
    int control;
    LONG hostLong;
};
constexpr CheckCase kCheckCases[] = {
    {1052, 1},  {2065, 3},  {2314, 4},  {2187, 14}, {2397, 15},
    {2398, 16}, {2399, 17}, {2401, 18}, {2402, 19}, {2403, 20}, {1101, 0},
};

// Start states alternate along the table (long 1 off, long 3 on, long 4 off and so on), so two
// neighbouring rows with their longs mixed up would show the wrong state. Each box is then
// flipped, which makes a value that OK failed to store differ from the expected one.
TEST_F(CalcConfigDialogs, EveryCheckBoxShowsItsOptionAndOkStoresTheOtherState)
{
    for (std::size_t i = 0; i < std::size(kCheckCases); ++i) {
        const CheckCase& c = kCheckCases[i];
        if (c.hostLong != 0) HostLong(c.hostLong) = static_cast<LONG>(i % 2);
    }
    // The module's own data starts with a single long, 0, so box 1101 has to open unchecked
    // whatever the parity of its row. After OK the list holds two longs, the second being 0.
    config_->Data().own = {{0}, {}};
    ASSERT_EQ(Edit([](const DialogDriver& d) {
                  for (std::size_t i = 0; i < std::size(kCheckCases); ++i) {
                      const int shown = d.CheckState(kCheckCases[i].control);
                      EXPECT_EQ(shown, kCheckCases[i].hostLong != 0 ? static_cast<int>(i % 2) : 0) << i;
                      EXPECT_TRUE(d.SetCheck(kCheckCases[i].control, 1 - shown)) << i;
                  }
                  EXPECT_TRUE(d.Ok());
              }),
              1);
    for (std::size_t i = 0; i < std::size(kCheckCases); ++i) {
        const CheckCase& c = kCheckCases[i];
        if (c.hostLong != 0) {
            // i % 2 is 0 or 1, so the unsigned subtraction cannot wrap: row 0 started at 0 and
            // ends at 1, row 1 goes from 1 to 0.
            EXPECT_EQ(HostLong(c.hostLong), static_cast<LONG>(1 - i % 2)) << c.control;
        }
    }
    EXPECT_EQ(config_->Data().own.longs, (std::vector<LONG>{1, 0}));  // short-term loading on
}

// Values are shown in their shortest form ("1", not "1.0"), and a decimal comma is accepted on
// input: "0,95" is stored as 0.95. The spin control moves the count by two steps, 7 to 9, and the
// first button of option 13 stores 0 where the second stands for 1.
TEST_F(CalcConfigDialogs, ValuesCountAndChoiceGoToTheirHostFields)
{
    ASSERT_EQ(Edit([](const DialogDriver& d) {
                  EXPECT_EQ(d.Text(kValue2Edit), "1");
                  EXPECT_EQ(d.Text(kValue1Edit), "250");
                  EXPECT_EQ(d.Text(kCountEdit), "7");
                  EXPECT_EQ(d.CheckState(kOption13Second), 1);
                  EXPECT_TRUE(d.Type(kValue2Edit, "0,95"));
                  EXPECT_TRUE(d.Type(kValue1Edit, "300"));
                  EXPECT_TRUE(d.Spin(kCountSpin, 2));
                  EXPECT_TRUE(d.ClickRadio(kOption13First));
                  EXPECT_TRUE(d.Ok());
              }),
              1);
    const host::CalcConfig::State& s = config_->Data();
    EXPECT_EQ(s.doubles[1], 0.95);  // value 2
    EXPECT_EQ(s.doubles[0], 300.0);  // value 1
    EXPECT_EQ(s.pointCount, 9);
    EXPECT_EQ(HostLong(13), 0);
}

// OK writes what the buttons show, not what was read: a host value of 2 is replaced by 0 even
// though the user touched nothing.
TEST_F(CalcConfigDialogs, OptionThirteenOutsideTheChoiceShowsTheFirstButtonAndStoresZero)
{
    HostLong(13) = 2;
    ASSERT_EQ(Edit([](const DialogDriver& d) {
                  EXPECT_EQ(d.CheckState(kOption13First), 1);
                  EXPECT_EQ(d.CheckState(kOption13Second), 0);
                  EXPECT_TRUE(d.Ok());
              }),
              1);
    EXPECT_EQ(HostLong(13), 0);
}

// The limits 2 and 1000 are themselves accepted. 65538 is 65536 + 2 and would turn into a valid 2
// if it were cut to 16 bits before the range check; the twenty-digit text exceeds even a 64-bit
// integer. Both have to end as 3.
TEST_F(CalcConfigDialogs, CountOutsideTwoToAThousandBecomesThreeWhenTheFieldIsLeft)
{
    const struct {
        const char* typed;
        SHORT stored;
    } cases[] = {{"1", 3}, {"1001", 3}, {"2", 2}, {"1000", 1000}, {"65538", 3}, {"0", 3}, {"99999999999999999999", 3}};
    for (const auto& c : cases) {
        // Back to 7 for each case, a count that no case expects, so a result left over from the
        // case before cannot pass for a new one.
        config_->Data().pointCount = 7;
        ASSERT_EQ(Edit([&](const DialogDriver& d) {
                      EXPECT_TRUE(d.Type(kCountEdit, c.typed));
                      // Moving the focus away triggers the correction, so the field has to show
                      // the corrected count before OK is pressed.
                      EXPECT_TRUE(d.Focus(kValue1Edit));
                      EXPECT_EQ(d.Text(kCountEdit), std::to_string(c.stored)) << c.typed;
                      EXPECT_TRUE(d.Ok());
                  }),
                  1);
        EXPECT_EQ(config_->Data().pointCount, c.stored) << c.typed;
    }
}

// Opening maps group and position to an entry: group 7, position 2 is 3 + 2 - 1 = entry 4. OK maps
// back: entry 2 gives group 5, position 3, and entry 3 gives group 7, position 1. A pair that
// names no entry selects entry 0, and OK then stores 5 and 1 in its place.
TEST_F(CalcConfigDialogs, EntryChoiceIsAGroupAndAPlaceInItsRun)
{
    const struct {
        LONG group, position;  // from the host
        int shown;             // entry selected on opening
        int chosen;            // entry the user selects; -1 none
        LONG storedGroup, storedPosition;
    } cases[] = {
        {7, 2, 4, -1, 7, 2},
        {9, 1, 0, -1, 5, 1},  // no such group: the first entry
        {5, 0, 0, -1, 5, 1},  // no such position
        {5, 4, 0, -1, 5, 1},  // past the group's run
        {5, 1, 0, 2, 5, 3},
        {5, 1, 0, 3, 7, 1},
    };
    for (const auto& c : cases) {
        config_->Data().selectedGroup = c.group;
        config_->Data().selectedPosition = c.position;
        ASSERT_EQ(Edit([&](const DialogDriver& d) {
                      const HWND combo = d.Item(kEntryCombo);
                      ASSERT_EQ(platform::ui::driver::ComboCount(combo), 5);
                      EXPECT_EQ(platform::ui::driver::ComboEntry(combo, 3), "d");
                      EXPECT_EQ(d.ComboSelection(kEntryCombo), c.shown) << c.group << "/" << c.position;
                      if (c.chosen >= 0) {
                          EXPECT_TRUE(d.SelectComboEntry(kEntryCombo, c.chosen));
                      }
                      EXPECT_TRUE(d.Ok());
                  }),
                  1);
        EXPECT_EQ(config_->Data().selectedGroup, c.storedGroup) << c.group << "/" << c.position;
        EXPECT_EQ(config_->Data().selectedPosition, c.storedPosition) << c.group << "/" << c.position;
    }
}

TEST_F(CalcConfigDialogs, NoEntriesLeaveTheSelectionAsItWas)
{
    config_->Data().groups = {};
    config_->Data().selectedGroup = 4;
    config_->Data().selectedPosition = 2;
    ASSERT_EQ(Edit([](const DialogDriver& d) { EXPECT_TRUE(d.Ok()); }), 1);
    // The stored state would look the same if nothing had been written, so the call log is checked
    // instead: exactly one write of the selection, with the pair that was read.
    EXPECT_EQ(config_->Log().ArgsOf(host::CalcConfig::SlotPutSelection), std::vector<std::string>{"4, 2"});
}

TEST_F(CalcConfigDialogs, CancelKeepsTheEditsOutOfTheHost)
{
    ASSERT_EQ(Edit([](const DialogDriver& d) {
                  EXPECT_TRUE(d.Type(kValue1Edit, "400"));
                  EXPECT_TRUE(d.SetCheck(1052, 1));
                  EXPECT_TRUE(d.SelectComboEntry(kEntryCombo, 4));
                  EXPECT_TRUE(d.Cancel());
              }),
              1);
    EXPECT_EQ(config_->Data().doubles[0], 250.0);
    EXPECT_EQ(HostLong(1), 0);
    EXPECT_EQ(config_->Data().selectedGroup, 5);
    EXPECT_EQ(config_->Data().selectedPosition, 1);
}

// Host long 12 is 0 here, which means relative positions: the factors pass through without unit
// conversion. Positions are shown two blanks apart, while input may have a leading blank, single
// blanks and decimal commas. Boxes 2189 and 2193 edit host longs 7 and 11.
TEST_F(CalcConfigDialogs, RelativePositionsAreFactorsShownAsTheyAre)
{
    config_->Data().points = {0.25, 0.5, 1.0};
    HostLong(7) = 1;  // the third point setting
    ASSERT_EQ(Edit(OpenPointsThen(false),
                   [](const DialogDriver& d) {
                       EXPECT_EQ(d.Text(kPositionsEdit), "0.25  0.5  1");
                       EXPECT_EQ(d.CheckState(kRelativeRadio), 1);
                       EXPECT_EQ(d.CheckState(2189), 1);
                       EXPECT_TRUE(d.SetCheck(2189, 0));
                       EXPECT_TRUE(d.SetCheck(2193, 1));
                       EXPECT_TRUE(d.Type(kPositionsEdit, " 0,25 0.5"));
                       EXPECT_TRUE(d.Ok());
                   }),
              1);
    // The expectations in the second script count only if that script ran, so the number of runs
    // is checked too.
    EXPECT_EQ(pointsRuns_, 1);
    // The points dialog wrote on its own OK: cancelling the configuration keeps it.
    EXPECT_EQ(config_->Data().points, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(HostLong(7), 0);
    EXPECT_EQ(HostLong(11), 1);
    EXPECT_EQ(HostLong(12), 0);
}

TEST_F(CalcConfigDialogs, AbsolutePositionsAreLengthsInTheDisplayUnit)
{
    units_->metresPerUnit = 0.001;  // lengths shown in mm
    config_->Data().points = {2.5, 0.75};
    HostLong(12) = 1;
    ASSERT_EQ(Edit(OpenPointsThen(true),
                   [](const DialogDriver& d) {
                       EXPECT_EQ(d.Text(kPositionsEdit), "2500  750");
                       EXPECT_EQ(d.CheckState(kAbsoluteRadio), 1);
                       EXPECT_TRUE(d.Type(kPositionsEdit, "1500   3000,5 "));
                       EXPECT_TRUE(d.Ok());
                   }),
              1);
    ASSERT_EQ(config_->Data().points.size(), 2u);
    EXPECT_DOUBLE_EQ(config_->Data().points[0], 1.5);
    EXPECT_DOUBLE_EQ(config_->Data().points[1], 3.0005);
    EXPECT_EQ(HostLong(12), 1);
}

// The button chosen when OK is pressed decides how the text is read, not the mode in which the
// dialog opened. The factor 0.5 is shown unscaled despite the cm unit; after the switch, "120" is
// 120 · 0.01 = 1.2 m.
TEST_F(CalcConfigDialogs, SwitchingToAbsoluteReadsTheTextAsLengths)
{
    units_->metresPerUnit = 0.01;  // cm
    config_->Data().points = {0.5};
    ASSERT_EQ(Edit(OpenPointsThen(true),
                   [](const DialogDriver& d) {
                       EXPECT_EQ(d.Text(kPositionsEdit), "0.5");
                       EXPECT_TRUE(d.ClickRadio(kAbsoluteRadio));
                       EXPECT_TRUE(d.Type(kPositionsEdit, "120"));
                       EXPECT_TRUE(d.Ok());
                   }),
              1);
    ASSERT_EQ(config_->Data().points.size(), 1u);
    EXPECT_DOUBLE_EQ(config_->Data().points[0], 1.2);
    EXPECT_EQ(HostLong(12), 1);
}

// A text that is no number or no finite length keeps the points dialog open with the points as
// they were; an empty text is no point.
TEST_F(CalcConfigDialogs, PositionTextsThatAreNoNumbersOrNothing)
{
    const struct {
        const char* typed;
        bool refused;
        std::vector<double> stored;
    } cases[] = {
        {"abc 0.5", true, {0.1}},
        {"0.2  1e999", true, {0.1}},  // an infinite length is no position
        {"0.2  nan", true, {0.1}},
        {"", false, {}},
        {"   ", false, {}},
    };
    for (const auto& c : cases) {
        config_->Data().points = {0.1};
        ASSERT_EQ(Edit(OpenPointsThen(true),
                       [&](const DialogDriver& d) {
                           EXPECT_TRUE(d.Type(kPositionsEdit, c.typed));
                           // Cleared just before OK, so the message boxes counted below come from
                           // this OK alone: one for a refused text, none for an accepted one.
                           platform::ui::ClearUiRecords();
                           EXPECT_TRUE(d.Ok());
                           EXPECT_EQ(platform::ui::MessageBoxes().size(), c.refused ? 1u : 0u) << '"' << c.typed << '"';
                           // After a refusal the dialog is still open and must be ended here for
                           // Edit to return; after an accepted text its window is already gone.
                           if (IsWindow(d.Dialog()) != FALSE) d.Cancel();
                       }),
                  1);
        EXPECT_EQ(config_->Data().points, c.stored) << '"' << c.typed << '"';
    }
}

// The button choice is dropped along with the text: host long 12 stays 0 although the absolute
// button was clicked before Cancel.
TEST_F(CalcConfigDialogs, CancelInThePointsDialogChangesNoPoint)
{
    config_->Data().points = {0.3};
    ASSERT_EQ(Edit(OpenPointsThen(true),
                   [](const DialogDriver& d) {
                       EXPECT_TRUE(d.Type(kPositionsEdit, "0.9"));
                       EXPECT_TRUE(d.ClickRadio(kAbsoluteRadio));
                       EXPECT_TRUE(d.Cancel());
                   }),
              1);
    EXPECT_EQ(config_->Data().points, (std::vector<double>{0.3}));
    EXPECT_EQ(HostLong(12), 0);
}

TEST_F(CalcConfigDialogs, OnlyTheConfigurationCarriesTheCodeNameInItsCaption)
{
    std::string configCaption, pointsCaption;
    ASSERT_EQ(Edit(
                  [&](const DialogDriver& d) {
                      configCaption = d.Caption();
                      EXPECT_TRUE(d.Press(kPointsButton));
                      EXPECT_TRUE(d.Ok());
                  },
                  [&](const DialogDriver& d) {
                      pointsCaption = d.Caption();
                      EXPECT_TRUE(d.Cancel());
                  }),
              1);
    // rfind with start position 0 can match only at the beginning, so this tests the prefix and
    // leaves the code name after it open.
    EXPECT_EQ(configCaption.rfind("Calculation configuration - ", 0), 0u) << configCaption;
    EXPECT_EQ(pointsCaption, "Calculation points");
}

// The configuration inside the manual verification (template 1015) has no point count, no
// entries and no report options: those fields pass through its OK.
TEST_F(CalcConfigDialogs, TheVerificationsTemplateLeavesWhatItDoesNotShow)
{
    codefw::ModuleContext context;
    ASSERT_EQ(context.SetHostClient(site_.Get()), 1);
    ASSERT_TRUE(context.EnsureLanguageLibrary("steeljp", "steeljp"));
    codefw::CalcConfigRecord record(steeljp::kCalcConfig);
    record.pointCount = 9;
    record.selectedGroup = 4;
    record.selectedPosition = 2;
    record.entries = {{5, 1, "a"}};
    // Alternating values make a shifted, cleared or partly overwritten array visible in the
    // comparison after OK.
    record.options15to20 = {0, 1, 0, 1, 0, 1};
    // The scripted user has to exist before Run, which returns only once the dialog has been
    // ended.
    platform::ui::ScopedScriptedUser user([](CDialog& dialog) {
        const DialogDriver d(dialog.m_hWnd);
        EXPECT_FALSE(d.Has(kCountSpin) || d.Has(kEntryCombo) || d.Has(2397) || d.Has(kPointsButton));
        EXPECT_TRUE(d.SetCheck(1052, 0));
        EXPECT_TRUE(d.Type(kValue1Edit, "150"));
        EXPECT_TRUE(d.Ok());
    });
    // The last argument picks the template: 1 is the one used inside the manual verification. The
    // dialog edits the record directly, so the results are read from the record and not from
    // config_.
    codeui::CNFDLG_CalcConfDlg dialog(HWND(), &record, &context, 1);
    EXPECT_EQ(dialog.Run(), IDOK);
    EXPECT_EQ(record.option1, 0);
    EXPECT_EQ(record.value1, 150.0);
    EXPECT_EQ(record.pointCount, 9);
    EXPECT_EQ(record.selectedGroup, 4);
    EXPECT_EQ(record.selectedPosition, 2);
    EXPECT_EQ(record.options15to20, (std::array<LONG, 6>{0, 1, 0, 1, 0, 1}));
    context.FreeLibrary();
}

// Both dialogs report 0, which is neither IDOK nor IDCANCEL, so a caller can tell that nothing was
// shown. The points in the record stay as they were.
TEST_F(CalcConfigDialogs, WithoutTheLanguageLibraryNeitherDialogShows)
{
    codefw::ModuleContext notLoaded;
    codefw::CalcConfigRecord record(steeljp::kCalcConfig);
    record.points.positions = {0.5};
    int shown = 0;
    // This user should never be called. It counts any dialog that does appear and ends it at once,
    // so a failure shows up as a wrong count instead of a test that waits for input.
    platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
        ++shown;
        dialog.EndDialog(IDOK);
    });
    codeui::CNFDLG_CalcConfDlg config(HWND(), &record, &notLoaded, 0);
    EXPECT_EQ(config.Run(), 0);
    codeui::PNTDLG_CalcPointsDlg points(nullptr, &record.points, &notLoaded);
    EXPECT_EQ(points.RunModal(), 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(record.points.positions, std::vector<double>{0.5});
}

}  // namespace
}  // namespace steeljp_test

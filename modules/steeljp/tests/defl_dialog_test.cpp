// The deflection and displacement limits dialog: four limits L / n with their switches and the
// absolute deflection check, written to the caller's record on OK only. Deflections show in mm.
#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/dpldlg_defl_disp_dlg.h"
#include "modules/steeljp/tests/buck_defl_ext_dialog_fixture.h"

namespace steeljp_test {
namespace {

// Switch and divisor of limit entries 1..4.
constexpr int kLimitCheck[] = {2164, 2167, 2155, 2158};
// Index k means the same limit here, in kLimitCheck and in the record's limitOn and limitValue.
// The ids do not rise with the index (entry 1 is 2163, entry 3 is 2154), so the order must not be
// sorted.
constexpr int kLimitEdit[] = {2163, 2166, 2154, 2157};
constexpr int kAbsoluteCheck = 2169;
// Stored in deflOption. It stays enabled whatever the absolute check says, which is why it is
// missing from kAbsoluteControls.
constexpr int kOption = 2159;
constexpr int kChoiceFirst = 2170;
// This button stands for deflCheckExtra = 1. A stored value that belongs to neither button, such
// as 4, leaves both unset.
constexpr int kChoiceSecond = 2171;
// Both value fields show millimetres, while the record keeps metres.
constexpr int kValue1 = 2172;
constexpr int kUnit1 = 2173;
constexpr int kValue2 = 2175;
constexpr int kUnit2 = 2176;
// The controls that are enabled only while kAbsoluteCheck is set.
constexpr int kAbsoluteControls[] = {2170, 2171, 2172, 2173, 2174, 2175, 2176, 2177, 2203};

class DeflDialog : public ParameterDialogTest {
protected:
    // Builds a new dialog on record_ for each run and returns the id that ended it. A test fills
    // record_ before the call and looks at it afterwards; the actions must close the dialog
    // themselves.
    int Run(const UserActions& actions)
    {
        codeui::DPLDLG_DeflDispDlg dialog(nullptr, &record_, &context_);
        return RunModal(dialog, actions);
    }

    // Starts with every limit switched off and the divisors 150, 150, 250 and 250, which several
    // tests below rely on.
    steeljp::MembDefRecord record_;
};

TEST_F(DeflDialog, OpensWithTheRecordsValuesInTheUsersUnits)
{
    record_.limitOn = {1, 0, 0, 1};
    // Four different divisors, so that two swapped fields would show.
    record_.limitValue = {300.0, 200.0, 250.0, 150.0};
    record_.deflCheckOn = 1;
    record_.deflCheckExtra = 1;
    // Shown times 1000: 0.02 m appears as "20" and 0.0125 m as "12.5".
    record_.deflValue1 = 0.02;    // m
    record_.deflValue2 = 0.0125;  // m
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "Deflection and displacement limits - AIJ-ASD 05");
                  const int on[] = {1, 0, 0, 1};
                  const char* limits[] = {"300", "200", "250", "150"};
                  for (int k = 0; k < 4; ++k) {
                      EXPECT_EQ(d.CheckState(kLimitCheck[k]), on[k]) << "limit " << k + 1;
                      EXPECT_EQ(d.Text(kLimitEdit[k]), limits[k]) << "limit " << k + 1;
                  }
                  EXPECT_EQ(d.CheckState(kAbsoluteCheck), 1);
                  EXPECT_EQ(d.CheckState(kChoiceFirst), 0);
                  EXPECT_EQ(d.CheckState(kChoiceSecond), 1);
                  EXPECT_EQ(d.Text(kValue1), "20");
                  EXPECT_EQ(d.Text(kValue2), "12.5");
                  EXPECT_EQ(d.Text(kUnit1), "mm");
                  EXPECT_EQ(d.Text(kUnit2), "mm");
                  d.Cancel();
              }),
              IDCANCEL);
}

TEST_F(DeflDialog, PictureButtonsShowTheirBitmaps)
{
    Run([](DialogDriver& d) {
        EXPECT_EQ(PictureIds(d, 2152), (std::vector<int>{1003, 0}));
        EXPECT_EQ(PictureIds(d, 2161), (std::vector<int>{1004, 0}));
        d.Cancel();
    });
}

// Any nonzero switch in the record shows as set; OK stores it as 1.
TEST_F(DeflDialog, NonzeroLimitSwitchShowsSetAndIsStoredAs1)
{
    // Only whether the switch is zero counts: the 5 opens as a set box, and OK writes back the
    // state of the box, not the old number.
    record_.limitOn[1] = 5;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.CheckState(2167), 1);
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_.limitOn, (std::array<LONG, 4>{0, 1, 0, 0}));
    // The untouched divisors go through their text fields and come back as the same numbers.
    EXPECT_EQ(record_.limitValue, (std::array<double, 4>{150.0, 150.0, 250.0, 250.0}));
}

TEST_F(DeflDialog, AbsoluteCheckSwitchEnablesItsControlsAtOnce)
{
    Run([](DialogDriver& d) {
        // The record's check is off by default, so the dialog has to disable these controls while
        // it opens, before any click.
        for (int id : kAbsoluteControls) EXPECT_FALSE(d.Enabled(id)) << id << " at opening";
        EXPECT_TRUE(d.Enabled(kOption));
        ASSERT_TRUE(d.SetCheck(kAbsoluteCheck, 1));
        for (int id : kAbsoluteControls) EXPECT_TRUE(d.Enabled(id)) << id << " after switching on";
        // Switched both ways within one dialog: the state must follow each click and not just the
        // first.
        ASSERT_TRUE(d.SetCheck(kAbsoluteCheck, 0));
        for (int id : kAbsoluteControls) EXPECT_FALSE(d.Enabled(id)) << id << " after switching off";
        d.Cancel();
    });
}

// Every field of the dialog reaches the record: divisors as typed, deflections from mm to m,
// either decimal mark.
TEST_F(DeflDialog, OkWritesEveryField)
{
    EXPECT_EQ(Run([](DialogDriver& d) {
                  ASSERT_TRUE(d.SetCheck(kLimitCheck[0], 1));
                  ASSERT_TRUE(d.Type(kLimitEdit[0], "300"));
                  // The switch of limit 4 stays off, yet its divisor is stored: limitOn ends as
                  // {1, 0, 0, 0} while limitValue[3] becomes 200.
                  ASSERT_TRUE(d.Type(kLimitEdit[3], "200"));
                  ASSERT_TRUE(d.SetCheck(kOption, 1));
                  // Comes before the radio button and the two values, because those controls are
                  // disabled until the check is on.
                  ASSERT_TRUE(d.SetCheck(kAbsoluteCheck, 1));
                  ASSERT_TRUE(d.ClickRadio(kChoiceSecond));
                  // A decimal comma: 12,5 mm is stored as 0.0125 m.
                  ASSERT_TRUE(d.Type(kValue1, "12,5"));
                  ASSERT_TRUE(d.Type(kValue2, "30"));
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_.limitOn, (std::array<LONG, 4>{1, 0, 0, 0}));
    EXPECT_EQ(record_.limitValue, (std::array<double, 4>{300.0, 150.0, 250.0, 200.0}));
    EXPECT_EQ(record_.deflOption, 1);
    EXPECT_EQ(record_.deflCheckOn, 1);
    EXPECT_EQ(record_.deflCheckExtra, 1);
    EXPECT_DOUBLE_EQ(record_.deflValue1, 0.0125);
    EXPECT_DOUBLE_EQ(record_.deflValue2, 0.030);
}

TEST_F(DeflDialog, CancelKeepsTheDefaultLimits)
{
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  // Every limit is changed before the cancel, so a single field written too early
                  // would show in the comparison.
                  for (int k = 0; k < 4; ++k) {
                      ASSERT_TRUE(d.SetCheck(kLimitCheck[k], 1));
                      ASSERT_TRUE(d.Type(kLimitEdit[k], "500"));
                  }
                  ASSERT_TRUE(d.SetCheck(kAbsoluteCheck, 1));
                  d.Cancel();
              }),
              IDCANCEL);
    // The literal defaults are checked besides the copy, which pins the values themselves and not
    // just that they did not change.
    EXPECT_EQ(record_.limitValue, (std::array<double, 4>{150.0, 150.0, 250.0, 250.0}));
    EXPECT_EQ(record_, before);
}

// A stored choice outside the two buttons shows neither and is kept on OK.
TEST_F(DeflDialog, ChoiceOutsideTheGroupIsKept)
{
    record_.deflCheckExtra = 4;
    // The check is on, so the two buttons are enabled and the unset state does not come from a
    // disabled group.
    record_.deflCheckOn = 1;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.CheckState(kChoiceFirst), 0);
                  EXPECT_EQ(d.CheckState(kChoiceSecond), 0);
                  d.Ok();
              }),
              IDOK);
    // With neither button set, OK must leave the stored choice alone; writing an index regardless
    // would lose the 4.
    EXPECT_EQ(record_.deflCheckExtra, 4);
}

}  // namespace
}  // namespace steeljp_test

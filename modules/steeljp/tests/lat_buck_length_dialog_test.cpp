// The lateral-buckling length dialog over a member definition: the case menu, the typed factor,
// what OK and Cancel leave in the caller's record, and the internal-points case, which closes
// the dialog and lets the host's points editor edit the flange's list.
#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "host/objects/points_editor.h"
#include "modules/steeljp/tests/lateral_loads_dialog_fixture.h"

namespace {

using codeui::LBLDLG_LatBuckLenDlg;
using steeljp_test::DialogDriver;
using steeljp_test::LateralLoadsDialogTest;

// Runs the modal dialog for one flange over a member definition record, plays the user's actions
// on it and then checks the record. The dialog gets a pointer to the fixture's record, so what a
// test sets there before Run is what the dialog opens with, and what OK stores is read from it
// afterwards. The internal-points tests add a points editor to the host's site, which the dialog's
// case 6 starts on the flange's own list.
constexpr int kLengthMenu = LBLDLG_LatBuckLenDlg::kMenuControl;
constexpr int kFactor = LBLDLG_LatBuckLenDlg::kFactorEdit;
constexpr int kUpper = 0;
constexpr int kLower = 1;
constexpr int kOwner = 17;

// Flange points of both flanges and every option of both flanges set, so that what a case
// clears shows against what it keeps.
steeljp::MembDefRecord RecordWithFlangePoints()
{
    steeljp::MembDefRecord record;
    record.uppFlangeType = 6;
    record.lowFlangeType = 6;
    // Zero is the factor of no case, so a factor found after OK must have been stored by the
    // dialog.
    record.uppFlangeFactor = 0.0;
    record.lowFlangeFactor = 0.0;
    // Index 2 is the upper flange's list and index 3 the lower's; the entry at -1.0 closes each
    // list.
    record.points[2] = {{1.5, 0.7}, {-1.0, 1.0}};
    record.points[3] = {{2.5, 0.5}, {-1.0, 1.0}};
    record.pointFlags = 0xFFFF;
    return record;
}

class LatBuckLengthDialog : public LateralLoadsDialogTest {
protected:
    int Run(int flange, const steeljp_test::UserActions& actions)
    {
        LBLDLG_LatBuckLenDlg dialog(kOwner, nullptr, flange, &record_, &context_);
        return RunModal(dialog, actions);
    }

    // Each test starts with a fresh record, but a loop within a test has to reset it, because a
    // run may change it.
    steeljp::MembDefRecord record_ = RecordWithFlangePoints();
};

// Factors of the length cases 0.5 to 2.0 (the coefficients of the cases); the unbounded case 5
// has no factor and stores 1.0.
struct FixedCase {
    int flange;
    int type;
    double factor;
};

// An upper-flange case clears 0x40, 0x400 and 0x4000, so 0xFFFF becomes 0xBBBF; a lower-flange
// case clears 0x80, 0x800 and 0x8000, which leaves 0x777F. The lowest four bits survive in both.
TEST_F(LatBuckLengthDialog, FixedCaseStoresItsFactorAndEmptiesOnlyItsFlangesPoints)
{
    const FixedCase cases[] = {
        {kUpper, 0, 1.0}, {kUpper, 1, 0.7}, {kUpper, 2, 0.5}, {kUpper, 3, 2.0}, {kUpper, 5, 1.0},
        {kLower, 1, 0.7}, {kLower, 3, 2.0}, {kLower, 5, 1.0},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "flange " << c.flange << " type " << c.type);
        // The run before emptied a list and cleared flags, so every case needs the full record
        // again.
        record_ = RecordWithFlangePoints();
        const steeljp::MembDefRecord before = record_;
        EXPECT_EQ(Run(c.flange, [&](DialogDriver& d) {
                      ASSERT_TRUE(ClickItem(d, kLengthMenu, c.type));
                      EXPECT_FALSE(d.Enabled(kFactor));
                      d.Ok();
                  }),
                  IDOK);
        const bool upper = c.flange == kUpper;
        EXPECT_EQ(upper ? record_.uppFlangeType : record_.lowFlangeType, c.type);
        EXPECT_DOUBLE_EQ(upper ? record_.uppFlangeFactor : record_.lowFlangeFactor, c.factor);
        EXPECT_TRUE(record_.points[upper ? 2 : 3].empty());
        EXPECT_EQ(record_.points[upper ? 3 : 2], before.points[upper ? 3 : 2]);
        // Options 1 to 3 of the flange's list go; the other lists' flags stay.
        EXPECT_EQ(record_.pointFlags, upper ? 0xBBBF : 0x777F);
        // The other flange keeps its internal-points type along with its points.
        EXPECT_EQ(upper ? record_.lowFlangeType : record_.uppFlangeType, 6);
    }
}

TEST_F(LatBuckLengthDialog, UserFactorCaseStartsAtOneAndStoresTheTypedFactor)
{
    record_.uppFlangeType = 0;
    record_.uppFlangeFactor = 0.0;
    EXPECT_EQ(Run(kUpper, [&](DialogDriver& d) {
                  EXPECT_FALSE(d.Enabled(kFactor));
                  ASSERT_TRUE(ClickItem(d, kLengthMenu, 4));
                  EXPECT_TRUE(d.Enabled(kFactor));
                  // The stored factor of 0 is not offered to the user; the edit starts at 1 and
                  // takes the focus, ready for typing.
                  EXPECT_EQ(d.Text(kFactor), "1");
                  EXPECT_EQ(GetFocus(), d.Item(kFactor));
                  // A comma is accepted as the decimal separator: "1,3" is stored as 1.3.
                  ASSERT_TRUE(d.Type(kFactor, "1,3"));
                  d.Ok();
              }),
              IDOK);
    EXPECT_EQ(record_.uppFlangeType, 4);
    EXPECT_DOUBLE_EQ(record_.uppFlangeFactor, 1.3);
}

TEST_F(LatBuckLengthDialog, UserFactorCaseKeepsAPositiveFactor)
{
    record_.lowFlangeType = 1;
    record_.lowFlangeFactor = 0.7;
    Run(kLower, [&](DialogDriver& d) {
        ASSERT_TRUE(ClickItem(d, kLengthMenu, 4));
        // Unlike a factor of 0, which is replaced by 1, the 0.7 left from case 1 stays as the
        // starting value.
        EXPECT_EQ(d.Text(kFactor), "0.7");
        d.Ok();
    });
    EXPECT_EQ(record_.lowFlangeType, 4);
    EXPECT_DOUBLE_EQ(record_.lowFlangeFactor, 0.7);
}

TEST_F(LatBuckLengthDialog, FactorEditIsOpenOnlyForTheUserFactorCase)
{
    for (SHORT type : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(type);
        record_.uppFlangeType = type;
        record_.uppFlangeFactor = 1.25;
        Run(kUpper, [&](DialogDriver& d) {
            // The menu's seven items match types 0 to 6 directly, so the selection equals the
            // stored type.
            EXPECT_EQ(MenuCount(d, kLengthMenu), 7);
            EXPECT_EQ(MenuSelection(d, kLengthMenu), type);
            EXPECT_EQ(d.Enabled(kFactor), type == 4);
            // Opening the dialog shows the stored factor for every case. Type 1 still shows 1.25
            // here; its own 0.7 comes in only when the user chooses the case.
            EXPECT_EQ(d.Text(kFactor), "1.25");
            d.Cancel();
        });
    }
}

TEST_F(LatBuckLengthDialog, CancelLeavesTheCallersRecord)
{
    record_.uppFlangeType = 4;
    record_.uppFlangeFactor = 1.6;
    const steeljp::MembDefRecord before = record_;
    EXPECT_EQ(Run(kUpper, [&](DialogDriver& d) {
                  // The factor is typed first, while case 4 still keeps the edit open; choosing
                  // case 2 closes it.
                  ASSERT_TRUE(d.Type(kFactor, "2.4"));
                  ASSERT_TRUE(ClickItem(d, kLengthMenu, 2));
                  d.Cancel();
              }),
              IDCANCEL);
    // The whole record is compared, so the points and flags that case 2 would clear on OK are
    // covered as well as the type and factor.
    EXPECT_EQ(record_, before);
}

TEST_F(LatBuckLengthDialog, DoubleClickAcceptsTheCase)
{
    // No OK is pressed: the double-click both chooses the case and ends the dialog with IDOK.
    EXPECT_EQ(Run(kLower, [&](DialogDriver& d) { ASSERT_TRUE(DoubleClickItem(d, kLengthMenu, 2)); }), IDOK);
    EXPECT_EQ(record_.lowFlangeType, 2);
    EXPECT_DOUBLE_EQ(record_.lowFlangeFactor, 0.5);
    EXPECT_TRUE(record_.points[3].empty());
}

// A stored type outside the menu chooses no case; OK keeps the type.
TEST_F(LatBuckLengthDialog, TypeOutsideTheMenuIsKeptOnOk)
{
    record_.uppFlangeType = 1000;
    record_.uppFlangeFactor = 0.8;
    Run(kUpper, [&](DialogDriver& d) {
        // With no item selected there is no case to take a factor from, so OK leaves the stored
        // 0.8 as well.
        EXPECT_EQ(MenuSelection(d, kLengthMenu), -1);
        EXPECT_FALSE(d.Enabled(kFactor));
        d.Ok();
    });
    EXPECT_EQ(record_.uppFlangeType, 1000);
    EXPECT_DOUBLE_EQ(record_.uppFlangeFactor, 0.8);
}

// Adds what the internal-points case needs to run an edit: the registered module, from which the
// edit service is created, and a points editor on the host's site.
class LatBuckLengthPoints : public LatBuckLengthDialog {
protected:
    void SetUp() override
    {
        LatBuckLengthDialog::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        editor_ = host::CreateHostObject<host::PointsEditor>();
        ASSERT_TRUE(editor_);
        site_->SetPointsEditor(editor_.Get());
    }

    void TearDown() override
    {
        // The site is detached from the editor before the fixture gives up its own reference and
        // the base fixture is torn down.
        site_->SetPointsEditor(nullptr);
        editor_.Reset();
        LatBuckLengthDialog::TearDown();
    }

    platform::ComPtr<host::PointsEditor> editor_;
};

// The user places one point at 3.0 m with factor 0.7 on the upper flange, option 1 on.
TEST_F(LatBuckLengthPoints, InternalPointsCaseClosesTheDialogAndRunsTheEditorOnTheFlangesList)
{
    record_.uppFlangeType = 1;
    record_.uppFlangeFactor = 0.7;
    // The list starts empty and no option is on, so the points and the 0x40 flag found afterwards
    // can only come from the edit.
    record_.points[2].clear();
    record_.pointFlags = 0x0F;
    std::vector<LONG> runLists;
    editor_->SetTool([&](LONG list, LONG, IQDsnIntPsEditService*, host::PointsEditor& editor) {
        runLists.push_back(list);
        host::PointsEditor::List& edited = editor.ListAt(list);
        // The entry at 0.0 ends the list and is stored as the closing entry at -1.0.
        edited.entries = {{3.0, 0.7}, {0.0, 1.0}};
        edited.options[0] = 1;
        return S_OK;
    });
    // Starts as true so that the false checked below has to come from the OK call inside the run.
    bool stillOpenAfterClick = true;
    EXPECT_EQ(Run(kUpper, [&](DialogDriver& d) {
                  ASSERT_TRUE(ClickItem(d, kLengthMenu, 6));
                  stillOpenAfterClick = d.Ok();
              }),
              IDOK);
    EXPECT_FALSE(stillOpenAfterClick);  // the click ended the dialog; OK came too late
    EXPECT_EQ(runLists, std::vector<LONG>{3});
    EXPECT_EQ(record_.uppFlangeType, 6);
    // Case 6 has no factor of its own, so 1.0 replaces the 0.7 of case 1.
    EXPECT_DOUBLE_EQ(record_.uppFlangeFactor, 1.0);
    EXPECT_EQ(record_.points[2], (modulecore::PointList{{3.0, 0.7}, {-1.0, 1.0}}));
    EXPECT_EQ(record_.pointFlags & 0x40, 0x40);
}

TEST_F(LatBuckLengthPoints, DoubleClickOnTheInternalPointsCaseRunsTheEditorOnce)
{
    int runs = 0;
    editor_->SetTool([&](LONG list, LONG, IQDsnIntPsEditService*, host::PointsEditor&) {
        EXPECT_EQ(list, 4);
        ++runs;
        return S_OK;
    });
    EXPECT_EQ(Run(kLower, [&](DialogDriver& d) { DoubleClickItem(d, kLengthMenu, 6); }), IDOK);
    // A double-click also contains a single click, which already starts this case, so the count
    // guards against a second editor run.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(record_.lowFlangeType, 6);
}

// Without an editor the dialog still closes with the case stored.
TEST_F(LatBuckLengthDialog, InternalPointsCaseWithoutEditorStoresTheCase)
{
    record_.lowFlangeType = 2;
    record_.lowFlangeFactor = 0.5;
    EXPECT_EQ(Run(kLower, [&](DialogDriver& d) { ClickItem(d, kLengthMenu, 6); }), IDOK);
    EXPECT_EQ(record_.lowFlangeType, 6);
    EXPECT_DOUBLE_EQ(record_.lowFlangeFactor, 1.0);
    // Unlike the fixed cases, choosing internal points keeps the flange's existing points.
    EXPECT_EQ(record_.points[3], RecordWithFlangePoints().points[3]);
}

}  // namespace

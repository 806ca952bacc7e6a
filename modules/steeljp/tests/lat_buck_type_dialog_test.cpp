// The lateral-buckling type dialog and the dialog of the values lbmType1 and lbmType2: picture
// menus that write one field of the caller's record on OK.
#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/lbmdlg_dlg.h"
#include "modules/steeljp/dialogs/lbtdlg_lat_buck_type_dlg.h"
#include "modules/steeljp/tests/lateral_loads_dialog_fixture.h"

namespace {

using codeui::LBMDLG_Dlg;
using codeui::LBTDLG_LatBuckTypeDlg;
using steeljp_test::DialogDriver;
using steeljp_test::LateralLoadsDialogTest;

constexpr int kTypeMenu = LBTDLG_LatBuckTypeDlg::kMenuControl;
constexpr int kMethodMenu = LBMDLG_Dlg::kMenuControl;

// Each test seeds record_, lets Run show the dialog over it and reads record_ once the dialog
// object is gone, so the checks see what was written to the caller's record and not the state of
// the menu.
class LatBuckTypeDialog : public LateralLoadsDialogTest {
protected:
    int Run(const steeljp_test::UserActions& actions)
    {
        LBTDLG_LatBuckTypeDlg dialog(nullptr, &record_, &context_);
        return RunModal(dialog, actions);
    }

    steeljp::MembDefRecord record_;
};

TEST_F(LatBuckTypeDialog, ShowsTheStoredTypeAndStoresTheChosenOne)
{
    // Both directions are tried: a stored 0 picks item 1 and a stored 1 picks item 0. The choice
    // always differs from the stored type, so a dialog that writes nothing fails.
    for (SHORT stored : {0, 1}) {
        SCOPED_TRACE(stored);
        record_.latBuckType = stored;
        const SHORT chosen = stored == 0 ? 1 : 0;
        EXPECT_EQ(Run([&](DialogDriver& d) {
                      EXPECT_EQ(MenuCount(d, kTypeMenu), 2);
                      EXPECT_EQ(MenuSelection(d, kTypeMenu), stored);
                      // A failed ASSERT leaves only this lambda, not the test: Ok is then skipped
                      // and the checks after Run still execute.
                      ASSERT_TRUE(ClickItem(d, kTypeMenu, chosen));
                      d.Ok();
                  }),
                  IDOK);
        EXPECT_EQ(record_.latBuckType, chosen);
    }
}

TEST_F(LatBuckTypeDialog, DoubleClickStoresTheTypeAndCloses)
{
    record_.latBuckType = 1;
    // The script has no Ok call, so the IDOK must come from the double click itself.
    EXPECT_EQ(Run([&](DialogDriver& d) { ASSERT_TRUE(DoubleClickItem(d, kTypeMenu, 0)); }), IDOK);
    EXPECT_EQ(record_.latBuckType, 0);
}

TEST_F(LatBuckTypeDialog, CancelLeavesTheType)
{
    record_.latBuckType = 1;
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  // Choosing item 0 over the stored 1 gives Cancel something to discard.
                  ClickItem(d, kTypeMenu, 0);
                  d.Cancel();
              }),
              IDCANCEL);
    EXPECT_EQ(record_.latBuckType, 1);
}

// Type 2 has no picture in the menu: nothing is chosen, and OK keeps it.
TEST_F(LatBuckTypeDialog, TypeWithoutPictureIsKeptOnOk)
{
    record_.latBuckType = 2;
    Run([&](DialogDriver& d) {
        // MenuSelection also gives -1 when the control is missing. The value must not reach
        // latBuckType on OK.
        EXPECT_EQ(MenuSelection(d, kTypeMenu), -1);
        d.Ok();
    });
    EXPECT_EQ(record_.latBuckType, 2);
}

TEST_F(LatBuckTypeDialog, CaptionEndsInTheCodeNameAndShowsTheModuleIcon)
{
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Lateral buckling type - AIJ-ASD 05");
        EXPECT_TRUE(platform::ui::driver::WindowIcon(d.Dialog()));
        d.Cancel();
    });
}

// Run passes which on to the dialog, and the tests check both fields, so a write to the wrong one
// shows up too.
class LatBuckMethodDialog : public LateralLoadsDialogTest {
protected:
    int Run(int which, const steeljp_test::UserActions& actions)
    {
        LBMDLG_Dlg dialog(nullptr, which, &record_, &context_);
        return RunModal(dialog, actions);
    }

    steeljp::MembDefRecord record_;
};

// The module has no pictures of this kind: the menu is empty, and OK keeps both values
// (no -1 from the empty menu), also a no-choice value of 1000.
TEST_F(LatBuckMethodDialog, EmptyMenuKeepsBothValuesOnOk)
{
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        // Both fields are set again on each pass, so which = 1 does not start from what which = 0
        // left. The values differ so that a swap would show.
        record_.lbmType1 = 2;
        record_.lbmType2 = 1000;
        EXPECT_EQ(Run(which, [&](DialogDriver& d) {
                      // A count of 0 means the menu exists and is empty; a missing one would count
                      // as -1.
                      EXPECT_EQ(MenuCount(d, kMethodMenu), 0);
                      EXPECT_EQ(d.Caption(), "Lateral buckling moment distribution - AIJ-ASD 05");
                      d.Ok();
                  }),
                  IDOK);
        EXPECT_EQ(record_.lbmType1, 2);
        EXPECT_EQ(record_.lbmType2, 1000);
    }
}

TEST_F(LatBuckMethodDialog, CancelLeavesTheValues)
{
    record_.lbmType1 = 1;
    record_.lbmType2 = 2;
    EXPECT_EQ(Run(1, [&](DialogDriver& d) { d.Cancel(); }), IDCANCEL);
    EXPECT_EQ(record_.lbmType1, 1);
    EXPECT_EQ(record_.lbmType2, 2);
}

TEST_F(LatBuckMethodDialog, RunWithoutLanguageLibraryShowsNothing)
{
    context_.FreeLibrary();
    bool shown = false;
    // The 0 is distinct from IDOK (1) and IDCANCEL (2), so a caller can tell a dialog that never
    // appeared from one the user closed.
    EXPECT_EQ(Run(0, [&](DialogDriver&) { shown = true; }), 0);
    EXPECT_FALSE(shown);
}

}  // namespace

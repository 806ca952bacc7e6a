// The load level and load type dialogs: picture menus run by their own modal operation, which
// answers whether the dialog was shown, not how it ended.
#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"
#include "modules/steeljp/dialogs/ltpdlg_load_type_dlg.h"
#include "modules/steeljp/tests/lateral_loads_dialog_fixture.h"
#include "platform/ui/help.h"

namespace {

using codeui::LLEDLG_LoadLevelDlg;
using codeui::LTPDLG_LoadTypeDlg;
using steeljp_test::DialogDriver;
using steeljp_test::LateralLoadsDialogTest;

constexpr int kLevelMenu = LLEDLG_LoadLevelDlg::kMenuControl;
constexpr int kLevelDialogTypeMenu = LTPDLG_LoadTypeDlg::kMenuControl;

class LoadDialogs : public LateralLoadsDialogTest {
protected:
    int RunLevel(const steeljp_test::UserActions& actions)
    {
        LLEDLG_LoadLevelDlg dialog(nullptr, &record_, &context_);
        return RunWith([&] { return dialog.RunModal(); }, actions);
    }

    int RunType(const steeljp_test::UserActions& actions)
    {
        LTPDLG_LoadTypeDlg dialog(nullptr, &record_, &context_);
        return RunWith([&] { return dialog.RunModal(); }, actions);
    }

    steeljp::MembDefRecord record_;
};

TEST_F(LoadDialogs, RunWithoutLanguageLibraryAnswersZeroAndShowsNothing)
{
    context_.FreeLibrary();
    bool shown = false;
    EXPECT_EQ(RunLevel([&](DialogDriver&) { shown = true; }), 0);
    EXPECT_EQ(RunType([&](DialogDriver&) { shown = true; }), 0);
    EXPECT_FALSE(shown);
}

// A modal run that cannot show the dialog (no user to show it to) is no run.
TEST_F(LoadDialogs, RunThatCannotShowTheDialogAnswersZero)
{
    LLEDLG_LoadLevelDlg dialog(nullptr, &record_, &context_);
    EXPECT_EQ(dialog.RunModal(), 0);
    platform::ui::ClearUiRecords();
}

TEST_F(LoadDialogs, OkAndCancelBothAnswerOne)
{
    record_.loadType = 0;
    record_.latBuckType = 0;
    EXPECT_EQ(RunType([&](DialogDriver& d) { d.Cancel(); }), 1);
    EXPECT_EQ(record_.loadType, 0);
    EXPECT_EQ(RunType([&](DialogDriver& d) {
                  ASSERT_TRUE(ClickItem(d, kLevelDialogTypeMenu, 1));
                  d.Ok();
              }),
              1);
    EXPECT_EQ(record_.loadType, 1);
    EXPECT_EQ(RunLevel([&](DialogDriver& d) { d.Cancel(); }), 1);
}

TEST_F(LoadDialogs, DoubleClickStoresTheLoadTypeAndCloses)
{
    record_.loadType = 1;
    EXPECT_EQ(RunType([&](DialogDriver& d) {
                  EXPECT_EQ(MenuCount(d, kLevelDialogTypeMenu), 2);
                  ASSERT_TRUE(DoubleClickItem(d, kLevelDialogTypeMenu, 0));
                  EXPECT_FALSE(IsWindowVisible(d.Dialog()));
              }),
              1);
    EXPECT_EQ(record_.loadType, 0);
}

// Lateral buckling of type 1 offers no load type beyond 1: the menu shows 1, and OK stores it.
TEST_F(LoadDialogs, LoadTypeBeyondOneShowsAsOneUnderLateralBucklingTypeOne)
{
    record_.latBuckType = 1;
    record_.loadType = 3;
    RunType([&](DialogDriver& d) {
        EXPECT_EQ(MenuSelection(d, kLevelDialogTypeMenu), 1);
        d.Ok();
    });
    EXPECT_EQ(record_.loadType, 1);
}

// Without lateral buckling a load type outside the menu chooses nothing and is kept.
TEST_F(LoadDialogs, LoadTypeOutsideTheMenuIsKeptWithoutLateralBuckling)
{
    record_.latBuckType = 0;
    record_.loadType = 3;
    RunType([&](DialogDriver& d) {
        EXPECT_EQ(MenuSelection(d, kLevelDialogTypeMenu), -1);
        d.Ok();
    });
    EXPECT_EQ(record_.loadType, 3);
}

TEST_F(LoadDialogs, LoadTypeCaptionHasTheCodeNameButNoIcon)
{
    RunType([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Load type - AIJ-ASD 05");
        EXPECT_FALSE(platform::ui::driver::WindowIcon(d.Dialog()));
        d.Cancel();
    });
    RunLevel([&](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Load level - AIJ-ASD 05");
        EXPECT_TRUE(platform::ui::driver::WindowIcon(d.Dialog()));
        d.Cancel();
    });
}

// F1 is not the module's context help in either dialog: no help is opened.
TEST_F(LoadDialogs, F1OpensNoContextHelp)
{
    const auto pressF1 = [](DialogDriver& d) {
        HELPINFO info;
        info.iCtrlId = kLevelMenu;
        info.dwContextId = 0x1234;
        SendMessage(d.Dialog(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        d.Cancel();
    };
    RunLevel(pressF1);
    RunType(pressF1);
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
}

// The module has no load level pictures: the menu is empty and OK keeps the level.
TEST_F(LoadDialogs, EmptyLoadLevelMenuKeepsTheLevel)
{
    record_.loadLevel = 1;
    EXPECT_EQ(RunLevel([&](DialogDriver& d) {
                  EXPECT_EQ(MenuCount(d, kLevelMenu), 0);
                  d.Ok();
              }),
              1);
    EXPECT_EQ(record_.loadLevel, 1);
}

}  // namespace

// The picture-menu dialogs over pictures the test executable gives itself for the two kinds the
// steeljp module has no pictures of (the lbmType values and the load level), with templates of a
// language library written for the test: which field a choice goes to, and the double click.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "modules/steeljp/dialogs/lbmdlg_dlg.h"
#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"
#include "common/codeui/tests/framework_dialog_fixture.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace {

using codeui::LBMDLG_Dlg;
using codeui::LLEDLG_LoadLevelDlg;
using platform::ui::driver::DialogDriver;

constexpr const char* kChoicePictures = "RESOURCE-SCRIPT 1\n"
                                        "BITMAP 19043 \"value 0\" 30 30\n"
                                        "BITMAP 19044 \"value 0 selected\" 30 30\n"
                                        "BITMAP 19045 \"value 1\" 30 30\n"
                                        "BITMAP 19046 \"value 1 selected\" 30 30\n"
                                        "BITMAP 19047 \"value 2\" 30 30\n"
                                        "BITMAP 19048 \"value 2 selected\" 30 30\n"
                                        "BITMAP 11128 \"level 0\" 30 30\n"
                                        "BITMAP 11127 \"level 0 selected\" 30 30\n"
                                        "BITMAP 11130 \"level 1\" 30 30\n"
                                        "BITMAP 11129 \"level 1 selected\" 30 30\n";

constexpr const char* kChoiceTemplates = "RESOURCE-SCRIPT 1\n"
                                         "DIALOG 3177 0 0 150 130\n"
                                         "  CAPTION \"Values\"\n"
                                         "  STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
                                         "  CONTROL STATIC 1041 \"\" 10 10 40 100 SS_NOTIFY | WS_TABSTOP\n"
                                         "  CONTROL BUTTON 1 \"OK\" 90 6 50 14 BS_DEFPUSHBUTTON | WS_TABSTOP\n"
                                         "  CONTROL BUTTON 2 \"Cancel\" 90 24 50 14 WS_TABSTOP\n"
                                         "END\n"
                                         "DIALOG 11538 0 0 150 80\n"
                                         "  CAPTION \"Level\"\n"
                                         "  STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
                                         "  CONTROL STATIC 1274 \"\" 10 10 80 40 SS_NOTIFY | WS_TABSTOP\n"
                                         "  CONTROL BUTTON 1 \"OK\" 90 6 50 14 BS_DEFPUSHBUTTON | WS_TABSTOP\n"
                                         "  CONTROL BUTTON 2 \"Cancel\" 90 24 50 14 WS_TABSTOP\n"
                                         "END\n";

using Actions = std::function<void(DialogDriver&)>;

class PictureChoiceDialogs : public codeui::testing::FrameworkDialogTest {
protected:
    void SetUp() override
    {
        FrameworkDialogTest::SetUp();
        context_.FreeLibrary();
        std::ofstream(dir_ / "codeui_001.dll") << kChoiceTemplates;
        ASSERT_EQ(context_.LoadLanguageLibrary(), 0);
        ASSERT_TRUE(platform::resources::RegisterModuleResources(self_, kChoicePictures));
    }

    void TearDown() override
    {
        platform::resources::UnregisterModuleResources(self_);
        FrameworkDialogTest::TearDown();
    }

    static int Play(const std::function<int()>& run, const Actions& actions)
    {
        const platform::ui::ScopedScriptedUser user([&](CDialog& shown) {
            DialogDriver driver(shown);
            actions(driver);
        });
        return run();
    }

    // Clicks (or double clicks) the middle of an item of a menu.
    static bool Pick(const DialogDriver& driver, int menu, int item, bool twice = false)
    {
        const auto* control = dynamic_cast<moduleui::MIcm*>(CWnd::FromHandlePermanent(driver.Item(menu)));
        if (control == nullptr || !control->Items().Has(item)) return false;
        const RECT& r = control->Items().At(item).rect;
        const int x = (r.left + r.right) / 2;
        const int y = (r.top + r.bottom) / 2;
        return twice ? driver.DoubleClickAt(menu, x, y) : driver.ClickAt(menu, x, y);
    }

    static int Selection(const DialogDriver& driver, int menu)
    {
        const auto* control = dynamic_cast<moduleui::MIcm*>(CWnd::FromHandlePermanent(driver.Item(menu)));
        return control != nullptr ? control->GetSelection() : -2;
    }

    steeljp::MembDefRecord record_;
};

TEST_F(PictureChoiceDialogs, ValueGoesToTheFieldOfWhich)
{
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        record_.lbmType1 = 1;
        record_.lbmType2 = 0;
        LBMDLG_Dlg dialog(nullptr, which, &record_, &context_);
        EXPECT_EQ(Play([&] { return dialog.Run(1); },
                       [&](DialogDriver& d) {
                           EXPECT_EQ(Selection(d, 1041), which == 0 ? 1 : 0);
                           ASSERT_TRUE(Pick(d, 1041, 2));
                           d.Ok();
                       }),
                  IDOK);
        EXPECT_EQ(record_.lbmType1, which == 0 ? 2 : 1);
        EXPECT_EQ(record_.lbmType2, which == 1 ? 2 : 0);
    }
}

// A no-choice value shows as the first picture; OK without a change stores 0.
TEST_F(PictureChoiceDialogs, NoChoiceValueOpensOnTheFirstPicture)
{
    record_.lbmType2 = 1000;
    LBMDLG_Dlg dialog(nullptr, 1, &record_, &context_);
    Play([&] { return dialog.Run(1); },
         [&](DialogDriver& d) {
             EXPECT_EQ(Selection(d, 1041), 0);
             d.Ok();
         });
    EXPECT_EQ(record_.lbmType2, 0);
}

TEST_F(PictureChoiceDialogs, DoubleClickOnALoadLevelStoresItAndCloses)
{
    record_.loadLevel = 0;
    LLEDLG_LoadLevelDlg dialog(nullptr, &record_, &context_);
    EXPECT_EQ(Play([&] { return dialog.RunModal(); },
                   [&](DialogDriver& d) {
                       EXPECT_EQ(Selection(d, 1274), 0);
                       ASSERT_TRUE(Pick(d, 1274, 1, true));
                       EXPECT_FALSE(IsWindowVisible(d.Dialog()));
                   }),
              1);
    EXPECT_EQ(record_.loadLevel, 1);
}

TEST_F(PictureChoiceDialogs, CancelLeavesTheLoadLevel)
{
    record_.loadLevel = 1;
    LLEDLG_LoadLevelDlg dialog(nullptr, &record_, &context_);
    EXPECT_EQ(Play([&] { return dialog.RunModal(); },
                   [&](DialogDriver& d) {
                       Pick(d, 1274, 0);
                       d.Cancel();
                   }),
              1);
    EXPECT_EQ(record_.loadLevel, 1);
}

}  // namespace

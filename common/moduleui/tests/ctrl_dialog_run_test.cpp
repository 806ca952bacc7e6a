// Running a parameter dialog from its template: modal and modeless, the caption, the icon and
// the failures that leave no window.
#include <gtest/gtest.h>

#include "common/moduleui/tests/ctrl_dialog_fixture.h"
#include "platform/ui/icons.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace {

using moduleui::testing::CtrlDialogTest;
using moduleui::testing::kTemplateId;
using moduleui::testing::TestDialog;
using platform::ui::driver::DialogDriver;

using CtrlDialogRun = CtrlDialogTest;

TEST_F(CtrlDialogRun, CaptionEndsInTheCodeName)
{
    TestDialog& dialog = OpenModeless();
    // "Buckling" is the template's own caption; the rest is added because the fixture's default
    // policy asks for the code name.
    EXPECT_EQ(DialogDriver(dialog).Caption(), "Buckling - Test code");
}

TEST_F(CtrlDialogRun, ModelessRunShowsTheDialogAndKeepsTheObject)
{
    TestDialog& dialog = OpenModeless();
    ASSERT_TRUE(dialog.m_hWnd);
    EXPECT_TRUE(platform::ui::driver::Visible(dialog.m_hWnd));
    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.m_hWnd);  // the object is still there: the base does not delete itself
}

TEST_F(CtrlDialogRun, ModalRunAnswersHowTheUserEndedIt)
{
    const platform::ui::ScopedScriptedUser user([](CDialog& shown) {
        // Checked from inside the run, as the window is gone once Run returns.
        EXPECT_EQ(DialogDriver(shown).Caption(), "Buckling - Test code");
        DialogDriver(shown).Cancel();
    });
    EXPECT_EQ(MakeDialog().Run(1), IDCANCEL);
    EXPECT_FALSE(dialog_->m_hWnd);
}

TEST_F(CtrlDialogRun, WithoutLanguageLibraryNothingIsTouched)
{
    // The library object stays and Library() still points to it, but it no longer holds any
    // templates.
    library_.Free();
    const platform::ui::ScopedScriptedUser user([](CDialog&) { ADD_FAILURE() << "no dialog should run"; });
    TestDialog& dialog = MakeDialog();
    EXPECT_EQ(dialog.Run(1), 0);
    // Still null, so Run gave up before it set a template on the dialog.
    EXPECT_EQ(dialog.m_lpDialogTemplate, nullptr);
    EXPECT_EQ(dialog.Run(0), 0);
    EXPECT_FALSE(dialog.m_hWnd);
    EXPECT_TRUE(platform::ui::UiFailures().empty());
}

TEST_F(CtrlDialogRun, MissingTemplateGivesNoWindow)
{
    const platform::ui::ScopedScriptedUser user([](CDialog&) { ADD_FAILURE() << "no dialog should run"; });
    // The library is loaded, but its script has only template 11539, so the lookup of 11540 fails.
    TestDialog dialog(kTemplateId + 1, nullptr, Library(), Policy());
    EXPECT_EQ(dialog.Run(1), 0);
    EXPECT_EQ(dialog.Run(0), 0);
    EXPECT_FALSE(dialog.m_hWnd);
}

TEST_F(CtrlDialogRun, WithoutLanguageLibraryObjectNothingRuns)
{
    // Here the library pointer itself is null, unlike a library object that has been freed.
    TestDialog dialog(kTemplateId, nullptr, nullptr, Policy());
    EXPECT_EQ(dialog.Run(0), 0);
    EXPECT_FALSE(dialog.m_hWnd);
}

TEST_F(CtrlDialogRun, ShowsTheModuleIconAsItsBigIcon)
{
    // Has to come before the dialog opens, since the icon is set on initialisation. TearDown
    // removes the registration again.
    GiveModuleIcon();
    TestDialog& dialog = OpenModeless();
    const HICON icon = platform::ui::driver::WindowIcon(dialog.m_hWnd, true);
    ASSERT_TRUE(icon);
    const auto resource = platform::ui::IconResource(icon);
    ASSERT_TRUE(resource.has_value());
    EXPECT_EQ(resource->id, 1);
}

TEST_F(CtrlDialogRun, ModuleWithoutIconShowsNone)
{
    // The policy asks for an icon, but without GiveModuleIcon the module has none to load.
    TestDialog& dialog = OpenModeless();
    EXPECT_FALSE(platform::ui::driver::WindowIcon(dialog.m_hWnd, true));
}

TEST_F(CtrlDialogRun, IconIsFreedWithTheDialog)
{
    GiveModuleIcon();
    // Counted after the registration and before the dialog exists, so the one extra object below
    // is the dialog's icon.
    const std::size_t before = platform::ui::GdiObjectCount();
    OpenModeless();
    EXPECT_EQ(platform::ui::GdiObjectCount(), before + 1);
    dialog_->DestroyWindow();
    // Window and object are both gone before the last count. TearDown accepts the empty pointer
    // this leaves.
    dialog_.reset();
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
}

}  // namespace

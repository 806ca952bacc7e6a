// Context help of a parameter dialog: the dialog's topic in the module's help file on ID_HELP,
// the failure message, and F1.
#include <gtest/gtest.h>

#include "common/moduleui/tests/ctrl_dialog_fixture.h"
#include "platform/ui/input.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"

namespace {

using moduleui::testing::CtrlDialogTest;
using moduleui::testing::kHelpFile;
using moduleui::testing::kLengthEdit;
using moduleui::testing::TestDialog;

class CtrlDialogHelp : public CtrlDialogTest {
protected:
    // Help availability and the Shift key are state of the platform layer that outlives a test.
    // Resetting them here also covers a test that an ASSERT ends early.
    void TearDown() override
    {
        platform::ui::SetHelpAvailable(true);
        platform::ui::SetKeyDown(VK_SHIFT, false);
        CtrlDialogTest::TearDown();
    }

    // Sends WM_HELP straight to the dialog, as if F1 had been pressed in the length edit. A
    // contextId of 0 means the control has no topic of its own, which leaves the dialog's
    // m_nIDHelp to decide.
    LRESULT SendF1(TestDialog& dialog, DWORD_PTR contextId)
    {
        HELPINFO info;
        info.iCtrlId = kLengthEdit;
        info.dwContextId = contextId;
        return dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    }
};

// The policy's help file at 11539 + 0x20000; the host's help file is back afterwards.
TEST_F(CtrlDialogHelp, IdHelpOpensTheTopicOfTheTemplateInThePolicysFile)
{
    TestDialog& dialog = OpenModeless();
    EXPECT_EQ(PressHelp(dialog), 0);  // handled
    const auto calls = platform::ui::HelpCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, kHelpFile);
    EXPECT_EQ(calls[0].command, HH_HELP_CONTEXT);
    // 11539 + 131072 (0x20000) = 142611.
    EXPECT_EQ(calls[0].data, 142611u);
    EXPECT_EQ(calls[0].caller, dialog.m_hWnd);  // a dialog without owner is its own top level
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    EXPECT_STREQ(AfxGetApp()->m_pszHelpFilePath, "host.chm");
}

TEST_F(CtrlDialogHelp, HelpFileThatCannotBeNamedOpensNothing)
{
    // TestHelpFile now answers false; the fixture's SetUp sets the flag back for the next test.
    moduleui::testing::helpFileKnown = false;
    ExpectIdHelpOpensNothing();
}

// A framework without help of its own: ID_HELP and F1 take the default route.
TEST_F(CtrlDialogHelp, PolicyWithoutHelpLeavesIdHelpAndF1ToTheDefault)
{
    // Has to change before the dialog is made, because MakeDialog hands the policy to the
    // constructor.
    policy_.helpFile = nullptr;
    TestDialog& dialog = OpenModeless();
    // Under the full policy this id would bring popup help, and Shift would enter context help
    // mode; here neither may happen.
    dialog.m_nIDHelp = 77;
    PressHelp(dialog);
    platform::ui::SetKeyDown(VK_SHIFT, true);
    SendF1(dialog, 4711);
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
    EXPECT_TRUE(dialog.sysCommands.empty());
}

TEST_F(CtrlDialogHelp, HelpThatCannotStartShowsTheFailureMessage)
{
    platform::ui::SetHelpAvailable(false);
    TestDialog& dialog = OpenModeless();
    PressHelp(dialog);
    // The attempt is recorded even though no help opened, hence one call with opened false.
    ASSERT_EQ(platform::ui::HelpCalls().size(), 1u);
    EXPECT_FALSE(platform::ui::HelpCalls()[0].opened);
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].promptId, AFX_IDP_FAILED_TO_LAUNCH_HELP);
    // The mask drops the icon and default button bits and leaves the set of buttons to compare.
    EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_OK);
    EXPECT_STREQ(AfxGetApp()->m_pszHelpFilePath, "host.chm");
}

// The main window leaves its modes before help opens.
TEST_F(CtrlDialogHelp, MainWindowIsToldToLeaveItsModes)
{
    CFrameWnd main;
    ASSERT_TRUE(main.Create("Host"));
    AfxGetApp()->m_pMainWnd = &main;
    // Set by hand to put the application in help mode, which ID_HELP has to end.
    AfxGetApp()->m_bHelpMode = TRUE;
    TestDialog& dialog = OpenModeless();
    PressHelp(dialog);
    // main is a local window, so the application must let go of it before an ASSERT below can
    // leave the test.
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_FALSE(AfxGetApp()->m_bHelpMode);
    ASSERT_EQ(platform::ui::HelpCalls().size(), 1u);
    EXPECT_EQ(platform::ui::HelpCalls()[0].data, 142611u);
    main.DestroyWindow();
}

TEST_F(CtrlDialogHelp, OtherCommandsGoOn)
{
    // Must be in place before Run(1), which returns only when the dialog has ended.
    const platform::ui::ScopedScriptedUser user([](CDialog& shown) {
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(MakeDialog().Run(1), IDCANCEL);
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
}

TEST_F(CtrlDialogHelp, F1WithoutAnyHelpContextAnswersZero)
{
    TestDialog& dialog = OpenModeless();
    // Neither the message nor m_nIDHelp names a topic, so there is nothing to open.
    EXPECT_EQ(SendF1(dialog, 0), 0);
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
}

TEST_F(CtrlDialogHelp, F1OnAControlReachesTheDialog)
{
    TestDialog& dialog = OpenModeless();
    // Without a help id F1 would open nothing, and the test could not tell whether the key
    // arrived.
    dialog.m_nIDHelp = 77;
    ASSERT_TRUE(platform::ui::driver::Focus(dialog.GetDlgItem(kLengthEdit)->m_hWnd));
    // The key goes to the focused edit, not to the dialog, so a recorded help call means that the
    // request climbed to the parent.
    platform::ui::driver::SendKey(VK_F1);
    const auto calls = platform::ui::HelpCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].command, HELP_CONTEXTPOPUP);
}

TEST_F(CtrlDialogHelp, F1WithAContextShowsPopupHelp)
{
    TestDialog& dialog = OpenModeless();
    EXPECT_EQ(SendF1(dialog, 4711), 1);
    const auto calls = platform::ui::HelpCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].command, HELP_CONTEXTPOPUP);
    EXPECT_EQ(calls[0].data, 4711u);
    // Popup help uses the host's file, whereas ID_HELP opens the one the policy names.
    EXPECT_EQ(calls[0].file, "host.chm");
}

TEST_F(CtrlDialogHelp, F1WithTheDialogsHelpIdShowsPopupHelp)
{
    TestDialog& dialog = OpenModeless();
    dialog.m_nIDHelp = 77;
    // With context 0 the dialog falls back on its own help id, 77.
    EXPECT_EQ(SendF1(dialog, 0), 1);
    ASSERT_EQ(platform::ui::HelpCalls().size(), 1u);
    EXPECT_EQ(platform::ui::HelpCalls()[0].command, HELP_CONTEXTPOPUP);
}

TEST_F(CtrlDialogHelp, ShiftF1EntersContextHelpMode)
{
    TestDialog& dialog = OpenModeless();
    // Shift alone makes the difference: the same context 4711 shows popup help without it.
    // TestDialog's WindowProc records the system command that is sent instead.
    platform::ui::SetKeyDown(VK_SHIFT, true);
    EXPECT_EQ(SendF1(dialog, 4711), 1);
    EXPECT_EQ(dialog.sysCommands, std::vector<WPARAM>{SC_CONTEXTHELP});
    EXPECT_TRUE(platform::ui::HelpCalls().empty());
}

}  // namespace

/*
 * Runs whole dialogs through their life: creation from a template, modal and modeless runs,
 * owners, nesting, focus and keys, and the end of window and object. A modal run needs a
 * ScopedScriptedUser set before DoModal, which calls the script with the shown dialog; the script
 * acts through a DialogDriver and has to end the dialog. What the script sees is kept in variables
 * of the test and checked once DoModal has returned. MemberDialog loads its MemberValues into the
 * controls at the start and writes them back on OK, so the tests read results from values after
 * the window is gone.
 */
#include <gtest/gtest.h>

#include "platform/tests/resources_executable_fixture.h"
#include "platform/tests/ui_test_dialog.h"
#include "platform/ui/self_deleting.h"

namespace {

using namespace platform::ui::testing;
using platform::ui::driver::DialogDriver;

using DialogTest = UiTest;

TEST_F(DialogTest, ControlsComeFromTheTemplateInDialogUnits)
{
    MemberValues values;
    MemberDialog dialog(values);
    ASSERT_TRUE(dialog.CreateIndirect(&template_));
    const auto controls = platform::ui::driver::ListControls(dialog.m_hWnd);
    // Controls are listed in the order of the template, so the indexes below are positions in it.
    ASSERT_EQ(controls.size(), template_.controls.size());
    EXPECT_EQ(controls[0].id, kName);
    EXPECT_EQ(controls[0].className, "Edit");
    EXPECT_EQ(controls[8].className, "Static");
    EXPECT_EQ(controls[8].text, "Length:");
    EXPECT_EQ(controls[9].className, "iconmenu");  // an unknown class is kept as a placeholder
    EXPECT_EQ(controls[11].id, IDOK);
    EXPECT_EQ(controls[11].text, "OK");

    // (10, 20, 40, 14) dialog units: x * 6 / 4 and y * 13 / 8, rounded
    RECT rect;
    GetWindowRect(controls[0].window, &rect);
    // Position and size are rounded separately: the top is 20 * 13 / 8 = 32.5, so 33, and the
    // height 14 * 13 / 8 = 22.75, so 23, which makes 56. Rounding the lower edge itself, 34 * 13 /
    // 8 = 55.25, would give 55.
    EXPECT_EQ(rect, (RECT{15, 33, 75, 56}));
    GetClientRect(dialog.m_hWnd, &rect);
    EXPECT_EQ(rect, (RECT{0, 0, 300, 195}));
    dialog.DestroyWindow();
}

TEST_F(DialogTest, InitDialogLoadsTheMembersIntoTheControls)
{
    MemberValues values;
    values.length = 0.1;
    MemberDialog dialog(values);
    ASSERT_TRUE(dialog.CreateIndirect(&template_));
    const DialogDriver driver(dialog);
    EXPECT_EQ(dialog.initCount, 1);
    EXPECT_EQ(driver.Text(kName), "B1");
    EXPECT_EQ(driver.Text(kLength), "0.1");
    EXPECT_EQ(driver.Text(kCount), "3");
    EXPECT_EQ(driver.CheckState(kCheck), BST_CHECKED);
    EXPECT_EQ(driver.CheckState(kRadioA), BST_UNCHECKED);
    EXPECT_EQ(driver.CheckState(kRadioB), BST_CHECKED);
    EXPECT_EQ(driver.ComboSelection(kCombo), 0);
    EXPECT_EQ(driver.Text(kCombo), "Steel");
    // The edit changes made by the exchange reached no handler.
    EXPECT_TRUE(dialog.commands.empty());
    dialog.DestroyWindow();
}

TEST_F(DialogTest, ModalOkSavesWhatTheUserEntered)
{
    MemberValues values;
    MemberDialog dialog(values);
    ASSERT_TRUE(dialog.InitModalIndirect(&template_));
    // Stays in force until the end of the test; DoModal below calls it while the dialog is open.
    platform::ui::ScopedScriptedUser user([](CDialog& shown) {
        const DialogDriver driver(shown);
        EXPECT_TRUE(driver.Type(kName, "Column C3"));
        EXPECT_TRUE(driver.Type(kLength, " 4.25 "));
        EXPECT_TRUE(driver.SetCheck(kCheck, BST_UNCHECKED));
        EXPECT_TRUE(driver.ClickRadio(kRadioC));
        EXPECT_TRUE(driver.SelectComboEntry(kCombo, 2));
        EXPECT_TRUE(driver.Ok());
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The window has gone with the run while the dialog object lives on.
    EXPECT_FALSE(dialog.m_hWnd);
    EXPECT_EQ(values.name, "Column C3");
    EXPECT_DOUBLE_EQ(values.length, 4.25);
    EXPECT_EQ(values.check, BST_UNCHECKED);
    EXPECT_EQ(values.radio, 2);
    EXPECT_EQ(values.comboIndex, 2);
}

TEST_F(DialogTest, OkWithTextThatIsNoNumberStaysOpenAndSaysSo)
{
    MemberValues values;
    MemberDialog dialog(values);
    dialog.InitModalIndirect(&template_);
    bool stayedOpen = false;
    int focusAfterFailure = 0;
    // The comma makes the first OK fail, which shows the message box and keeps the dialog open.
    // The state is noted at that moment, before the corrected text lets the second OK end the run.
    platform::ui::ScopedScriptedUser user([&](CDialog& shown) {
        const DialogDriver driver(shown);
        driver.Type(kName, "changed");
        driver.Type(kLength, "2,5");
        driver.Ok();
        stayedOpen = IsWindowVisible(shown.m_hWnd) != FALSE;
        focusAfterFailure = GetDlgCtrlID(GetFocus());
        driver.Type(kLength, "2.75");
        driver.Ok();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(focusAfterFailure, kLength);  // the failed control has the focus
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Enter a number.");
    EXPECT_EQ(boxes[0].type, MB_OK);
    EXPECT_EQ(boxes[0].promptId, AFX_IDP_PARSE_REAL);
    EXPECT_EQ(boxes[0].answer, IDOK);
    EXPECT_DOUBLE_EQ(values.length, 2.75);
    EXPECT_EQ(values.name, "changed");
}

TEST_F(DialogTest, CancelEndsWithoutSaving)
{
    MemberValues values;
    MemberDialog dialog(values);
    dialog.InitModalIndirect(&template_);
    platform::ui::ScopedScriptedUser user([](CDialog& shown) {
        const DialogDriver driver(shown);
        driver.Type(kLength, "not a number");
        driver.Cancel();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(values.length, 2.5);
    // Cancel does not read the controls at all, so the text that is no number raises no message
    // and the member keeps its 2.5.
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(DialogTest, ModalRunWithoutAScriptedUserFailsAtOnce)
{
    MemberValues values;
    MemberDialog dialog(values);
    dialog.InitModalIndirect(&template_);
    // With nobody to press a button the run could not end, so it fails before a window is made and
    // leaves a message naming the dialog.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.initCount, 0);  // no window was made
    const auto failures = platform::ui::UiFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("dialog 300 \"Member\""), std::string::npos);
    EXPECT_NE(failures[0].find("without a scripted user"), std::string::npos);
}

TEST_F(DialogTest, ModalRunWithoutATemplateFails)
{
    MemberValues values;
    MemberDialog dialog(values);
    // A user is set so that the -1 below comes from the missing template and not from a missing
    // user.
    platform::ui::ScopedScriptedUser user([](CDialog&) { ADD_FAILURE() << "no dialog to show"; });
    // InitModalIndirect takes either type of pointer, and the casts choose which of the two
    // overloads gets the null.
    EXPECT_FALSE(dialog.InitModalIndirect(static_cast<LPCDLGTEMPLATE>(nullptr)));
    EXPECT_FALSE(dialog.InitModalIndirect(static_cast<HGLOBAL>(nullptr)));
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogTest, AScriptedUserWhoLeavesTheDialogOpenEndsTheRunAsAFailure)
{
    MemberValues values;
    MemberDialog dialog(values);
    dialog.InitModalIndirect(&template_);
    // The script types and returns without OK or Cancel. The run then closes the window itself and
    // answers -1 instead of waiting.
    platform::ui::ScopedScriptedUser user([](CDialog& shown) { DialogDriver(shown).Type(kName, "x"); });
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.m_hWnd);
    ASSERT_EQ(platform::ui::UiFailures().size(), 1u);
    EXPECT_NE(platform::ui::UiFailures()[0].find("left open"), std::string::npos);
}

TEST_F(DialogTest, ModalRunDisablesItsOwnerUntilItEnds)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("main"));
    MemberValues values;
    MemberDialog dialog(values);
    dialog.InitModalIndirect(&template_, &frame);
    // Starts as true, so the check below also fails if the script never ran.
    bool ownerEnabledDuringRun = true;
    HWND owner;
    platform::ui::ScopedScriptedUser user([&](CDialog& shown) {
        ownerEnabledDuringRun = frame.IsWindowEnabled() != FALSE;
        // For a window that is owned and not a child, GetParent answers the owner.
        owner = GetParent(shown.m_hWnd);
        DialogDriver(shown).Cancel();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(ownerEnabledDuringRun);
    EXPECT_EQ(owner, frame.m_hWnd);
    EXPECT_TRUE(frame.IsWindowEnabled());
}

// Opens a second modal dialog from its "More" button.
class OuterDialog : public MemberDialog {
public:
    using MemberDialog::MemberDialog;
    // Borrowed, not owned: it must be set before the button is pressed and outlive the run.
    const platform::resources::DialogTemplate* inner = nullptr;
    INT_PTR innerResult = 0;

protected:
    // Takes just the click on kOpenInner and passes other commands on to MemberDialog. DoModal
    // returns here only after the inner dialog has ended, so the outer command is still being
    // handled during the inner run. Passing this as parent disables the outer dialog meanwhile.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == kOpenInner && HIWORD(wParam) == BN_CLICKED) {
            MemberValues innerValues;
            MemberDialog dialog(innerValues);
            dialog.InitModalIndirect(inner, this);
            innerResult = dialog.DoModal();
            return TRUE;
        }
        return MemberDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(DialogTest, AModalRunInsideAModalRunAsksTheScriptedUserAgain)
{
    platform::resources::DialogTemplate innerTemplate = template_;
    innerTemplate.id = 301;
    innerTemplate.caption = "Inner";
    MemberValues values;
    OuterDialog outer(values);
    outer.inner = &innerTemplate;
    outer.InitModalIndirect(&template_);
    std::vector<std::string> seen;
    // One script serves both dialogs and tells them apart by the caption. For "Member" it presses
    // the button, and that press returns only after the script was called again for "Inner" and
    // pressed OK there; then the outer dialog is cancelled.
    platform::ui::ScopedScriptedUser user([&](CDialog& shown) {
        const DialogDriver driver(shown);
        seen.push_back(driver.Caption());
        if (driver.Caption() == "Inner") {
            EXPECT_FALSE(IsWindowEnabled(GetParent(shown.m_hWnd)));  // the outer dialog waits
            driver.Ok();
            return;
        }
        driver.Press(kOpenInner);
        driver.Cancel();
    });
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(seen, (std::vector<std::string>{"Member", "Inner"}));
    EXPECT_EQ(outer.innerResult, IDOK);
}

// Kept outside the dialog so that it can still be read once the dialog object is gone.
struct DeletionFlag {
    bool deleted = false;
};

// Reports its destruction through the flag, which it holds by reference and which must therefore
// outlive it.
class TrackedDialog : public MemberDialog {
public:
    TrackedDialog(MemberValues& values, DeletionFlag& flag) : MemberDialog(values), flag_(flag) {}
    ~TrackedDialog() override { flag_.deleted = true; }

private:
    DeletionFlag& flag_;
};

TEST_F(DialogTest, ModelessDialogStaysAfterOkAndDeletesItselfWhenDestroyed)
{
    MemberValues values;
    DeletionFlag flag;
    // Made with new and not deleted by the test: the object deletes itself when its window is
    // destroyed. The window handle is noted apart, because the pointer must not be used after
    // that.
    auto* dialog = new platform::ui::SelfDeleting<TrackedDialog>(values, flag);
    ASSERT_TRUE(dialog->CreateIndirect(&template_));
    const HWND window = dialog->m_hWnd;
    dialog->ShowWindow(SW_SHOW);
    const DialogDriver driver(window);
    driver.Type(kCount, "12");
    EXPECT_TRUE(driver.Ok());
    EXPECT_EQ(values.count, 12);
    EXPECT_TRUE(IsWindow(window));  // OK hides a modeless dialog
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(flag.deleted);

    DestroyWindow(window);
    EXPECT_TRUE(flag.deleted);
}

TEST_F(DialogTest, ModelessDialogGoesWithItsOwner)
{
    CFrameWnd frame;
    frame.Create("main");
    MemberValues values;
    DeletionFlag flag;
    auto* dialog = new platform::ui::SelfDeleting<TrackedDialog>(values, flag);
    // The frame is passed as owner, so destroying the frame takes the dialog's window along, and
    // with it the object.
    ASSERT_TRUE(dialog->CreateIndirect(&template_, &frame));
    frame.DestroyWindow();
    EXPECT_TRUE(flag.deleted);
}

TEST_F(DialogTest, DeletingAModelessDialogObjectDestroysItsWindow)
{
    MemberValues values;
    HWND window;
    {
        // Ends with the inner block while its window still exists, so destroying that window is
        // left to the destructor.
        MemberDialog dialog(values);
        dialog.CreateIndirect(&template_);
        window = dialog.m_hWnd;
        EXPECT_TRUE(IsWindow(window));
    }
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(DialogTest, ShowingTheDialogPutsTheFocusOnTheFirstTabStop)
{
    MemberValues values;
    MemberDialog dialog(values);
    dialog.CreateIndirect(&template_);
    EXPECT_FALSE(GetFocus());  // still hidden
    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kName);
    const auto notices = dialog.commands;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (std::pair<int, int>{kName, EN_SETFOCUS}));
    dialog.DestroyWindow();
}

TEST_F(DialogTest, KeyboardMovesThroughTabStopsAndEndsWithEnterOrEscape)
{
    MemberValues values;
    MemberDialog dialog(values);
    dialog.InitModalIndirect(&template_);
    // Collects the focus after each move: the name edit at the start, Tab to the length, back to
    // the name, and back once more round the end to Cancel. The second argument of SendKey
    // reverses the direction, as Shift does.
    std::vector<int> focusIds;
    platform::ui::ScopedScriptedUser user([&](CDialog&) {
        using platform::ui::driver::SendKey;
        focusIds.push_back(GetDlgCtrlID(GetFocus()));
        SendKey(VK_TAB);
        focusIds.push_back(GetDlgCtrlID(GetFocus()));
        SendKey(VK_TAB, true);
        focusIds.push_back(GetDlgCtrlID(GetFocus()));
        SendKey(VK_TAB, true);  // wraps to the last tab stop
        focusIds.push_back(GetDlgCtrlID(GetFocus()));
        SendKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(focusIds, (std::vector<int>{kName, kLength, kName, IDCANCEL}));

    // The same object can run again once it is initialised anew. The first script is still in
    // scope, but the one set last answers, so Enter ends this run with OK.
    dialog.InitModalIndirect(&template_);
    platform::ui::ScopedScriptedUser enter([](CDialog&) { platform::ui::driver::SendKey(VK_RETURN); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

using DialogResourceTest = platform::resources::testing::ExecutableResources;

TEST_F(DialogResourceTest, ADialogResourceOfAModuleRunsModal)
{
    // The template comes as a loaded resource handle here, not as a DialogTemplate built by the
    // test.
    HGLOBAL resource = LoadResource(self_, FindResource(self_, "#1015", RT_DIALOG));
    ASSERT_NE(resource, nullptr);
    // A plain CDialog is enough: nothing is exchanged, and OK ends the run by itself.
    CDialog dialog;
    ASSERT_TRUE(dialog.InitModalIndirect(resource));
    std::string seen;
    platform::ui::ScopedScriptedUser user([&](CDialog& shown) {
        seen = platform::ui::driver::DescribeControls(shown.m_hWnd);
        DialogDriver(shown).Ok();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(seen, "1 Button \"OK\"\n");
}

}  // namespace

/*
 * Drives a live dialog through the driver's click, key and focus calls and checks what arrives at
 * its windows. A subclassed picture control logs its mouse and key messages and posts kPicked to
 * its parent, where PictureDialog turns it into an event string; the tests then compare both logs.
 * The fixture creates the dialog from the shared template before a test and destroys it before the
 * base fixture counts the windows left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/ui_test_dialog.h"

namespace {

using namespace platform::ui::testing;
using platform::ui::driver::DialogDriver;

// Above WM_USER, so it cannot be mistaken for a system message.
constexpr UINT kPicked = 2481;

// A picture control on the template's placeholder: it logs the mouse and keys it gets, wants
// the arrow keys, and posts its parent a notification per click.
class PictureControl : public CWnd {
public:
    std::vector<std::string> log;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Built for every message, but it is a point just for the mouse messages; elsewhere lParam
        // means something else and the string goes unused.
        const std::string at = "(" + std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam)) + ")";
        switch (message) {
        case WM_GETDLGCODE: return DefWindowProc(message, wParam, lParam) | DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
            log.push_back("down" + at);
            // Posted, not sent, so the parent sees it when the queue is pumped, after this handler
            // has returned. wParam carries the control's id.
            GetParent()->PostMessage(kPicked, GetDlgCtrlID(), lParam);
            return 0;
        case WM_LBUTTONUP: log.push_back("up" + at); return 0;
        case WM_LBUTTONDBLCLK: log.push_back("dblclk" + at); return 0;
        // The low word of lParam is the repeat count, so a Right key (39) sent with count 3 logs
        // "key 39 x3". The message then goes on to CWnd.
        case WM_KEYDOWN: log.push_back("key " + std::to_string(wParam) + " x" + std::to_string(lParam & 0xFFFF)); break;
        default: break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class PictureDialog : public MemberDialog {
public:
    using MemberDialog::MemberDialog;
    PictureControl picture;
    std::vector<std::string> events;

protected:
    BOOL OnInitDialog() override
    {
        // Needs the child windows to exist, which they do by the time the dialog is initialised.
        picture.SubclassDlgItem(kPicture, this);
        return MemberDialog::OnInitDialog();
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kPicked) {
            events.push_back("picked " + std::to_string(wParam));
            return 0;
        }
        return MemberDialog::WindowProc(message, wParam, lParam);
    }
};

class DriverTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        dialog_.CreateIndirect(&template_);
        dialog_.ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        dialog_.DestroyWindow();
        UiTest::TearDown();
    }

    // Must stay declared before dialog_, which holds a reference to it.
    MemberValues values_;
    PictureDialog dialog_{values_};
};

TEST_F(DriverTest, ClicksReachASubclassedPlaceholderAtTheirPoint)
{
    const HWND picture = dialog_.picture.m_hWnd;
    ASSERT_TRUE(picture);
    EXPECT_EQ(CWnd::FromHandlePermanent(picture), &dialog_.picture);
    EXPECT_TRUE(platform::ui::driver::ClickAt(picture, 79, 43));
    EXPECT_TRUE(platform::ui::driver::DoubleClickAt(picture, 7, 8));
    // The second press of a double click arrives as WM_LBUTTONDBLCLK, which posts nothing. Three
    // presses therefore give two "picked" events.
    const std::vector<std::string> expected = {"down(79,43)", "up(79,43)", "down(7,8)", "up(7,8)", "dblclk(7,8)", "up(7,8)"};
    EXPECT_EQ(dialog_.picture.log, expected);
    // the posted notifications were handled by the pump after each action
    EXPECT_EQ(dialog_.events, (std::vector<std::string>{"picked 1010", "picked 1010"}));
}

TEST_F(DriverTest, KeysGoToTheControlThatAsksForThemAndToTheDialogOtherwise)
{
    ASSERT_TRUE(platform::ui::driver::Focus(dialog_.picture.m_hWnd));
    EXPECT_TRUE(platform::ui::driver::SendKey(VK_RIGHT, false, 3));
    EXPECT_TRUE(platform::ui::driver::SendKey(VK_TAB));  // the control does not want Tab
    EXPECT_EQ(dialog_.picture.log, (std::vector<std::string>{"key 39 x3"}));
    // Tab moved the focus to the next tab stop in the template, the button that follows the
    // picture.
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kOpenInner);

    ASSERT_TRUE(platform::ui::driver::Focus(GetDlgItem(dialog_.m_hWnd, kName)));
    // Focus changes can themselves send commands, so the list is emptied to leave just what the
    // arrow key causes.
    dialog_.commands.clear();
    platform::ui::driver::SendKey(VK_RIGHT);  // an edit keeps its arrows
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kName);
    EXPECT_TRUE(dialog_.commands.empty());
}

TEST_F(DriverTest, SubclassingASecondTimeOrAMissingControlFails)
{
    // The picture already belongs to dialog_.picture and the template has no control 4242, so both
    // attempts must leave this object without a window.
    PictureControl other;
    EXPECT_FALSE(other.SubclassDlgItem(kPicture, &dialog_));
    EXPECT_FALSE(other.SubclassDlgItem(4242, &dialog_));
    EXPECT_FALSE(other.m_hWnd);
}

TEST_F(DriverTest, ListsEveryControlWithItsIdClassAndText)
{
    // Produces one disabled and one hidden control, for the suffixes expected on 1003 and 1004.
    EnableWindow(GetDlgItem(dialog_.m_hWnd, kCount), FALSE);
    ShowWindow(GetDlgItem(dialog_.m_hWnd, kCheck), SW_HIDE);
    const std::string expected =
        "1001 Edit \"B1\"\n"
        "1002 Edit \"2.5\"\n"
        "1003 Edit \"3\" disabled\n"
        "1004 Button \"Lateral\" hidden\n"
        "1005 Button \"A\"\n"
        "1006 Button \"B\"\n"
        "1007 Button \"C\"\n"
        "1008 ComboBox \"Steel\"\n"
        "1009 Static \"Length:\"\n"
        "1010 iconmenu \"\"\n"
        "1011 Button \"More\"\n"
        "1 Button \"OK\"\n"
        "2 Button \"Cancel\"\n";
    EXPECT_EQ(platform::ui::driver::DescribeControls(dialog_.m_hWnd), expected);
    const DialogDriver driver(dialog_);
    EXPECT_EQ(driver.Caption(), "Member");
    EXPECT_TRUE(driver.Has(kPicture));
    EXPECT_FALSE(driver.Has(4242));
}

TEST_F(DriverTest, DestroyingAControlDetachesItsObject)
{
    // Keeps a copy of the handle, because destroying the window clears m_hWnd in the object.
    const HWND picture = dialog_.picture.m_hWnd;
    DestroyWindow(picture);
    EXPECT_FALSE(dialog_.picture.m_hWnd);
    EXPECT_FALSE(platform::ui::driver::ClickAt(picture, 1, 1));
    EXPECT_TRUE(dialog_.picture.log.empty());
}

}  // namespace

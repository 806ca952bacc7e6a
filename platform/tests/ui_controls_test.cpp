/*
 * Drives the standard controls inside a live dialog and checks their state, their answers to
 * messages and the notices they send to the parent. The fixture creates and shows a MemberDialog,
 * whose commands list logs pairs of control id and notification code, while DialogDriver acts as
 * the user. Tests that look at notices clear that list just before the step they examine, since
 * earlier steps add to it. Controls the template lacks are created as further children of the
 * dialog with ids of their own, and go with it in TearDown.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui_test_dialog.h"

namespace {

using namespace platform::ui::testing;
using platform::ui::driver::DialogDriver;

// A dialog of controls without a dialog object, logging what its controls tell it.
class ControlsTest : public UiTest {
protected:
    // The order matters: the driver can be bound only once the dialog has a window, and the log is
    // cleared last because showing the dialog moves the focus and so logs a notice before the test
    // begins.
    void SetUp() override
    {
        UiTest::SetUp();
        dialog_.CreateIndirect(&template_);
        ASSERT_TRUE(dialog_.m_hWnd);
        driver_ = DialogDriver(dialog_);
        dialog_.ShowWindow(SW_SHOW);
        dialog_.commands.clear();
    }

    void TearDown() override
    {
        dialog_.DestroyWindow();
        UiTest::TearDown();
    }

    HWND Item(int id) const { return GetDlgItem(dialog_.m_hWnd, id); }

    // Declared before dialog_, which is constructed from it: members are initialised in the order
    // of their declaration and destroyed in reverse.
    MemberValues values_;
    MemberDialog dialog_{values_};
    // Starts on a null window, as the dialog has none until SetUp creates it.
    DialogDriver driver_{HWND()};
};

TEST_F(ControlsTest, AutoRadioButtonClearsOnlyTheOthersOfItsGroup)
{
    // a second group after the first: check box 1004 is a group of its own before the radios
    EXPECT_TRUE(driver_.ClickRadio(kRadioC));
    EXPECT_EQ(driver_.CheckState(kRadioA), BST_UNCHECKED);
    EXPECT_EQ(driver_.CheckState(kRadioB), BST_UNCHECKED);
    EXPECT_EQ(driver_.CheckState(kRadioC), BST_CHECKED);
    EXPECT_EQ(driver_.CheckState(kCheck), BST_CHECKED);  // another group: untouched
    ASSERT_FALSE(dialog_.commands.empty());
    EXPECT_EQ(dialog_.commands.back(), (std::pair<int, int>{kRadioC, BN_CLICKED}));

    // Neither an index nor the -1 of an empty group, so a DDX_Radio that writes nothing would be
    // noticed. The index counts from the first button of the group: A is 0, B is 1 and C is 2.
    int radio = -2;
    CDataExchange save(&dialog_, TRUE);
    DDX_Radio(&save, kRadioA, radio);
    EXPECT_EQ(radio, 2);
    radio = 0;
    // FALSE turns the direction round: the member's 0 now checks the first button and clears C.
    CDataExchange load(&dialog_, FALSE);
    DDX_Radio(&load, kRadioA, radio);
    EXPECT_EQ(driver_.CheckState(kRadioA), BST_CHECKED);
    EXPECT_EQ(driver_.CheckState(kRadioC), BST_UNCHECKED);
}

TEST_F(ControlsTest, NoCheckedRadioButtonReadsAsMinusOne)
{
    // The id 0 belongs to no button of the range, so all three are cleared and none is checked.
    CheckRadioButton(dialog_.m_hWnd, kRadioA, kRadioC, 0);
    int radio = 5;
    CDataExchange save(&dialog_, TRUE);
    DDX_Radio(&save, kRadioA, radio);
    EXPECT_EQ(radio, -1);
    // Here "none" is 0, because the answer is a control id and not an index as in DDX_Radio.
    EXPECT_EQ(dialog_.GetCheckedRadioButton(kRadioA, kRadioC), 0);
}

TEST_F(ControlsTest, ArrowKeysMoveWithinTheRadioGroupAndCheck)
{
    // Clicking A also gives it the focus, from where the keys start. Three presses of the down key
    // go from A to B, to C and back to A, checking the button they reach.
    driver_.ClickRadio(kRadioA);
    platform::ui::driver::SendKey(VK_DOWN);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kRadioB);
    EXPECT_EQ(driver_.CheckState(kRadioB), BST_CHECKED);
    platform::ui::driver::SendKey(VK_DOWN);
    platform::ui::driver::SendKey(VK_DOWN);  // wraps within the group
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kRadioA);
    EXPECT_EQ(driver_.CheckState(kRadioA), BST_CHECKED);
    EXPECT_EQ(driver_.CheckState(kRadioC), BST_UNCHECKED);
}

TEST_F(ControlsTest, ComboKeepsItemDataAndOnlyAUsersChoiceNotifies)
{
    CComboBox& combo = dialog_.combo;
    combo.ResetContent();
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.AddString("1 IPE 200"), 0);
    EXPECT_EQ(combo.AddString("2 HEA 300"), 1);
    EXPECT_EQ(combo.SetItemData(0, 17), CB_OKAY);
    EXPECT_EQ(combo.SetItemData(1, 42), CB_OKAY);
    // Two entries have the indexes 0 and 1, so 2 is already out of range.
    EXPECT_EQ(combo.SetItemData(2, 99), CB_ERR);
    EXPECT_EQ(combo.GetItemData(1), 42u);
    // GetItemData answers an unsigned value, so the negative CB_ERR is compared after a cast to
    // int.
    EXPECT_EQ(static_cast<int>(combo.GetItemData(5)), CB_ERR);
    EXPECT_EQ(combo.GetCount(), 2);

    dialog_.commands.clear();
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_TRUE(dialog_.commands.empty());  // CB_SETCURSEL does not notify
    // An index out of range is not just refused: it also clears the selection, as the next check
    // shows.
    EXPECT_EQ(combo.SetCurSel(7), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);

    // The driver chooses as a user would, which is what sends CBN_SELCHANGE; the same choice
    // through SetCurSel stayed silent.
    EXPECT_TRUE(driver_.SelectComboEntry(kCombo, 1));
    EXPECT_EQ(dialog_.commands.back(), (std::pair<int, int>{kCombo, CBN_SELCHANGE}));
    EXPECT_EQ(driver_.Text(kCombo), "2 HEA 300");
    EXPECT_FALSE(driver_.SelectComboEntry(kCombo, 2));

    // deleting an entry before the selection moves the selection with it
    combo.InsertString(0, "0 none");
    // The new entry at 0 pushes the selected one from 1 to 2. Deleting it answers the 2 entries
    // left and moves the selection back to 1, still with its item data 42.
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 42u);
}

TEST_F(ControlsTest, SortedComboInsertsInOrderIgnoringCase)
{
    const HWND combo = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, 0, 0,
                                      50, 100, dialog_.m_hWnd, reinterpret_cast<HMENU>(2000), nullptr, nullptr);
    for (const char* text : {"beta", "Alpha", "gamma", "alpha"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // The list ends as Alpha, alpha, beta, gamma. Texts equal but for case keep the order in which
    // they were added.
    EXPECT_EQ(platform::ui::driver::ComboEntry(combo, 0), "Alpha");
    EXPECT_EQ(platform::ui::driver::ComboEntry(combo, 1), "alpha");
    EXPECT_EQ(platform::ui::driver::ComboEntry(combo, 3), "gamma");
    // A start of -1 searches from the first entry. In the next search the start 0 means that the
    // search begins behind entry 0, so "al" finds "alpha" at 1 before "Alpha".
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("BETA")), 2);
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, 0, reinterpret_cast<LPARAM>("al")), 1);  // after entry 0
}

TEST_F(ControlsTest, ThreeStateBoxCyclesAndAPlainBoxOnlyNotifies)
{
    const HWND box = CreateWindowEx(0, "Button", "3", WS_CHILD | WS_VISIBLE | BS_AUTO3STATE, 0, 0, 20, 10,
                                    dialog_.m_hWnd, reinterpret_cast<HMENU>(2001), nullptr, nullptr);
    // The cycle runs unchecked, checked, indeterminate, so a press from the last state leads back
    // to unchecked.
    EXPECT_TRUE(platform::ui::driver::SetCheck(box, BST_INDETERMINATE));
    EXPECT_EQ(platform::ui::driver::CheckState(box), BST_INDETERMINATE);
    EXPECT_TRUE(platform::ui::driver::Press(box));
    EXPECT_EQ(platform::ui::driver::CheckState(box), BST_UNCHECKED);

    const HWND plain = CreateWindowEx(0, "Button", "p", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, 0, 0, 20, 10,
                                      dialog_.m_hWnd, reinterpret_cast<HMENU>(2002), nullptr, nullptr);
    dialog_.commands.clear();
    platform::ui::driver::Press(plain);
    EXPECT_EQ(platform::ui::driver::CheckState(plain), BST_UNCHECKED);  // the dialog checks it
    EXPECT_EQ(dialog_.commands.back(), (std::pair<int, int>{2002, BN_CLICKED}));
    SendMessage(plain, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(platform::ui::driver::CheckState(plain), BST_CHECKED);  // two states only
}

TEST_F(ControlsTest, SpinButtonKeepsItsRangeAndReadsItsBuddy)
{
    // Created directly before the spin button, because UDS_AUTOBUDDY takes the window preceding it
    // in the z-order as its buddy.
    const HWND buddy = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 12, dialog_.m_hWnd,
                                      reinterpret_cast<HMENU>(1098), nullptr, nullptr);
    const HWND spin = CreateWindowEx(0, "msctls_updown32", "", WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT,
                                     40, 0, 10, 12, dialog_.m_hWnd, reinterpret_cast<HMENU>(1097), nullptr, nullptr);
    CSpinButtonCtrl control;
    ASSERT_TRUE(control.SubclassWindow(spin));
    EXPECT_EQ(control.GetBuddy()->m_hWnd, buddy);
    int lower = 0;
    int upper = 0;
    control.GetRange(lower, upper);
    EXPECT_EQ(lower, 100);  // the initial range runs from 100 down to 0
    EXPECT_EQ(upper, 0);

    // The low word is the upper limit and the high word the lower one, so the range is 2 to 1000.
    SendMessage(spin, UDM_SETRANGE, 0, MAKELPARAM(1000, 2));
    // SetBase answers the base used before, here the initial 10. Only 10 and 16 are bases, so 7 is
    // refused with 0.
    EXPECT_EQ(control.SetBase(10), 10);
    EXPECT_EQ(control.SetBase(7), 0);  // not a base
    // SetPos answers the position before the call. 5000 is cut to 1000, which the next call
    // answers; its own 1 is raised to the lower limit 2.
    EXPECT_EQ(control.SetPos(5000), 0);
    EXPECT_EQ(platform::ui::driver::Text(buddy), "1000");  // clamped
    EXPECT_EQ(control.SetPos(1), 1000);
    EXPECT_EQ(control.GetPos(), 2);

    SetWindowText(buddy, "37");
    EXPECT_EQ(control.GetPos(), 37);
    SetWindowText(buddy, "3x");
    // The low word carries the position and the high word is not zero if the buddy's text is no
    // number or lies outside the range, as 1001 does.
    const int answer = control.GetPos();
    EXPECT_EQ(answer & 0xFFFF, 37);  // the last good position
    EXPECT_NE(answer >> 16, 0);      // with the error flag
    SetWindowText(buddy, "1001");
    EXPECT_NE(control.GetPos() >> 16, 0);

    SetWindowText(buddy, "999");
    // 999 + 3 would be 1002, so the step stops at 1000; two steps down from there give 998.
    EXPECT_TRUE(platform::ui::driver::Spin(spin, 3));
    EXPECT_EQ(platform::ui::driver::Text(buddy), "1000");
    EXPECT_TRUE(platform::ui::driver::Spin(spin, -2));
    EXPECT_EQ(control.GetPos(), 998);
    // Released before the local object ends, so that the window does not stay tied to it.
    control.UnsubclassWindow();
}

TEST_F(ControlsTest, TabSelectionAsksTheParentFirst)
{
    const HWND tab = CreateWindowEx(0, "SysTabControl32", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, dialog_.m_hWnd,
                                    reinterpret_cast<HMENU>(2100), nullptr, nullptr);
    CTabCtrl tabs;
    tabs.Attach(tab);
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(tabs.InsertItem(0, "Ultimate", 7), 0);
    EXPECT_EQ(tabs.InsertItem(1, "Service", 8), 1);
    EXPECT_EQ(tabs.GetCurSel(), 0);  // the first tab is selected when it arrives
    EXPECT_EQ(tabs.GetItemCount(), 2);
    char text[16] = {};
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    // The size includes the terminating null, so three letters of "Service" fit.
    item.cchTextMax = 4;
    ASSERT_TRUE(tabs.GetItem(1, &item));
    EXPECT_STREQ(text, "Ser");
    EXPECT_EQ(item.lParam, 8);

    // "Ultimate" is 8 * 6 + 12 = 60 pixels wide: x = 65 lies on the second tab
    EXPECT_TRUE(platform::ui::driver::ClickAt(tab, 65, 5));
    EXPECT_EQ(tabs.GetCurSel(), 1);
    tabs.Detach();
}

TEST_F(ControlsTest, EditRefusesWhatItsStyleForbids)
{
    const HWND digits = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_UPPERCASE, 0, 0, 40, 12,
                                       dialog_.m_hWnd, reinterpret_cast<HMENU>(2200), nullptr, nullptr);
    EXPECT_TRUE(platform::ui::driver::Type(digits, "123"));
    // One letter among the digits refuses the whole entry, and the text typed before stays.
    EXPECT_FALSE(platform::ui::driver::Type(digits, "12a"));
    EXPECT_EQ(platform::ui::driver::Text(digits), "123");

    CEdit edit;
    edit.SubclassDlgItem(kName, &dialog_);
    edit.SetReadOnly(TRUE);
    EXPECT_FALSE(driver_.Type(kName, "x"));
    edit.SetReadOnly(FALSE);
    edit.SetLimitText(4);
    dialog_.commands.clear();
    EXPECT_TRUE(driver_.Type(kName, "abcdef"));
    EXPECT_EQ(driver_.Text(kName), "abcd");
    EXPECT_TRUE(edit.GetModify());
    // The digits edit still held the focus from the typing above, so it loses it first. EN_MAXTEXT
    // comes before the text changes: "abcdef" is cut to four characters, and "abcd" then replaces
    // the old text with a single update and change.
    const std::vector<std::pair<int, int>> expected = {{2200, EN_KILLFOCUS}, {kName, EN_SETFOCUS}, {kName, EN_MAXTEXT},
                                                       {kName, EN_UPDATE}, {kName, EN_CHANGE}};
    EXPECT_EQ(dialog_.commands, expected);
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    // Start and end are equal, so nothing is selected and the caret stands behind the fourth
    // character.
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 4);
    edit.UnsubclassWindow();
}

TEST_F(ControlsTest, SettingAnEditsTextNotifiesAsTypingDoes)
{
    dialog_.commands.clear();
    SetDlgItemText(dialog_.m_hWnd, kName, "new");
    // The whole list is compared, so a focus notice would fail the test: setting text from code
    // leaves the focus where it is.
    EXPECT_EQ(dialog_.commands, (std::vector<std::pair<int, int>>{{kName, EN_UPDATE}, {kName, EN_CHANGE}}));
}

TEST_F(ControlsTest, DisabledOrHiddenControlsRefuseTheDriver)
{
    EnableWindow(Item(kName), FALSE);
    ShowWindow(Item(kCheck), SW_HIDE);
    EXPECT_FALSE(driver_.Type(kName, "x"));
    EXPECT_FALSE(driver_.SetCheck(kCheck, BST_UNCHECKED));
    EXPECT_FALSE(driver_.Type(kCheck, "x"));      // not an edit
    EXPECT_FALSE(driver_.ClickRadio(kCombo));     // not a radio button
    EXPECT_FALSE(driver_.Press(9999));            // no such control
    EXPECT_EQ(driver_.Text(kName), "B1");
    EXPECT_EQ(driver_.CheckState(kCheck), BST_CHECKED);
    EXPECT_FALSE(driver_.Enabled(kName));
    EXPECT_FALSE(driver_.Visible(kCheck));
    // kLength itself stays enabled; its disabled parent is enough to refuse input.
    EnableWindow(dialog_.m_hWnd, FALSE);
    EXPECT_FALSE(driver_.Type(kLength, "1"));  // inside a disabled dialog
    EnableWindow(dialog_.m_hWnd, TRUE);
}

TEST_F(ControlsTest, StaticShowsABitmapItDoesNotOwn)
{
    CStatic label;
    label.SubclassDlgItem(kLabel, &dialog_);
    // A handle made from a bare number, with no bitmap loaded for it: the label stores it and
    // gives it back. SetBitmap answers the handle shown before, so null at first and this one at
    // the second call.
    const HBITMAP bitmap(12345u);
    EXPECT_FALSE(label.SetBitmap(bitmap));
    EXPECT_EQ(label.GetBitmap(), bitmap);
    EXPECT_EQ(label.SetBitmap(nullptr), bitmap);
    label.UnsubclassWindow();
}

}  // namespace

// Icon menus created from the "iconmenu" window class with their layout in the window text.
#include <gtest/gtest.h>

#include "common/moduleui/micm_text_control.h"
#include "common/moduleui/micm_text_layout.h"
#include "common/moduleui/tests/micm_test_dialog.h"
#include "platform/ui/test_driver.h"
#include "common/moduleui/tests/micm_item_states.h"

namespace {

using namespace moduleui;
using moduleui::testing::Posted;
using moduleui::testing::Selected;

using micmtest::E;
using micmtest::S;
// Differs from the ids in the dialog template, because these controls are created as new windows
// instead of taking over a placeholder.
constexpr int kTextMenuId = 1003;

class MIcmTextControl : public moduleui::testing::MIcmDialog {
protected:
    // The layout text is passed as the window text. For a child window the menu argument carries
    // the control id, hence the cast. The 10 x 10 is only a starting size; the control sizes
    // itself from its layout.
    HWND CreateMenu(const char* layout, DWORD style)
    {
        return CreateWindowEx(0, kIconMenuClass, layout, WS_CHILD | WS_VISIBLE | style, 15, 25, 10, 10, dialog_.m_hWnd,
                              reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kTextMenuId)), self_, nullptr);
    }
    // Gives null when no permanent object is attached to the window or when the object isn't an
    // icon menu.
    static MIcm* ControlOf(HWND window) { return dynamic_cast<MIcm*>(CWnd::FromHandlePermanent(window)); }
};

TEST_F(MIcmTextControl, RegistersTheClassOnce)
{
    EXPECT_TRUE(RegisterIconMenuClass());
    EXPECT_TRUE(RegisterIconMenuClass());  // already ours
}

TEST_F(MIcmTextControl, LayoutComesFromTheWindowText)
{
    ASSERT_TRUE(RegisterIconMenuClass());
    // The lines are the item count, columns, width and height, then one digit for the state of
    // each item: 3 is enabled and selected, 1 enabled, 2 selected but disabled.
    const HWND window = CreateMenu("3\n2\n30\n20\n312\n", ICM_STYLE_SINGLE);
    ASSERT_TRUE(window);
    MIcm* menu = ControlOf(window);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(dynamic_cast<MIcmExported*>(menu), nullptr);
    EXPECT_EQ(menu->ControlId(), static_cast<UINT>(kTextMenuId));
    ASSERT_EQ(menu->Items().Count(), 3);
    EXPECT_EQ(menu->Items().At(0).state, E | S);
    EXPECT_EQ(menu->Items().At(1).state, E);
    EXPECT_EQ(menu->Items().At(2).state, S);
    EXPECT_EQ(menu->Items().At(1).rect, (RECT{43, 7, 73, 27}));

    const int margin = kIcmTextControlMargin;
    RECT rect;
    GetWindowRect(window, &rect);
    RECT client;
    GetClientRect(window, &client);
    // Two columns and two rows, each one item plus one margin, and two margins more on either
    // axis.
    EXPECT_EQ(client, (RECT{0, 0, 2 * (30 + margin) + 2 * margin, 2 * (20 + margin) + 2 * margin}));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & 0xFFFFu, 0x000Bu);

    // The point lies in item 1, whose rectangle is (43, 7, 73, 27). The dialog hears only of the
    // new selection, with no note for item 0 losing its own. GetSelection returns the first
    // selected item, so an answer of 1 also proves that item 0 was cleared.
    platform::ui::driver::ClickAt(window, 50, 10);
    EXPECT_EQ(dialog_.notes, (std::vector<Posted>{Selected(kTextMenuId, 1)}));
    EXPECT_EQ(menu->GetSelection(), 1);  // item 0 was unselected by the single choice
    EXPECT_TRUE(DestroyWindow(window));  // the control object goes with its window
}

TEST_F(MIcmTextControl, MatrixStyleReadsTheMatrix)
{
    ASSERT_TRUE(RegisterIconMenuClass());
    // With the matrix style the text goes on after the state digits with one letter for each cell,
    // row by row, up to the bar. The bar isn't part of the cells.
    const HWND window = CreateMenu("2\n2\n8\n8\n11\nSRCC|", ICM_STYLE_MATRIX);
    ASSERT_TRUE(window);
    EXPECT_EQ(ControlOf(window)->Items().Matrix().Cells(), "SRCC");
    DestroyWindow(window);
}

// Zero columns don't stop the window from being created; it has its control object but no items.
// An arrow key sent to it must pass without a note to the dialog.
TEST_F(MIcmTextControl, InvalidLayoutGivesNoItems)
{
    ASSERT_TRUE(RegisterIconMenuClass());
    const HWND window = CreateMenu("5\n0\n30\n20\n11111\n", ICM_STYLE_SINGLE);
    ASSERT_TRUE(window);
    EXPECT_EQ(ControlOf(window)->Items().Count(), 0);
    platform::ui::driver::Focus(window);
    platform::ui::driver::SendKey(VK_RIGHT);
    EXPECT_TRUE(dialog_.notes.empty());
    DestroyWindow(window);
}

TEST_F(MIcmTextControl, DialogDestroysTheControlWithItsWindows)
{
    ASSERT_TRUE(RegisterIconMenuClass());
    ASSERT_TRUE(CreateMenu("1\n1\n8\n8\n1\n", ICM_STYLE_TOGGLE));
    // Left to the dialog: TearDown destroys it, and leak checking finds any object left.
}

}  // namespace

// The icon menu on a dialog: attaching, clicks, keys and the state messages.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm.h"
#include "common/moduleui/tests/micm_test_dialog.h"
#include "platform/ui/test_driver.h"
#include "common/moduleui/tests/micm_item_states.h"

namespace {

using namespace moduleui;
using moduleui::testing::kMenuId;
using moduleui::testing::Posted;
using moduleui::testing::Selected;
namespace driver = platform::ui::driver;

using micmtest::E;
using micmtest::S;

// Keeps the menu on the heap, so that TearDown can destroy it at a chosen moment, before the base
// class checks its pictures.
class MIcmControl : public moduleui::testing::MIcmDialog {
protected:
    // The buckling menu: 15 items in 5 columns, 30 x 30, margin 6.
    void AttachMenu(WORD style)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the test body
        // would go on with an unattached menu.
        ASSERT_TRUE(menu_->Attach(kMenuId, &dialog_, style, 15, 5, 30, 30, 6));
    }
    // The centre of item i of the buckling menu.
    static POINT Centre(int item) { return POINT{22 + 36 * (item % 5), 22 + 36 * (item / 5)}; }
    // The position is relative to the menu's own window. Item 7 is in column 2 of row 1, so its
    // centre is (22 + 72, 22 + 36) = (94, 58).
    bool Click(int item) { return driver::ClickAt(menu_->m_hWnd, Centre(item).x, Centre(item).y); }
    // No window is named here, so a test gives the menu the focus before it sends keys.
    bool Key(UINT key, int repeat = 1) { return driver::SendKey(key, false, repeat); }

    void TearDown() override
    {
        menu_.reset();  // its pictures go before the fixture counts them
        moduleui::testing::MIcmDialog::TearDown();
    }

    std::unique_ptr<MIcm> menu_ = std::make_unique<MIcm>();
};

TEST_F(MIcmControl, AttachSizesThePlaceholderToTheLayout)
{
    AttachMenu(ICM_STYLE_SINGLE);
    EXPECT_EQ(menu_->m_hWnd, ::GetDlgItem(dialog_.m_hWnd, kMenuId));
    EXPECT_EQ(menu_->ControlId(), static_cast<UINT>(kMenuId));
    RECT client;
    menu_->GetClientRect(&client);
    EXPECT_EQ(client, (RECT{0, 0, 186, 114}));  // 5 x 36 + 6, 3 x 36 + 6
    EXPECT_EQ(menu_->Items().Count(), 15);
    // Column 2, row 1: left 7 + 2 x 36 = 79, top 7 + 36 = 43, and 30 more each way.
    EXPECT_EQ(menu_->Items().At(7).rect, (RECT{79, 43, 109, 73}));
}

TEST_F(MIcmControl, AttachToAMissingControlFails)
{
    // No control has this id. The failed call must leave the menu with neither a window nor items,
    // which the next two checks confirm.
    EXPECT_FALSE(menu_->Attach(999, &dialog_, ICM_STYLE_SINGLE, 3, 3, 30, 30, 6));
    EXPECT_FALSE(menu_->m_hWnd);
    EXPECT_EQ(menu_->Items().Count(), 0);
    EXPECT_FALSE(menu_->Attach(kMenuId, nullptr, ICM_STYLE_SINGLE, 3, 3, 30, 30, 6));
}

TEST_F(MIcmControl, LaterAttachRebuildsTheItems)
{
    AttachMenu(ICM_STYLE_SINGLE);
    menu_->SetBitmaps({Load(11187), Load(11186)});
    // Attaching again needs no detach in between. Style, count and size are all replaced, and the
    // window shrinks to 2 x 16 = 32 by 16, with no margin to add.
    ASSERT_TRUE(menu_->Attach(kMenuId, &dialog_, ICM_STYLE_TOGGLE, 2, 2, 16, 16, 0));
    EXPECT_EQ(menu_->Items().Count(), 2);
    EXPECT_FALSE(menu_->Items().At(0).normal);  // the old pictures are gone
    RECT client;
    menu_->GetClientRect(&client);
    EXPECT_EQ(client, (RECT{0, 0, 32, 16}));
}

TEST_F(MIcmControl, SingleClickPostsTheSelection)
{
    AttachMenu(ICM_STYLE_SINGLE);
    ASSERT_TRUE(Click(7));
    EXPECT_EQ(menu_->GetSelection(), 7);
    ASSERT_TRUE(Click(2));
    ASSERT_TRUE(Click(2));  // again: reported again
    EXPECT_EQ(menu_->GetSelection(), 2);
    // The second click cleared item 7, but the dialog gets no notice of it: in this style the new
    // selection is what is reported.
    EXPECT_EQ(menu_->Items().At(7).state, E);
    EXPECT_EQ(dialog_.notes, (std::vector<Posted>{Selected(kMenuId, 7), Selected(kMenuId, 2), Selected(kMenuId, 2)}));
}

TEST_F(MIcmControl, ToggleClicksPostEachChange)
{
    AttachMenu(ICM_STYLE_TOGGLE);
    Click(3);
    Click(4);
    // The second click on item 3 clears it and is posted with false. Item 4 stays selected, since
    // toggled items don't affect each other.
    Click(3);
    EXPECT_EQ(menu_->Items().At(3).state, E);
    EXPECT_EQ(menu_->Items().At(4).state, E | S);
    EXPECT_EQ(dialog_.notes, (std::vector<Posted>{Selected(kMenuId, 3), Selected(kMenuId, 4),
                                                  Selected(kMenuId, 3, false)}));
}

TEST_F(MIcmControl, MatrixClickAppliesTheRow)
{
    // One string of three rows with three cells each; the row is picked by the clicked item and
    // the cell by the item it acts on.
    ASSERT_TRUE(menu_->Attach(kMenuId, &dialog_, ICM_STYLE_MATRIX, 3, 3, 30, 30, 6, "SRR" "RSR" "CCC"));
    // Row RSR asks to unselect 0 and 2, which are already clear, so one notice is posted.
    driver::ClickAt(menu_->m_hWnd, 22 + 36, 22);  // item 1: selects 1; 0 and 2 are not selected
    // Row CCC flips all three in item order: 0 on, 1 off, 2 on. That makes four notices with the
    // one before.
    driver::ClickAt(menu_->m_hWnd, 22 + 72, 22);  // item 2: toggle all
    EXPECT_EQ(menu_->Items().At(0).state, E | S);
    EXPECT_EQ(menu_->Items().At(1).state, E);
    EXPECT_EQ(menu_->Items().At(2).state, E | S);
    EXPECT_EQ(dialog_.notes, (std::vector<Posted>{Selected(kMenuId, 1), Selected(kMenuId, 0), Selected(kMenuId, 1, false),
                                                  Selected(kMenuId, 2)}));
}

TEST_F(MIcmControl, ClicksOutsideOrOnDisabledItemsDoNothing)
{
    AttachMenu(ICM_STYLE_SINGLE);
    menu_->EnableItem(5, kIcmClear);
    // The first point is in the outer margin, which ends at 7, and the second at x 40 is between
    // columns 0 and 1, which end at 37 and start at 43.
    driver::ClickAt(menu_->m_hWnd, 3, 3);
    driver::ClickAt(menu_->m_hWnd, 40, 20);
    Click(5);
    EXPECT_TRUE(dialog_.notes.empty());
    EXPECT_EQ(menu_->GetSelection(), -1);
}

TEST_F(MIcmControl, DoubleClickReportsTheSelection)
{
    AttachMenu(ICM_STYLE_SINGLE);
    ASSERT_TRUE(driver::DoubleClickAt(menu_->m_hWnd, Centre(6).x, Centre(6).y));
    // Calling front or back on an empty vector is undefined, so the test stops here if nothing was
    // posted.
    ASSERT_FALSE(dialog_.notes.empty());
    EXPECT_EQ(dialog_.notes.back(), (Posted{ICM_NOTIFY_DBLCLK, kMenuId, 6}));
    // The first press of the double click already selects the item, so the selection arrives
    // before the double-click notice.
    EXPECT_EQ(dialog_.notes.front(), Selected(kMenuId, 6));
}

TEST_F(MIcmControl, DoubleClickOfAToggleMenuIsNotReported)
{
    AttachMenu(ICM_STYLE_TOGGLE);
    driver::DoubleClickAt(menu_->m_hWnd, Centre(6).x, Centre(6).y);
    // The presses of a double click may still toggle the item and post that, so the kind of each
    // notice is checked and not their number.
    for (const Posted& note : dialog_.notes) EXPECT_EQ(note.message, ICM_NOTIFY_SELECT);
}

TEST_F(MIcmControl, ArrowKeysMoveTheSelection)
{
    AttachMenu(ICM_STYLE_SINGLE);
    ASSERT_TRUE(driver::Focus(menu_->m_hWnd));
    // Setting the start item from code posts nothing. The list at the end holds the key moves
    // alone.
    menu_->SelectItem(4, kIcmSet);
    ASSERT_TRUE(Key(VK_RIGHT));   // 4 wraps to 0
    EXPECT_EQ(menu_->GetSelection(), 0);
    // The old selection is cleared before the next start item is set, so that one item is selected
    // when the key arrives.
    menu_->SelectItem(0, kIcmClear);
    menu_->SelectItem(12, kIcmSet);
    ASSERT_TRUE(Key(VK_DOWN));    // 12 to 2
    menu_->SelectItem(2, kIcmClear);
    menu_->SelectItem(1, kIcmSet);
    // Up and down wrap within a column: items 1, 6 and 11 form column 1, so up from the top row
    // lands on 11.
    ASSERT_TRUE(Key(VK_UP));      // 1 to 11
    // A repeat count of 3 moves three steps in one message and posts a single notice for where it
    // ends, so 10 and 14 don't appear in the list.
    ASSERT_TRUE(Key(VK_LEFT, 3)); // 11 to 10, 14, 13
    EXPECT_EQ(menu_->GetSelection(), 13);
    EXPECT_EQ(menu_->Items().Focus(), 13);
    EXPECT_EQ(dialog_.notes, (std::vector<Posted>{Selected(kMenuId, 0), Selected(kMenuId, 2), Selected(kMenuId, 11),
                                                  Selected(kMenuId, 13)}));
}

TEST_F(MIcmControl, ArrowKeysOfOtherStylesDoNothing)
{
    AttachMenu(ICM_STYLE_TOGGLE);
    driver::Focus(menu_->m_hWnd);
    // The same key would move the selection in a single-choice menu; here it must neither select
    // nor post.
    Key(VK_RIGHT);
    EXPECT_TRUE(dialog_.notes.empty());
    EXPECT_EQ(menu_->GetSelection(), -1);
}

TEST_F(MIcmControl, ArrowKeysWithNoEnabledItemEnd)
{
    AttachMenu(ICM_STYLE_SINGLE);
    // Item 3 is selected while it is still enabled, which also makes it the focus item that the
    // last check expects.
    menu_->SendMessage(ICM_SELECTITEM, 3, 1);
    for (int i = 0; i < 15; ++i) menu_->EnableItem(static_cast<SHORT>(i), kIcmClear);
    driver::Focus(menu_->m_hWnd);
    // The search for the next enabled item wraps around, so with none left it has to stop by
    // itself. A search without an end would hang the test here.
    for (UINT key : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) Key(key);
    EXPECT_TRUE(dialog_.notes.empty());
    EXPECT_EQ(menu_->Items().Focus(), 3);
}

TEST_F(MIcmControl, AsksTheDialogForTheArrowKeys)
{
    AttachMenu(ICM_STYLE_SINGLE);
    // Without this flag the dialog manager takes the arrow keys to move between controls, and the
    // menu wouldn't see them.
    EXPECT_NE(menu_->SendMessage(WM_GETDLGCODE) & DLGC_WANTARROWS, 0);
}

// One message sent to a three-item menu. The result of a select or enable message is the item's
// new state, or 0 if there is no such item.
struct StateMessageCase {
    UINT message;
    WPARAM item;
    LPARAM how;
    LRESULT result;
    DWORD state;  // of item 1 afterwards; it starts enabled and selected
};

class StateMessage : public moduleui::testing::MIcmDialog, public ::testing::WithParamInterface<StateMessageCase> {};

TEST_P(StateMessage, ChangesTheItemAndAnswersItsState)
{
    const StateMessageCase& c = GetParam();
    MIcm menu;
    ASSERT_TRUE(menu.Attach(kMenuId, &dialog_, ICM_STYLE_SINGLE, 3, 3, 30, 30, 6));
    // Brings item 1 to the starting state the cases assume; the other two items stay unselected.
    menu.SelectItem(1, kIcmSet);
    EXPECT_EQ(menu.SendMessage(c.message, c.item, c.how), c.result);
    EXPECT_EQ(menu.Items().At(1).state, c.state);
    EXPECT_TRUE(dialog_.notes.empty());  // the parent is not told of its own changes
}

// For select and enable, 0 and 0xFFFF both clear, while the other values used, 1 and 5, set. Item
// 0x10001 is refused although its low word is 1, so the number is not cut to 16 bits. In the last
// case item 1 stays selected although its bit in 0b001 is clear.
INSTANTIATE_TEST_SUITE_P(Cases, StateMessage, ::testing::Values(
    StateMessageCase{ICM_SELECTITEM, 1, 0, E, E},
    StateMessageCase{ICM_SELECTITEM, 1, 0xFFFF, E, E},
    StateMessageCase{ICM_SELECTITEM, 1, 5, E | S, E | S},
    StateMessageCase{ICM_ENABLEITEM, 1, 0, S, S},
    StateMessageCase{ICM_ENABLEITEM, 1, 0xFFFF, S, S},
    StateMessageCase{ICM_ENABLEITEM, 1, 1, E | S, E | S},
    StateMessageCase{ICM_SELECTITEM, 3, 0, 0, E | S},     // no item 3
    StateMessageCase{ICM_ENABLEITEM, 0x10001, 0, 0, E | S},
    StateMessageCase{ICM_SETITEMS, 1, 0b110, 1, E | S},
    StateMessageCase{ICM_SETITEMS, 2, 0b001, 1, E | S}));

TEST_F(MIcmControl, PostedUnselectShowsTheNormalPicture)
{
    ASSERT_TRUE(menu_->Attach(kMenuId, &dialog_, ICM_STYLE_TOGGLE, 1, 1, 16, 16, 0));
    menu_->SetBitmaps({Load(11187), Load(11186)});
    menu_->SelectItem(0, kIcmSet);
    // PostMessage just queues the request, so the state is read after the pump, which also lets
    // the repaint happen.
    ASSERT_TRUE(::PostMessage(menu_->m_hWnd, ICM_SELECTITEM, 0, 0));
    platform::ui::PumpMessages();
    EXPECT_EQ(menu_->Items().At(0).state, E);
    // LastPainting means something only after a painting, so this is checked first.
    ASSERT_GE(menu_->PaintCount(), 1);
    const auto& painting = menu_->LastPainting();
    const auto picture = std::find_if(painting.begin(), painting.end(),
                                      [](const MIcmPaintOp& op) { return op.kind == MIcmPaintKind::kBitmap; });
    // Must come before the dereference below, since find_if answers end() when no picture was
    // drawn.
    ASSERT_NE(picture, painting.end());
    EXPECT_EQ(picture->bitmapId, 11187);
}

TEST_F(MIcmControl, HiddenItemsIgnoreStateMessages)
{
    AttachMenu(ICM_STYLE_SINGLE);
    // Hiding leaves the hidden bit as the whole state, and the select and enable messages answer 0
    // as for an item that doesn't exist.
    menu_->SetItemHidden(2, TRUE);
    EXPECT_EQ(menu_->SendMessage(ICM_SELECTITEM, 2, 1), 0);
    EXPECT_EQ(menu_->SendMessage(ICM_ENABLEITEM, 2, 0xFFFF), 0);
    // Bit 2 names the hidden item. The message itself still answers 1, but it changes neither that
    // item nor the focus item.
    EXPECT_EQ(menu_->SendMessage(ICM_SETITEMS, 2, 0b100), 1);
    EXPECT_EQ(menu_->Items().At(2).state, ICM_ITEM_HIDDEN);
    EXPECT_EQ(menu_->Items().Focus(), 0);
}

TEST_F(MIcmControl, SetItemsMakesTheLastItemTheFocusItem)
{
    AttachMenu(ICM_STYLE_SINGLE);
    // Bit i stands for item i, so 0b1010 selects items 1 and 3. GetSelection answers the first of
    // them, while the focus item is the last.
    EXPECT_EQ(menu_->SendMessage(ICM_SETITEMS, 2, 0b1010), 1);
    EXPECT_EQ(menu_->GetSelection(), 1);
    EXPECT_EQ(menu_->Items().Focus(), 3);
}

}  // namespace

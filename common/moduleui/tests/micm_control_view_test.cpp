// What the icon menu shows: painting, repaint requests, status texts, tool tips and named
// pictures.
#include <algorithm>
#include <string>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm.h"
#include "common/moduleui/tests/micm_test_dialog.h"
#include "platform/ui/cframewnd.h"
#include "platform/ui/cwinapp.h"
#include "platform/ui/test_driver.h"

namespace {

using namespace moduleui;
using moduleui::testing::kMenuId;
namespace driver = platform::ui::driver;

// Adds helpers that force a painting and then read back the recorded drawing operations, so the
// tests compare pictures and frames without looking at pixels.
class MIcmView : public moduleui::testing::MIcmDialog {
protected:
    void AttachRow(WORD style = ICM_STYLE_SINGLE)
    {
        // Three items in a row: (7, 7, 37, 37), (43, 7, 73, 37), (79, 7, 109, 37).
        ASSERT_TRUE(menu_->Attach(kMenuId, &dialog_, style, 3, 3, 30, 30, 6));
        // Two pictures an item, normal then selected: item 0 has 11187 and 11186. They are set
        // after Attach, because attaching drops the pictures set before.
        menu_->SetBitmaps({Load(11187), Load(11186), Load(19071), Load(19072), Load(19033), Load(19034)});
    }
    void Paint()
    {
        // Invalidate just marks the area; UpdateWindow then paints at once, so LastPainting is
        // current when this helper returns.
        menu_->Invalidate(TRUE);
        menu_->UpdateWindow();
    }
    // The pictures of the last painting: (resource id, rectangle).
    std::vector<std::pair<int, RECT>> Pictures() const
    {
        // Kept in drawing order, so position i is item i as long as no item before it is hidden.
        std::vector<std::pair<int, RECT>> pictures;
        for (const MIcmPaintOp& op : menu_->LastPainting()) {
            if (op.kind == MIcmPaintKind::kBitmap) pictures.emplace_back(op.bitmapId, op.rect);
        }
        return pictures;
    }
    // Counts operations of one kind in the last painting, whichever item they belong to.
    std::size_t Count(MIcmPaintKind kind) const
    {
        const auto& ops = menu_->LastPainting();
        return static_cast<std::size_t>(std::count_if(ops.begin(), ops.end(), [kind](const MIcmPaintOp& op) { return op.kind == kind; }));
    }

    void TearDown() override
    {
        menu_.reset();  // its pictures go before the fixture counts them
        moduleui::testing::MIcmDialog::TearDown();
    }

    std::unique_ptr<MIcm> menu_ = std::make_unique<MIcm>();
};

TEST_F(MIcmView, PaintingDrawsEachItemsPictureInItsRectangle)
{
    AttachRow();
    // Item 1 now uses the second picture of its pair, 19072, while items 0 and 2 keep their first.
    menu_->SelectItem(1, kIcmSet);
    Paint();
    EXPECT_EQ(Pictures(), (std::vector<std::pair<int, RECT>>{
                              {11187, RECT{7, 7, 37, 37}}, {19072, RECT{43, 7, 73, 37}}, {19033, RECT{79, 7, 109, 37}}}));
    EXPECT_EQ(Count(MIcmPaintKind::kFrame), 1u + 3u);  // the focus frame and one frame an item
}

TEST_F(MIcmView, FrameOffDrawsPicturesOnly)
{
    // Set before the menu is attached, so this also checks that Attach keeps the setting. The one
    // frame left is the focus frame.
    menu_->SetValue(0);
    AttachRow();
    Paint();
    EXPECT_EQ(Count(MIcmPaintKind::kFrame), 1u);
    EXPECT_EQ(Count(MIcmPaintKind::kPolyline), 0u);
    EXPECT_EQ(Pictures().size(), 3u);
}

TEST_F(MIcmView, NullPairHidesAndNewPicturesShowTheItemGreyed)
{
    AttachRow();
    // The empty pair is the third and fourth entry, which belong to item 1.
    menu_->SetBitmaps({Load(11187), Load(11186), HBITMAP{}, HBITMAP{}, Load(19033), Load(19034)});
    Paint();
    EXPECT_EQ(Pictures().size(), 2u);  // item 1 is not drawn
    // This point is inside item 1's rectangle, which still spans x 43 to 73, so it is the hidden
    // state that stops the click.
    driver::ClickAt(menu_->m_hWnd, 50, 20);
    EXPECT_TRUE(dialog_.notes.empty());  // nor clickable

    // New pictures take away the hidden state but don't enable the item; that needs the EnableItem
    // call further down.
    menu_->SetItemBitmaps(Load(19071), Load(19072), 1);
    Paint();
    EXPECT_EQ(Pictures().at(1), (std::pair<int, RECT>{19071, RECT{43, 7, 73, 37}}));
    EXPECT_EQ(Count(MIcmPaintKind::kDots), 1u);  // state 0: greyed until enabled
    menu_->EnableItem(1, kIcmSet);
    Paint();
    EXPECT_EQ(Count(MIcmPaintKind::kDots), 0u);
}

TEST_F(MIcmView, ClickRepaintsTheChangedItemsWithTwoPixelsAround)
{
    AttachRow();
    menu_->SelectItem(0, kIcmSet);
    driver::Focus(menu_->m_hWnd);  // taking the focus repaints the whole control
    // Cleared after the focus change, so that the requests of the click alone are left.
    platform::ui::ClearUiRecords();
    driver::ClickAt(menu_->m_hWnd, 90, 20);
    std::vector<RECT> areas;
    for (const auto& request : platform::ui::PaintRequests()) {
        // Other windows of the dialog may ask for a repaint too, so the requests are filtered by
        // window.
        if (request.window == menu_->m_hWnd) {
            areas.push_back(request.rect);
            EXPECT_TRUE(request.erase);
        }
    }
    // The item losing the selection comes first. Item 0 at 7 to 37 grows to 5 to 39, and item 2 at
    // 79 to 109 grows to 77 to 111.
    EXPECT_EQ(areas, (std::vector<RECT>{{5, 5, 39, 39}, {77, 5, 111, 39}}));
}

TEST_F(MIcmView, FocusDrawsTheBlackFrame)
{
    AttachRow();
    driver::Focus(menu_->m_hWnd);
    EXPECT_TRUE(menu_->HasFocusFlag());
    Paint();
    // Guards the index 1 below, which would be out of range in a shorter painting.
    ASSERT_GE(menu_->LastPainting().size(), 2u);
    EXPECT_EQ(menu_->LastPainting()[1].color, RGB(0, 0, 0));
    // Giving the focus to another control must clear the flag again.
    driver::Focus(::GetDlgItem(dialog_.m_hWnd, moduleui::testing::kButtonId));
    EXPECT_FALSE(menu_->HasFocusFlag());
}

// Adds a main frame window, which the menu needs to show a status text. The cases without one use
// the base class directly.
class MIcmStatus : public MIcmView {
protected:
    void SetUp() override
    {
        MIcmView::SetUp();
        ASSERT_TRUE(frame_.Create("Host"));
        // The application holds a plain pointer to a member of this fixture, so TearDown has to
        // clear it before the frame goes.
        AfxGetApp()->m_pMainWnd = &frame_;
        // Drops what creating the frame recorded, so that StatusTexts holds what the test itself
        // causes.
        platform::ui::ClearUiRecords();
    }
    void TearDown() override
    {
        // The pointer is cleared before the window is destroyed, so nothing can reach the frame
        // through the application afterwards.
        AfxGetApp()->m_pMainWnd = nullptr;
        frame_.DestroyWindow();
        MIcmView::TearDown();
    }

    CFrameWnd frame_;
};

TEST_F(MIcmStatus, PickedItemShowsItsStatusText)
{
    AttachRow();
    const std::vector<CString> texts{"Pinned", "Fixed", ""};
    menu_->SetStatusTexts(texts);
    driver::ClickAt(menu_->m_hWnd, 50, 20);
    driver::ClickAt(menu_->m_hWnd, 90, 20);
    const std::vector<std::string> shown = platform::ui::StatusTexts();
    ASSERT_GE(shown.size(), 2u);
    // Counted from the end, because taking the focus may have shown a text before the first click.
    // Item 2's empty text is shown as well and replaces "Fixed".
    EXPECT_EQ(shown[shown.size() - 2], "Fixed");
    EXPECT_EQ(shown.back(), "");
}

TEST_F(MIcmStatus, FocusShowsTheFocusItemOfASingleChoiceMenu)
{
    AttachRow();
    menu_->SetStatusTexts(std::vector<CString>{"Pinned", "Fixed", "Free"});
    // Selecting from code also makes item 2 the focus item, whose text appears when the menu takes
    // the focus.
    menu_->SelectItem(2, kIcmSet);
    driver::Focus(menu_->m_hWnd);
    ASSERT_FALSE(platform::ui::StatusTexts().empty());
    EXPECT_EQ(platform::ui::StatusTexts().back(), "Free");
    driver::Focus(::GetDlgItem(dialog_.m_hWnd, moduleui::testing::kButtonId));
    // Leaving the menu shows an empty text, so "Free" doesn't stay behind.
    EXPECT_EQ(platform::ui::StatusTexts().back(), "");
}

TEST_F(MIcmStatus, FocusOfAToggleMenuShowsNoText)
{
    AttachRow(ICM_STYLE_TOGGLE);
    menu_->SetStatusTexts(std::vector<CString>{"Pinned", "Fixed", "Free"});
    driver::Focus(menu_->m_hWnd);
    ASSERT_FALSE(platform::ui::StatusTexts().empty());
    // Taking the focus does write to the status line, but with an empty text, as several items may
    // be chosen in this style.
    EXPECT_EQ(platform::ui::StatusTexts().back(), "");
    driver::ClickAt(menu_->m_hWnd, 50, 20);  // selected by the click
    EXPECT_EQ(platform::ui::StatusTexts().back(), "Fixed");
    driver::ClickAt(menu_->m_hWnd, 50, 20);  // unselected: the text stays
    EXPECT_EQ(platform::ui::StatusTexts().back(), "Fixed");
}

TEST_F(MIcmView, WithoutMainFrameNoStatusText)
{
    AttachRow();
    menu_->SetStatusTexts(std::vector<CString>{"Pinned", "Fixed", "Free"});
    // The click still selects item 1; with no main window set, its text has nowhere to go and is
    // dropped.
    driver::ClickAt(menu_->m_hWnd, 50, 20);
    EXPECT_TRUE(platform::ui::StatusTexts().empty());
}

TEST_F(MIcmView, ToolHitTestFindsItemsWithATip)
{
    AttachRow();
    menu_->SetItemToolTip(1, "Fixed at both ends");
    MIcmToolInfo info;
    // The answer is the item's index, or -1 where there is no item or no tip. The record holds a
    // one-pixel rectangle and asks for the text later by callback.
    EXPECT_EQ(menu_->OnToolHitTest(POINT{50, 20}, &info), 1);
    EXPECT_EQ(info.window, menu_->m_hWnd);
    EXPECT_EQ(info.id, MIcm::kToolId);
    EXPECT_EQ(info.rect, (RECT{0, 0, 1, 1}));
    EXPECT_EQ(info.flags, MIcm::kToolHitFlags);
    EXPECT_TRUE(info.textByCallback);
    EXPECT_EQ(menu_->OnToolHitTest(POINT{20, 20}, &info), -1);  // item 0 has no tip
    EXPECT_EQ(menu_->OnToolHitTest(POINT{40, 20}, &info), -1);  // between items
    EXPECT_EQ(menu_->GetItemToolTip(0), nullptr);
    EXPECT_STREQ(menu_->GetItemToolTip(1), "Fixed at both ends");
}

TEST_F(MIcmView, ToolTipFollowsTheMouse)
{
    AttachRow();
    menu_->SetItemToolTip(2, "Free end");
    // The tip window is made on the first mouse move and not by SetItemToolTip.
    EXPECT_FALSE(menu_->ToolTipCreated());
    ASSERT_TRUE(driver::MoveMouse(menu_->m_hWnd, 90, 21));
    EXPECT_TRUE(menu_->ToolTipCreated());
    EXPECT_TRUE(menu_->ToolTipActive());
    // The tool's rectangle is the single pixel under the mouse, not the item's rectangle.
    EXPECT_EQ(menu_->ToolTipRect(), (RECT{90, 21, 91, 22}));
    EXPECT_EQ(menu_->ToolTipRequestText(MIcm::kToolId), "Free end");
    EXPECT_FALSE(menu_->ToolTipRequestText(2).has_value());  // not our tool
    driver::MoveMouse(menu_->m_hWnd, 3, 3);
    // Off the items the menu still answers for its own tool, with an empty text. An unknown tool
    // id gets no answer at all.
    EXPECT_EQ(menu_->ToolTipRequestText(MIcm::kToolId), "");
}

TEST_F(MIcmView, ToolTipTextIsCutToTheRequestBuffer)
{
    AttachRow();
    menu_->SetItemToolTip(0, std::string(100, 'x').c_str());
    driver::MoveMouse(menu_->m_hWnd, 20, 20);
    // The buffer holds 80 bytes, so 79 are left for text beside the closing zero.
    EXPECT_EQ(menu_->ToolTipRequestText(MIcm::kToolId), std::string(79, 'x'));
    // The first accented letter takes bytes 79 and 80, and a cut after 79 would split it. The
    // whole letter is dropped, leaving 78.
    const std::string accents = std::string(78, 'a') + "\xC3\xA9\xC3\xA9";  // a two-byte letter at 79
    menu_->SetItemToolTip(0, accents.c_str());
    // The mouse hasn't moved since the new text was set, so the text is looked up at each request
    // and not kept from the last move.
    EXPECT_EQ(menu_->ToolTipRequestText(MIcm::kToolId), std::string(78, 'a'));
}

TEST_F(MIcmView, NamedPicturesMissingFromTheModuleHideTheItems)
{
    AttachRow();
    // AttachRow has given the three items pictures. A failed load by name replaces them with
    // nothing, which hides the items instead of keeping the old pictures.
    menu_->LoadNamedBitmaps("moduleui_tests", "PIC");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu_->Items().At(i).state, ICM_ITEM_HIDDEN) << i;
    // Loading a single item by name follows the same rule.
    menu_->LoadNamedItemBitmaps(1, 7);
    EXPECT_EQ(menu_->Items().At(1).state, ICM_ITEM_HIDDEN);
}

}  // namespace

// One-picture buttons made from a bitmap of the module's own file.
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/picture_button.h"
#include "common/moduleui/tests/micm_test_dialog.h"
#include "platform/ui/test_driver.h"

namespace {

using namespace moduleui;
using moduleui::testing::kButtonId;
using moduleui::testing::Posted;
using moduleui::testing::Selected;

using MIcmPictureButton = moduleui::testing::MIcmDialog;

// The button is an icon menu with one item, no margin and the toggle style. The bitmap's 30 x 20
// becomes the client size, and the item itself is shifted by 1 to (1, 1, 31, 21).
TEST_F(MIcmPictureButton, AttachesAnUnselectedPictureOfTheBitmapsSize)
{
    PictureButton button(&dialog_, kButtonId, 19053);  // 30 x 20
    MIcm* control = button.Control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->m_hWnd, ::GetDlgItem(dialog_.m_hWnd, kButtonId));
    RECT client;
    control->GetClientRect(&client);
    EXPECT_EQ(client, (RECT{0, 0, 30, 20}));
    ASSERT_EQ(control->Items().Count(), 1);
    EXPECT_EQ(control->Items().At(0).state, ICM_ITEM_ENABLED);
    EXPECT_EQ(control->Items().At(0).rect, (RECT{1, 1, 31, 21}));
    EXPECT_EQ(control->Items().Style(), ICM_STYLE_TOGGLE);

    // Invalidate marks the whole control and UpdateWindow paints it at once, so LastPainting holds
    // a complete painting when the loop reads it.
    control->Invalidate(TRUE);
    control->UpdateWindow();
    std::vector<int> drawn;
    for (const MIcmPaintOp& op : control->LastPainting()) {
        EXPECT_NE(op.kind, MIcmPaintKind::kPolyline);  // no bevel
        if (op.kind == MIcmPaintKind::kBitmap) drawn.push_back(op.bitmapId);
    }
    EXPECT_EQ(drawn, std::vector<int>{19053});
}

// The second click on the same item takes the selection back, so the dialog gets a note with the
// selected flag and then one without it.
TEST_F(MIcmPictureButton, ClickTogglesAndTellsTheDialog)
{
    PictureButton button;
    CreatePictureButton(button, &dialog_, kButtonId, 19053);
    const HWND window = button.Control()->m_hWnd;
    platform::ui::driver::ClickAt(window, 10, 10);
    platform::ui::driver::ClickAt(window, 10, 10);
    EXPECT_EQ(dialog_.notes, (std::vector<Posted>{Selected(kButtonId, 0), Selected(kButtonId, 0, false)}));
}

// The control object exists even when the bitmap can't be loaded. Whether the button works shows
// in m_hWnd, not in the pointer from Control.
TEST_F(MIcmPictureButton, MissingBitmapLeavesTheControlUnattached)
{
    PictureButton button(&dialog_, kButtonId, 19054);  // not among the pictures
    ASSERT_NE(button.Control(), nullptr);
    EXPECT_FALSE(button.Control()->m_hWnd);
    EXPECT_EQ(button.Control()->Items().Count(), 0);
}

// The dialog has no control 4711, while the picture itself exists. The object count is taken while
// the button is still alive, so the bitmap must not wait for the button's destructor.
TEST_F(MIcmPictureButton, MissingControlKeepsNoPicture)
{
    const std::size_t before = platform::ui::GdiObjectCount();
    PictureButton button(&dialog_, 4711, 19053);
    EXPECT_FALSE(button.Control()->m_hWnd);
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
}

TEST_F(MIcmPictureButton, DestroyDeletesTheControlAndItsBitmap)
{
    const std::size_t before = platform::ui::GdiObjectCount();
    PictureButton button(&dialog_, kButtonId, 19053);
    EXPECT_EQ(platform::ui::GdiObjectCount(), before + 1);
    DestroyPictureButton(button);
    EXPECT_EQ(button.Control(), nullptr);
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
    // Attaching took over the placeholder's window and destroying the button removed it. A second
    // button with the same id therefore finds nothing to attach to, although picture 19071 exists.
    CreatePictureButton(button, &dialog_, kButtonId, 19071);  // the placeholder is gone with it
    EXPECT_FALSE(button.Control()->m_hWnd);
}

}  // namespace

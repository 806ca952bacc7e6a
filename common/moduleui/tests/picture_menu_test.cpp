// The picture menu of a kind on a placeholder control: every complete choice as one item of a
// single-choice menu in the kind's columns with margin 6 and no frame, and the exchange of the
// chosen item.
#include <memory>

#include <gtest/gtest.h>

#include "common/moduleui/picture_menu.h"
#include "common/moduleui/tests/micm_test_dialog.h"
#include "platform/ui/data_exchange.h"

namespace {

using namespace moduleui;
using moduleui::testing::kMenuId;

class PictureMenu : public moduleui::testing::MIcmDialog {
protected:
    // The menu and its bitmaps go before the fixture counts what is left.
    void TearDown() override
    {
        menu_.reset();
        MIcmDialog::TearDown();
    }

    void Exchange(bool save, bool initialised, SHORT& selection)
    {
        CDataExchange exchange(&dialog_, save ? TRUE : FALSE);
        DDX_PictureMenu(&exchange, *menu_, initialised, selection);
    }

    std::unique_ptr<MIcm> menu_ = std::make_unique<MIcm>();
};

// Kind 6: two choices of 16 x 16 in one column; 6 + 16 + 6 wide, 6 + 2 * (16 + 6) high.
TEST_F(PictureMenu, KindsChoicesInItsColumns)
{
    ASSERT_TRUE(AttachPictureMenu(*menu_, dialog_, kMenuId, 6));
    ASSERT_EQ(menu_->Items().Count(), 2);
    EXPECT_EQ(menu_->Items().Style(), ICM_STYLE_SINGLE);
    EXPECT_EQ(menu_->Items().Layout().columns, 1);
    EXPECT_EQ(menu_->Items().Layout().margin, 6);
    EXPECT_EQ(menu_->TotalSize(), (SIZE{28, 50}));
    EXPECT_EQ(menu_->Items().At(1).rect, (RECT{7, 29, 23, 45}));
    EXPECT_EQ(menu_->GetSelection(), -1);
    menu_->Invalidate(TRUE);
    menu_->UpdateWindow();
    for (const MIcmPaintOp& op : menu_->LastPainting()) EXPECT_NE(op.kind, MIcmPaintKind::kPolyline);  // no frame
}

// Kind 2 misses its second picture (19054): one choice, and the bitmaps loaded go to the menu.
TEST_F(PictureMenu, MissingPictureEndsTheMenu)
{
    ASSERT_TRUE(AttachPictureMenu(*menu_, dialog_, kMenuId, 2));
    EXPECT_EQ(menu_->Items().Count(), 1);
}

TEST_F(PictureMenu, MissingControlIsFalseAndKeepsNoPicture)
{
    const std::size_t before = platform::ui::GdiObjectCount();
    EXPECT_FALSE(AttachPictureMenu(*menu_, dialog_, 4711, 6));
    EXPECT_EQ(menu_->Items().Count(), 0);
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
}

TEST_F(PictureMenu, ExchangeOfTheChosenItem)
{
    ASSERT_TRUE(AttachPictureMenu(*menu_, dialog_, kMenuId, 6));
    SHORT selection = 1;
    Exchange(false, false, selection);  // not initialised: nothing
    EXPECT_EQ(menu_->GetSelection(), -1);
    Exchange(true, false, selection);
    EXPECT_EQ(selection, 1);

    Exchange(true, true, selection);  // nothing chosen
    EXPECT_EQ(selection, -1);
    selection = 1;
    Exchange(false, true, selection);
    EXPECT_EQ(menu_->GetSelection(), 1);
    selection = 0;
    Exchange(true, true, selection);
    EXPECT_EQ(selection, 1);
}

}  // namespace

// The one-choice pictures: the pair of a choice, the no-choice picture of kind 9 in its place for
// a choice of 1000 or more or one without complete pictures, and the control that shows it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/choice_picture.h"
#include "common/moduleui/tests/micm_test_dialog.h"
#include "platform/ui/test_driver.h"

namespace {

using namespace moduleui;
using moduleui::testing::DeleteAll;
using moduleui::testing::kButtonId;
using moduleui::testing::ResourceIds;

// Added to the test executable's pictures.
constexpr const char* kNoChoicePicture = "BITMAP 11178 \"none\" 24 24\n"
                                         "BITMAP 11179 \"none selected\" 24 24\n";

class ChoicePicture : public moduleui::testing::MIcmDialog {
protected:
    void SetUp() override
    {
        MIcmDialog::SetUp();
        const std::string script = std::string(moduleui::testing::kPictureScript) + kNoChoicePicture;
        // Both scripts go in as one text under self_, since a later registration for the same
        // module takes the place of the earlier one.
        ASSERT_TRUE(platform::resources::RegisterModuleResources(self_, script));
    }

    // The resource ids of the choice's pictures and their size; the bitmaps are deleted.
    std::vector<int> Loaded(int kind, int choice, SIZE& size)
    {
        const std::vector<HBITMAP> bitmaps = LoadChoicePicture(kind, choice, size);
        std::vector<int> ids = ResourceIds(bitmaps);
        // The ids have to be read first: a deleted handle no longer leads to its resource.
        DeleteAll(bitmaps);
        return ids;
    }

    // Repaints the whole control at once, so that LastPainting describes this painting, and gives
    // the bitmap ids in painting order. A polyline among the operations fails the test.
    std::vector<int> DrawnBitmaps(MIcm& control)
    {
        control.Invalidate(TRUE);
        control.UpdateWindow();
        std::vector<int> drawn;
        for (const MIcmPaintOp& op : control.LastPainting()) {
            EXPECT_NE(op.kind, MIcmPaintKind::kPolyline);  // no bevel
            if (op.kind == MIcmPaintKind::kBitmap) drawn.push_back(op.bitmapId);
        }
        return drawn;
    }
};

// One load and its expected outcome: ids holds the unselected picture before the selected one.
struct ChoiceCase {
    int kind;
    int choice;
    std::vector<int> ids;
    SIZE size;
};

class LoadChoice : public ChoicePicture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LoadChoice, PairOrTheNoChoicePicture)
{
    const ChoiceCase& c = GetParam();
    // No picture has a size of -1, so a match shows that the load wrote the size.
    SIZE size{-1, -1};
    EXPECT_EQ(Loaded(c.kind, c.choice, size), c.ids);
    EXPECT_EQ(size, c.size);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadChoice, ::testing::Values(
    ChoiceCase{6, 1, {19071, 19072}, SIZE{16, 16}},
    ChoiceCase{2, 1, {19033, 19034}, SIZE{40, 50}},
    ChoiceCase{6, 999, {11178, 11179}, SIZE{24, 24}},    // past the kind's list
    ChoiceCase{6, 1000, {11178, 11179}, SIZE{24, 24}},   // nothing chosen
    ChoiceCase{6, -1, {11178, 11179}, SIZE{24, 24}},
    ChoiceCase{2, 0, {11178, 11179}, SIZE{24, 24}},      // 19054 is missing
    ChoiceCase{1, 0, {11178, 11179}, SIZE{24, 24}},      // a kind without list
    ChoiceCase{6, 16384, {11178, 11179}, SIZE{24, 24}}));  // no list position holds it

TEST_F(ChoicePicture, NothingWhenEvenTheNoChoicePictureIsMissing)
{
    // Registers the pictures again without the no-choice pair that SetUp added, so the fallback
    // has nothing to load either.
    ASSERT_TRUE(platform::resources::RegisterModuleResources(self_, moduleui::testing::kPictureScript));
    SIZE size;
    EXPECT_TRUE(Loaded(6, 1000, size).empty());
}

TEST_F(ChoicePicture, AttachedControlIsOneUnframedToggleOfThePicturesSize)
{
    MIcm control;
    AttachChoicePicture(control, dialog_, kButtonId, 6, 1);
    ASSERT_EQ(control.m_hWnd, ::GetDlgItem(dialog_.m_hWnd, kButtonId));
    ASSERT_EQ(control.Items().Count(), 1);
    EXPECT_EQ(control.Items().Style(), ICM_STYLE_TOGGLE);
    // The 16 × 16 picture starts at 1,1, so right and bottom are 1 + 16 = 17.
    EXPECT_EQ(control.Items().At(0).rect, (RECT{1, 1, 17, 17}));
    // Only the first picture of the pair is drawn while the item is unselected.
    EXPECT_EQ(DrawnBitmaps(control), std::vector<int>{19071});
    control.DestroyWindow();
}

TEST_F(ChoicePicture, ShowingAnotherChoiceUnselectsIt)
{
    MIcm control;
    AttachChoicePicture(control, dialog_, kButtonId, 6, 0);
    // Selected beforehand, so that the plain enabled state below can only come from showing the
    // other choice.
    control.SelectItem(0, kIcmSet);
    ShowChoicePicture(control, 6, 1000);
    EXPECT_EQ(control.Items().At(0).state, ICM_ITEM_ENABLED);
    EXPECT_EQ(DrawnBitmaps(control), std::vector<int>{11178});
    control.DestroyWindow();
}

TEST_F(ChoicePicture, DialogWithoutTheControlAttachesNothing)
{
    // An equal count afterwards shows that the call leaves no bitmap behind when there is no
    // control to take it.
    const std::size_t before = platform::ui::GdiObjectCount();
    MIcm control;
    AttachChoicePicture(control, dialog_, 4711, 6, 0);
    EXPECT_FALSE(control.m_hWnd);
    EXPECT_EQ(control.Items().Count(), 0);
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
}

}  // namespace

// The four pictures of the ultimate results dialog: buckling about y and z, lateral buckling
// and load type, from the module's 30 × 30 bitmaps.
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/results_dialog_fixture.h"

namespace {

using platform::ui::driver::DialogDriver;
using steeljp_test::ResultsDialogTest;

constexpr int kResBuckY = 1005;
constexpr int kResLatBuck = 1006;
constexpr int kResBuckZ = 1007;
constexpr int kResLoadType = 1294;

using Ids = std::vector<int>;

class ResultsDialogPictures : public ResultsDialogTest {
protected:
    HWND Item(HWND window, int id) { return GetDlgItem(window, id); }

    // Shown unselected once the dialog's queued messages are through.
    void ExpectUnselected(HWND window, int id)
    {
        const moduleui::MIcm* control = PictureOf(window, id);
        ASSERT_NE(control, nullptr) << id;
        ASSERT_EQ(control->Items().Count(), 1) << id;
        EXPECT_FALSE(control->Items().At(0).IsSelected()) << id;
        EXPECT_FALSE(control->Items().At(0).IsHidden()) << id;
    }
};

// Buckling type 7 about both axes, lateral buckling checked (kind 2, choice 0), load type 1.
TEST_F(ResultsDialogPictures, BeamColumn)
{
    CheckBeamColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver dialog(window);
    EXPECT_EQ(PictureIds(window, kResBuckY), (Ids{19023, 19024}));
    EXPECT_EQ(PictureIds(window, kResBuckZ), (Ids{19023, 19024}));
    EXPECT_EQ(PictureIds(window, kResLatBuck), (Ids{19053, 19054}));
    EXPECT_EQ(PictureIds(window, kResLoadType), (Ids{19071, 19072}));
    for (int id : {kResBuckY, kResBuckZ, kResLatBuck, kResLoadType}) ExpectUnselected(window, id);
    EXPECT_FALSE(dialog.Enabled(kResBuckY));
    EXPECT_FALSE(dialog.Enabled(kResBuckZ));
    EXPECT_TRUE(dialog.Enabled(kResLatBuck));
    EXPECT_FALSE(dialog.Enabled(kResLoadType));
    EXPECT_TRUE(dialog.Visible(kResLoadType));
}

// The y picture, the lateral-buckling picture and the load type get one pixel more than the
// bitmaps; the z picture keeps their size.
TEST_F(ResultsDialogPictures, PictureSizes)
{
    CheckBeamColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(ClientSize(Item(window, kResBuckY)), (SIZE{31, 31}));
    EXPECT_EQ(ClientSize(Item(window, kResLatBuck)), (SIZE{31, 31}));
    EXPECT_EQ(ClientSize(Item(window, kResLoadType)), (SIZE{31, 31}));
    EXPECT_EQ(ClientSize(Item(window, kResBuckZ)), (SIZE{30, 30}));
}

// Without compression no axis buckles (type 12) and lateral buckling is not checked.
TEST_F(ResultsDialogPictures, TensionMember)
{
    CheckTension();
    const HWND window = Open();
    ASSERT_TRUE(window);
    const DialogDriver dialog(window);
    EXPECT_EQ(PictureIds(window, kResBuckY), (Ids{19033, 19034}));
    EXPECT_EQ(PictureIds(window, kResBuckZ), (Ids{19033, 19034}));
    EXPECT_EQ(PictureIds(window, kResLatBuck), (Ids{19033, 19034}));
    EXPECT_FALSE(dialog.Visible(kResLoadType));
    EXPECT_EQ(PictureOf(window, kResLoadType), nullptr);
}

TEST_F(ResultsDialogPictures, NoChoiceShowsTheNoChoicePicture)
{
    CheckBeamColumn();
    results_->Lines().GetMembDef().buckTypeY = 1000;
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(PictureIds(window, kResBuckY), (Ids{11178, 11179}));
    EXPECT_FALSE(DialogDriver(window).Enabled(kResBuckY));
}

// Choice 15 is past the 15 buckling cases: the y picture is left out, the rest shows.
TEST_F(ResultsDialogPictures, ChoiceOutsideItsKindIsLeftOut)
{
    CheckBeamColumn();
    results_->Lines().GetMembDef().buckTypeY = 15;
    results_->Lines().GetMembDef().loadType = -1;
    const std::size_t objects = platform::ui::GdiObjectCount();
    const HWND window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(PictureOf(window, kResBuckY), nullptr);
    EXPECT_TRUE(DialogDriver(window).Enabled(kResBuckY));
    EXPECT_EQ(PictureOf(window, kResLoadType), nullptr);
    EXPECT_TRUE(DialogDriver(window).Enabled(kResLoadType));
    EXPECT_EQ(PictureIds(window, kResBuckZ), (Ids{19023, 19024}));
    EXPECT_EQ(platform::ui::GdiObjectCount(), objects + 4);  // the z and lateral-buckling pairs
    DestroyWindow(window);
    EXPECT_EQ(platform::ui::GdiObjectCount(), objects);
}

// A click only changes the look of the lateral-buckling picture.
TEST_F(ResultsDialogPictures, LateralBucklingPictureTakesClicks)
{
    CheckBeamColumn();
    const HWND window = Open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(platform::ui::driver::ClickAt(Item(window, kResLatBuck), 10, 10));
    platform::ui::PumpMessages();
    EXPECT_TRUE(PictureOf(window, kResLatBuck)->Items().At(0).IsSelected());
    EXPECT_FALSE(platform::ui::driver::ClickAt(Item(window, kResBuckY), 10, 10));  // disabled
    EXPECT_TRUE(IsWindow(window));
}

}  // namespace

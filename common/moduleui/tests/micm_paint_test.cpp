// What the icon menu draws where: background, focus frame, pictures, bevels and grey dots.
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm_paint.h"
#include "common/moduleui/tests/picture_test_module.h"
#include "platform/ui/window_api.h"

namespace {

using namespace moduleui;

constexpr COLORREF kBlack = RGB(0, 0, 0);
// The system colours are read at run time, so the expected values follow whatever colour scheme
// the tests run under.
const COLORREF kFace = GetSysColor(COLOR_BTNFACE);
const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);
const COLORREF kHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
const COLORREF kGrey = GetSysColor(COLOR_GRAYTEXT);

// Two items of 30 x 30 side by side with margin 6: (7, 7, 37, 37) and (43, 7, 73, 37).
constexpr MIcmLayout kTwoItems{2, 2, 30, 30, 6};
constexpr RECT kFirst{7, 7, 37, 37};

// The sizes belong to kTwoItems: 2 x 36 + 6 = 78 wide and 36 + 6 = 42 high. By default the control
// has no keyboard focus and draws its frames and bevels.
MIcmPaintInput Input(bool focus = false, bool frame = true)
{
    MIcmPaintInput input;
    input.total = kTwoItems.TotalSize();
    input.client = RECT{0, 0, 78, 42};
    input.hasFocus = focus;
    input.frame = frame;
    return input;
}

// The operations drawn for item 0 (after the background and the focus frame).
std::vector<MIcmPaintOp> FirstItemOps(const std::vector<MIcmPaintOp>& ops, std::size_t count)
{
    // The background fill and the focus frame come first, so item 0 begins at index 2. The
    // painting must hold at least count + 2 operations.
    return std::vector<MIcmPaintOp>(ops.begin() + 2, ops.begin() + 2 + static_cast<std::ptrdiff_t>(count));
}

// The points are compared in order, so a line drawn from its other end doesn't match.
void ExpectLine(const MIcmPaintOp& op, COLORREF color, const std::vector<POINT>& points)
{
    EXPECT_EQ(op.kind, MIcmPaintKind::kPolyline);
    EXPECT_EQ(op.color, color);
    EXPECT_EQ(op.points, points);
}

using MIcmPaint = moduleui::testing::PictureModule;

// The focus frame is an operation in both cases. Without the focus it takes the face colour of the
// background and so doesn't show, and the items begin at index 2 either way.
TEST_F(MIcmPaint, BackgroundAndFocusFrame)
{
    MIcmItems items;
    items.Rebuild(kTwoItems, ICM_STYLE_SINGLE, {});
    for (bool focus : {false, true}) {
        const std::vector<MIcmPaintOp> ops = PaintIcm(items, Input(focus));
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops[0].kind, MIcmPaintKind::kFill);
        EXPECT_EQ(ops[0].rect, (RECT{0, 0, 78, 42}));
        EXPECT_EQ(ops[0].color, kFace);
        EXPECT_EQ(ops[1].kind, MIcmPaintKind::kFrame);
        EXPECT_EQ(ops[1].rect, (RECT{0, 0, 80, 44}));  // right and bottom 2 pixels out
        EXPECT_EQ(ops[1].color, focus ? kBlack : kFace);
    }
}

TEST_F(MIcmPaint, RaisedPictureOfAnItemNotSelected)
{
    MIcmItems items;
    items.Rebuild(kTwoItems, ICM_STYLE_SINGLE, {});
    // The bitmaps come in pairs, the normal picture first and the selected one second. This array
    // holds the pair of item 0 only.
    items.SetBitmaps({LoadBitmap(self_, MAKEINTRESOURCE(11187)), LoadBitmap(self_, MAKEINTRESOURCE(11186))});
    const std::vector<MIcmPaintOp> ops = FirstItemOps(PaintIcm(items, Input()), 6);
    EXPECT_EQ(ops[0].kind, MIcmPaintKind::kBitmap);
    EXPECT_EQ(ops[0].bitmapId, 11187);
    EXPECT_EQ(ops[0].rect, kFirst);
    EXPECT_EQ(ops[1].kind, MIcmPaintKind::kFrame);
    EXPECT_EQ(ops[1].rect, kFirst);
    EXPECT_EQ(ops[1].color, kBlack);
    // The black frame lies on the item's outermost pixels, 7 and 36, and the bevel fills the two
    // rings inside it. The shadow runs along the bottom and right at 35 and then 34, the highlight
    // along the top and left at 8 and then 9.
    ExpectLine(ops[2], kShadow, {{9, 35}, {35, 35}, {35, 9}});
    ExpectLine(ops[3], kShadow, {{10, 34}, {34, 34}, {34, 10}});
    ExpectLine(ops[4], kHighlight, {{35, 8}, {8, 8}, {8, 35}});
    ExpectLine(ops[5], kHighlight, {{34, 9}, {9, 9}, {9, 34}});
}

TEST_F(MIcmPaint, PressedPictureOfASelectedItem)
{
    MIcmItems items;
    items.Rebuild(kTwoItems, ICM_STYLE_SINGLE, {});
    items.SetBitmaps({LoadBitmap(self_, MAKEINTRESOURCE(11187)), LoadBitmap(self_, MAKEINTRESOURCE(11186))});
    items.SelectItem(0, kIcmSet);
    const std::vector<MIcmPaintOp> ops = PaintIcm(items, Input());
    // Item 1 got no pictures from SetBitmaps and is hidden by that, so it adds nothing to the
    // count.
    ASSERT_EQ(ops.size(), 5u);  // background, focus frame, bitmap, frame, one shadow line
    EXPECT_EQ(ops[2].bitmapId, 11186);
    EXPECT_EQ(ops[3].kind, MIcmPaintKind::kFrame);
    // A pressed item has a single line, along the top and left where a raised one has its
    // highlight, but in the shadow colour. It runs down to 36, one further than the raised
    // highlight.
    ExpectLine(ops[4], kShadow, {{35, 8}, {8, 8}, {8, 36}});
}

TEST_F(MIcmPaint, DisabledItemIsDottedWithoutFrame)
{
    MIcmItems items;
    items.Rebuild(kTwoItems, ICM_STYLE_SINGLE, {});
    // The pair of null handles hides item 1, so what follows the first two operations belongs to
    // item 0.
    items.SetBitmaps({LoadBitmap(self_, MAKEINTRESOURCE(11187)), LoadBitmap(self_, MAKEINTRESOURCE(11186)),
                      HBITMAP{}, HBITMAP{}});
    items.EnableItem(0, kIcmClear);
    items.SelectItem(0, kIcmSet);  // selected but disabled: still the normal picture
    const std::vector<MIcmPaintOp> ops = PaintIcm(items, Input());
    // Background, focus frame, picture and dots: a disabled item gets neither the black frame nor
    // bevel lines.
    ASSERT_EQ(ops.size(), 4u);  // item 1 is hidden
    EXPECT_EQ(ops[2].kind, MIcmPaintKind::kBitmap);
    EXPECT_EQ(ops[2].bitmapId, 11187);
    EXPECT_EQ(ops[3].kind, MIcmPaintKind::kDots);
    EXPECT_EQ(ops[3].rect, kFirst);
    EXPECT_EQ(ops[3].color, kGrey);
}

// SetBitmaps isn't called here, so both items stay visible without a picture and each adds one
// bitmap operation with id 0. Items are hidden when SetBitmaps brings them no picture, not merely
// for lacking one. With frame off, the selected item 1 gets no pressed line either.
TEST_F(MIcmPaint, WithoutFrameOnlyThePictures)
{
    MIcmItems items;
    items.Rebuild(kTwoItems, ICM_STYLE_SINGLE, {});
    items.SelectItem(1, kIcmSet);
    const std::vector<MIcmPaintOp> ops = PaintIcm(items, Input(false, false));
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[2].kind, MIcmPaintKind::kBitmap);
    EXPECT_EQ(ops[2].bitmapId, 0);  // no picture given
    EXPECT_EQ(ops[3].rect, (RECT{43, 7, 73, 37}));
}

// The picture is copied at the item size from its top-left corner, whatever its own size.
TEST_F(MIcmPaint, PictureTakesTheItemSize)
{
    MIcmItems items;
    // With margin 0 the cell starts at (1, 1), and 16 x 12 gives (1, 1, 17, 13), although the
    // picture is larger both ways.
    items.Rebuild(MIcmLayout{1, 1, 16, 12, 0}, ICM_STYLE_TOGGLE, {});
    items.SetBitmaps({LoadBitmap(self_, MAKEINTRESOURCE(19053)), HBITMAP{}});  // 30 x 20
    const std::vector<MIcmPaintOp> ops = PaintIcm(items, Input(false, false));
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[2].bitmapId, 19053);
    EXPECT_EQ(ops[2].rect, (RECT{1, 1, 17, 13}));
}

// The pixels go down one pair of columns before the next. For x = 10 the rows give 11, 12, 11, and
// for x = 12 they give 13, 14, 13, so the list includes x = 14, the rectangle's right edge. A 30 x
// 30 item has 15 column pairs of 30 dots each, and a rectangle without width has none.
TEST(MIcmPaintGeometry, DotsFillEverySecondColumnShiftedOnOddRows)
{
    const std::vector<POINT> expected{{11, 20}, {12, 21}, {11, 22}, {13, 20}, {14, 21}, {13, 22}};
    EXPECT_EQ(DotPixels(RECT{10, 20, 14, 23}), expected);
    EXPECT_EQ(DotPixels(RECT{7, 7, 37, 37}).size(), 15u * 30u);
    EXPECT_TRUE(DotPixels(RECT{5, 5, 5, 9}).empty());
}

TEST(MIcmPaintGeometry, RepaintTakesTwoPixelsAround)
{
    // The rectangle is that of item 7 in a menu of 5 columns with margin 6; each side moves out by
    // 2, such as 79 to 77 and 109 to 111.
    EXPECT_EQ(IcmRepaintRect(RECT{79, 43, 109, 73}), (RECT{77, 41, 111, 75}));
}

}  // namespace

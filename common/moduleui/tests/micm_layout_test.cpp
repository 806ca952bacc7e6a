/*
 * Checks the arithmetic that places a grid of pictures: the size of the whole grid, the rectangle
 * of an item, and the item under a point. Neighbouring items lie one item size plus one margin
 * apart, and the first starts at margin + 1, which is where the expected numbers come from. Tables
 * of cases feed the parameterised tests, some asking the layout directly and others going through
 * MIcmItems::Rebuild. The latter show that the stored rectangles agree with the layout and that an
 * invalid layout yields a menu without items instead of an error.
 */
#include <gtest/gtest.h>

#include "common/moduleui/micm_items.h"
#include "common/moduleui/micm_layout.h"

namespace {

using moduleui::MIcmItems;
using moduleui::MIcmLayout;

// The buckling menu: 15 items in 5 columns of 30 x 30 with margin 6.
constexpr MIcmLayout kBucklingMenu{15, 5, 30, 30, 6};

// Fifteen items in 5 columns need 3 rows. The text control is one more margin larger each way: 186
// + 6 = 192 and 114 + 6 = 120.
TEST(MIcmLayout, BucklingMenuSize)
{
    EXPECT_EQ(kBucklingMenu.Rows(), 3);
    EXPECT_EQ(kBucklingMenu.TotalSize(), (SIZE{186, 114}));  // 5 x 36 + 6, 3 x 36 + 6
    EXPECT_EQ(kBucklingMenu.TextControlSize(), (SIZE{192, 120}));
}

struct CellCase {
    MIcmLayout layout;
    int item;
    RECT cell;
};

class ItemCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(ItemCell, LiesInItsRowAndColumn)
{
    EXPECT_EQ(GetParam().layout.ItemCell(GetParam().item), GetParam().cell);
}

// The left edge is margin + 1 + column x (width + margin), and the top edge works the same way
// with row and height. Item 7 of 5 columns is in row 1, column 2: 7 + 2 x 36 = 79 and 7 + 36 = 43.
// Right and bottom are the left and top plus the item size.
INSTANTIATE_TEST_SUITE_P(Cases, ItemCell, ::testing::Values(
    CellCase{kBucklingMenu, 0, {7, 7, 37, 37}},
    CellCase{kBucklingMenu, 4, {151, 7, 181, 37}},     // 7 + 4 x 36
    CellCase{kBucklingMenu, 7, {79, 43, 109, 73}},     // row 1, column 2
    CellCase{kBucklingMenu, 14, {151, 79, 181, 109}},  // row 2, column 4
    CellCase{MIcmLayout{1, 1, 30, 20, 0}, 0, {1, 1, 31, 21}},   // a one-picture button
    CellCase{MIcmLayout{7, 3, 16, 10, 2}, 6, {3, 27, 19, 37}})); // row 2 of a short last row

struct SizeCase {
    MIcmLayout layout;
    SIZE total;
};

class TotalSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TotalSize, CoversEveryRow)
{
    EXPECT_EQ(GetParam().layout.TotalSize(), GetParam().total);
}

// A short last row counts as a whole one, so 7 items in 3 columns take 3 rows. The width depends
// on the columns alone: with no items, 4 columns still give 4 x 36 + 6 = 150, while the height
// shrinks to the margin.
INSTANTIATE_TEST_SUITE_P(Cases, TotalSize, ::testing::Values(
    SizeCase{MIcmLayout{1, 1, 30, 30, 0}, {30, 30}},
    SizeCase{MIcmLayout{2, 2, 30, 30, 6}, {78, 42}},    // one row
    SizeCase{MIcmLayout{7, 1, 30, 30, 6}, {42, 258}},   // 7 x 36 + 6
    SizeCase{MIcmLayout{7, 3, 16, 10, 2}, {56, 38}},    // 3 x 18 + 2, 3 rows x 12 + 2
    SizeCase{MIcmLayout{0, 4, 30, 30, 6}, {150, 6}}));  // no rows

struct ValidityCase {
    MIcmLayout layout;
    bool valid;
};

class Validity : public ::testing::TestWithParam<ValidityCase> {};

// Rebuild takes an invalid layout without failing, so a caller learns of it only through IsValid
// or a count of 0.
TEST_P(Validity, InvalidLayoutHasNoItems)
{
    const ValidityCase& c = GetParam();
    EXPECT_EQ(c.layout.IsValid(), c.valid);
    MIcmItems items;
    items.Rebuild(c.layout, 0, {});
    EXPECT_EQ(items.Count(), c.valid ? c.layout.count : 0);
}

// The accepted cases reach from 0 to 1000 items, from 1 to 1000 columns and from 0 to 65535 for
// the sizes. The refused ones lie just outside: -1 and 1001 items, 0 and 1001 columns, a width of
// -1, a height of 65536.
INSTANTIATE_TEST_SUITE_P(Cases, Validity, ::testing::Values(
    ValidityCase{MIcmLayout{15, 5, 30, 30, 6}, true},
    ValidityCase{MIcmLayout{0, 1, 0, 0, 0}, true},
    ValidityCase{MIcmLayout{1000, 1000, 65535, 65535, 65535}, true},
    ValidityCase{MIcmLayout{3, 0, 30, 30, 6}, false},   // no columns
    ValidityCase{MIcmLayout{3, -2, 30, 30, 6}, false},
    ValidityCase{MIcmLayout{1001, 5, 30, 30, 6}, false},
    ValidityCase{MIcmLayout{-1, 5, 30, 30, 6}, false},
    ValidityCase{MIcmLayout{3, 1001, 30, 30, 6}, false},
    ValidityCase{MIcmLayout{3, 1, -1, 30, 6}, false},
    ValidityCase{MIcmLayout{3, 1, 30, 65536, 6}, false}));

// ValidOrEmpty clears only the count and leaves the columns at 0, so Rows has to answer 0 for zero
// columns instead of dividing by them. Both sides of the total then shrink to the margin of 6.
TEST(MIcmLayout, InvalidLayoutKeepsItsSizesWithoutItems)
{
    const MIcmLayout empty = moduleui::ValidOrEmpty(MIcmLayout{3, 0, 30, 20, 6});
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.columns, 0);
    EXPECT_EQ(empty.Rows(), 0);
    EXPECT_EQ(empty.TotalSize(), (SIZE{6, 6}));
}

TEST(MIcmLayout, ItemsStartEnabledInTheirCells)
{
    MIcmItems items;
    items.Rebuild(kBucklingMenu, moduleui::ICM_STYLE_SINGLE, {});
    ASSERT_EQ(items.Count(), 15);
    for (int i = 0; i < items.Count(); ++i) {
        EXPECT_EQ(items.At(i).rect, kBucklingMenu.ItemCell(i)) << i;
        EXPECT_EQ(items.At(i).state, moduleui::ICM_ITEM_ENABLED) << i;
        EXPECT_FALSE(items.At(i).normal) << i;
        EXPECT_TRUE(items.At(i).statusText.empty()) << i;
        EXPECT_TRUE(items.At(i).toolTip.empty()) << i;
    }
    // The focus starts on item 0 although no item is selected; focus and selection are kept apart.
    EXPECT_EQ(items.Focus(), 0);
}

struct HitCase {
    int x, y;
    int item;
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

// Right and bottom edges lie outside an item, as PtInRect has it.
TEST_P(HitTest, FindsTheItemUnderThePoint)
{
    MIcmItems items;
    items.Rebuild(kBucklingMenu, 0, {});
    EXPECT_EQ(items.HitTest(GetParam().x, GetParam().y), GetParam().item);
}

// Item 0 covers 7 to 36 in both directions, so 36 still hits and 37 misses. Item 7 has the
// rectangle (79, 43, 109, 73), which makes (108, 72) its last pixel. A point on no item gives -1,
// also when it is negative or far outside the grid.
INSTANTIATE_TEST_SUITE_P(Cases, HitTest, ::testing::Values(
    HitCase{7, 7, 0},
    HitCase{36, 36, 0},
    HitCase{37, 20, -1},    // in the margin
    HitCase{6, 20, -1},
    HitCase{43, 7, 1},
    HitCase{79, 43, 7},
    HitCase{108, 72, 7},
    HitCase{109, 72, -1},
    HitCase{108, 73, -1},
    HitCase{180, 108, 14},
    HitCase{0, 0, -1},
    HitCase{-5, 10, -1},
    HitCase{500, 500, -1}));

}  // namespace

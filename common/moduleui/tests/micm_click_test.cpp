// Clicks by style: what changes, what is posted and repainted, whose status text is shown.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm_click.h"
#include "common/moduleui/tests/micm_item_states.h"

namespace {

using namespace moduleui;

using micmtest::E;
using micmtest::S;
// In these cases a hidden item carries this bit alone, so a comparison also shows that a click
// added no other state to it.
constexpr std::uint32_t H = ICM_ITEM_HIDDEN;

// Four items in one row, 30 x 30 with margin 6: item i spans x 7 + 36 i to 37 + 36 i.
int CentreX(int item) { return 22 + 36 * item; }
// The row spans y 7 to 37, so 22 is its middle. For item 2, CentreX gives 22 + 72 = 94, halfway
// between 79 and 109.
constexpr int kCentreY = 22;

// Builds the items first and then overwrites their states, as the items don't exist before
// Rebuild. The states need at least four entries, because the index is not checked.
MIcmItems MakeRow(WORD style, const std::vector<std::uint32_t>& states, std::string_view matrix = {})
{
    MIcmItems items;
    // Four items in four columns make a single row.
    items.Rebuild(MIcmLayout{4, 4, 30, 30, 6}, style, matrix);
    for (int i = 0; i < 4; ++i) items.At(i).state = states[static_cast<std::size_t>(i)];
    return items;
}

// Copies the states out in item order, so that one comparison covers the clicked item and its
// neighbours.
std::vector<std::uint32_t> States(const MIcmItems& items)
{
    std::vector<std::uint32_t> states;
    for (int i = 0; i < items.Count(); ++i) states.push_back(items.At(i).state);
    return states;
}

// One click and its whole outcome. Notices are pairs of item and new selection, and both notices
// and repaints are compared in order. A statusItem of -1 means that the click picks no status
// text.
struct ClickCase {
    const char* name;
    WORD style;
    std::vector<std::uint32_t> before;
    const char* matrix;
    int item;  // clicked
    std::vector<std::uint32_t> after;
    std::vector<MIcmNotice> notices;
    std::vector<int> repaints;
    int statusItem;
};

class ClickStyle : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickStyle, FollowsTheStyle)
{
    const ClickCase& c = GetParam();
    MIcmItems items = MakeRow(c.style, c.before, c.matrix);
    // ClickAt changes the items in place and returns what the control still has to do, so both the
    // items and the effects are checked.
    const MIcmEffects effects = ClickAt(items, CentreX(c.item), kCentreY);
    EXPECT_EQ(States(items), c.after);
    EXPECT_EQ(effects.notices, c.notices);
    EXPECT_EQ(effects.repaints, c.repaints);
    EXPECT_EQ(effects.statusItem, c.statusItem);
}

constexpr WORD T = ICM_STYLE_TOGGLE;
constexpr WORD G = ICM_STYLE_SINGLE;
constexpr WORD M = ICM_STYLE_MATRIX;

// Matrix rows of four items: row i is what a click on item i does.
constexpr const char* kMatrix = "S-R-"   // item 0: select 0, unselect 2
                                 "CCCC"   // item 1: toggle all
                                 "RRRS"   // item 2: only item 3 chosen
                                 "....";  // item 3: nothing

// When styles are combined, toggle wins over single and single over matrix. A single choice
// repaints the item it unselects first, and reports the chosen item alone. A matrix row changes
// disabled items but skips hidden ones: in MatrixToggleAll, row CCCC turns item 2 from 0 to S. An
// item already in the wanted state gives no notice and no repaint, though the clicked item's
// status text is still picked.
INSTANTIATE_TEST_SUITE_P(Cases, ClickStyle, ::testing::Values(
    ClickCase{"ToggleSelects", T, {E, E, E, E}, "", 1, {E, E | S, E, E}, {{1, true}}, {1}, 1},
    ClickCase{"ToggleUnselects", T, {E, E | S, E | S, E}, "", 1, {E, E, E | S, E}, {{1, false}}, {1}, -1},
    ClickCase{"DisabledDoesNothing", T, {E, 0, E, E}, "", 1, {E, 0, E, E}, {}, {}, -1},
    ClickCase{"HiddenDoesNothing", G, {E, H, E, E}, "", 1, {E, H, E, E}, {}, {}, -1},
    ClickCase{"SingleMovesTheSelection", G, {E, E, E | S, E}, "", 0, {E | S, E, E, E}, {{0, true}}, {2, 0}, 0},
    ClickCase{"SingleReportsAgain", G, {E | S, E, E, E}, "", 0, {E | S, E, E, E}, {{0, true}}, {0}, 0},
    // Only the first other selected item is unselected.
    ClickCase{"SingleFirstOtherOnly", G, {E | S, E, S, E}, "", 3, {E, E, S, E | S}, {{3, true}}, {0, 3}, 3},
    ClickCase{"ToggleComesFirst", T | G | M, {E, E, E, E}, "", 2, {E, E, E | S, E}, {{2, true}}, {2}, 2},
    ClickCase{"SingleBeforeMatrix", G | M, {E, E, E, E}, "", 2, {E, E, E | S, E}, {{2, true}}, {2}, 2},
    ClickCase{"NoChoiceStyle", 0, {E, E, E, E}, "", 2, {E, E, E, E}, {}, {}, -1},
    ClickCase{"MatrixSelectAndUnselect", M, {E, E, E | S, E}, kMatrix, 0, {E | S, E, E, E},
              {{0, true}, {2, false}}, {0, 2}, 0},
    ClickCase{"MatrixSelectKeepsSelected", M, {E | S, E, E, E}, kMatrix, 0, {E | S, E, E, E}, {}, {}, 0},
    ClickCase{"MatrixToggleAll", M, {E | S, E, 0, E}, kMatrix, 1, {E, E | S, S, E | S},
              {{0, false}, {1, true}, {2, true}, {3, true}}, {0, 1, 2, 3}, 1},
    ClickCase{"MatrixSkipsHidden", M, {E, E, H, E}, kMatrix, 1, {E | S, E | S, H, E | S},
              {{0, true}, {1, true}, {3, true}}, {0, 1, 3}, 1},
    ClickCase{"MatrixOnlyOne", M, {E | S, E | S, E, E}, kMatrix, 2, {E, E, E, E | S},
              {{0, false}, {1, false}, {3, true}}, {0, 1, 3}, 2},
    ClickCase{"MatrixRowOfNothing", M, {E, E, E, E}, kMatrix, 3, {E, E, E, E}, {}, {}, 3},
    // A short matrix is padded: rows past its end do nothing.
    ClickCase{"MatrixShortText", M, {E, E, E, E}, "CC", 1, {E, E, E, E}, {}, {}, 1},
    ClickCase{"MatrixNoText", M, {E, E, E, E}, "", 0, {E, E, E, E}, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MIcmClick, OutsideEveryItemDoesNothing)
{
    MIcmItems items = MakeRow(G, {E, E, E, E});
    // Item 0 ends at x 37 and item 1 starts at 43, so 40 falls in the gap.
    EXPECT_TRUE(ClickAt(items, 40, kCentreY).Empty());  // between items 0 and 1
    // Here x is inside item 1, but y 3 lies above the row, which starts at 7.
    EXPECT_TRUE(ClickAt(items, CentreX(1), 3).Empty());
    EXPECT_EQ(items.GetSelection(), -1);
}

TEST(MIcmClick, SingleClickMakesTheFocusItem)
{
    MIcmItems items = MakeRow(G, {E, E, E, E});
    ClickAt(items, CentreX(2), kCentreY);
    EXPECT_EQ(items.Focus(), 2);
}

TEST(MIcmClick, MatrixOfAnInvalidTextIsPadded)
{
    MIcmItems items = MakeRow(M, {E, E, E, E}, "SS");
    // Four items need 4 x 4 = 16 cells, so the two given are followed by 14 blanks.
    EXPECT_EQ(items.Matrix().Cells(), "SS              ");
    EXPECT_EQ(items.Matrix().At(0, 1), 'S');
    // Rows run from 0 to 3. A row or column out of range answers a blank instead of reading a
    // neighbouring cell.
    EXPECT_EQ(items.Matrix().At(4, 0), ' ');
    EXPECT_EQ(items.Matrix().At(0, -1), ' ');
}

TEST(MIcmClick, OnlyTheMatrixStyleKeepsAMatrix)
{
    // The text is dropped for a style without a matrix. With the matrix style, a text of exactly
    // 16 cells is kept unchanged.
    EXPECT_TRUE(MakeRow(G, {E, E, E, E}, kMatrix).Matrix().Empty());
    EXPECT_EQ(MakeRow(M, {E, E, E, E}, kMatrix).Matrix().Cells(), kMatrix);
}

// The item is the one a double click reports, or -1 when there is nothing to report.
struct DoubleClickCase {
    WORD style;
    std::vector<std::uint32_t> states;
    int item;
};

class DoubleClick : public ::testing::TestWithParam<DoubleClickCase> {};

TEST_P(DoubleClick, ReportsTheFirstEnabledSelection)
{
    // The items are const: asking for the double-clicked item changes no state.
    const MIcmItems items = MakeRow(GetParam().style, GetParam().states);
    EXPECT_EQ(DoubleClickItem(items), GetParam().item);
}

// The single style bit decides, also when combined with toggle. Without it the answer is -1 even
// though an item is selected. With several candidates the lowest index wins, as in the second
// case, where item 2 comes before 3.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleClick, ::testing::Values(
    DoubleClickCase{G, {E, E, E | S, E}, 2},
    DoubleClickCase{G, {S, E, E | S, E | S}, 2},  // item 0 is selected but disabled
    DoubleClickCase{G, {E, E, E, E}, -1},
    DoubleClickCase{T | G, {E | S, E, E, E}, 0},
    DoubleClickCase{T, {E | S, E, E, E}, -1},
    DoubleClickCase{M, {E | S, E, E, E}, -1}));

}  // namespace

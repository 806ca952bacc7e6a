// Arrow-key moves of a single-choice icon menu.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm_keys.h"
#include "common/moduleui/tests/micm_item_states.h"

namespace {

using namespace moduleui;

using micmtest::E;
using micmtest::S;

// Left and right keep the row and down and up keep the column, each wrapping at the ends, so the
// tables below can be checked by hand.
constexpr MIcmArrow L = MIcmArrow::kLeft;
constexpr MIcmArrow U = MIcmArrow::kUp;
constexpr MIcmArrow R = MIcmArrow::kRight;
constexpr MIcmArrow D = MIcmArrow::kDown;

// One press in a grid filled row by row; from and to are item indexes counted from 0. ArrowStep
// gets only the grid and the start, so item states play no part here. MoveByArrow is the one that
// skips items, and it is tested further down.
struct StepCase {
    int count, columns;
    MIcmArrow arrow;
    int from, to;
};

class Step : public ::testing::TestWithParam<StepCase> {};

TEST_P(Step, MovesWithinTheGrid)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(ArrowStep(c.arrow, c.from, c.count, c.columns), c.to);
}

// Up from the top row goes below zero and is brought back by adding count + columns - count mod
// columns, which is 20 here. A result past the end then loses one row: from 0, -5 + 20 = 15
// becomes 10.
INSTANTIATE_TEST_SUITE_P(BucklingMenu, Step, ::testing::Values(  // 15 items in 5 columns
    StepCase{15, 5, R, 4, 0},     // wraps within the row
    StepCase{15, 5, R, 7, 8},
    StepCase{15, 5, L, 5, 9},     // 5 mod 5 = 0: to the row's end
    StepCase{15, 5, L, 8, 7},
    StepCase{15, 5, D, 12, 2},    // 17 is past the end: 12 mod 5
    StepCase{15, 5, D, 3, 8},
    StepCase{15, 5, U, 1, 11},    // -4 + 15 + 5 - 0 = 16, less 5
    StepCase{15, 5, U, 7, 2},
    StepCase{15, 5, U, 0, 10}));

// Item 6 stands alone in its row, so left and right both come back to it. Columns 1 and 2 have no
// item in the last row: up from 1 must land on 4, and down from 4 must go straight back to 1.
INSTANTIATE_TEST_SUITE_P(ShortLastRow, Step, ::testing::Values(  // 7 items in 3 columns
    StepCase{7, 3, R, 6, 6},      // 7 is past the end: back to 6
    StepCase{7, 3, R, 5, 3},
    StepCase{7, 3, L, 6, 6},      // 6 + 2 = 8, back to 6
    StepCase{7, 3, L, 3, 5},
    StepCase{7, 3, U, 1, 4},      // -2 + 7 + 3 - 1 = 7, less 3
    StepCase{7, 3, U, 0, 6},      // -3 + 9 = 6
    StepCase{7, 3, U, 2, 5},      // -1 + 9 = 8, less 3
    StepCase{7, 3, D, 5, 2},
    StepCase{7, 3, D, 3, 6},
    StepCase{7, 3, D, 4, 1}));

// With a single row, up and down have nowhere to go: down from 1 of 2 gives 3, and 3 mod 2 is 1
// again. With 3 items in 5 columns, up from 1 gives -4 + 3 + 5 - 3 = 1.
INSTANTIATE_TEST_SUITE_P(OneColumnAndOneRow, Step, ::testing::Values(
    StepCase{7, 1, D, 6, 0},
    StepCase{7, 1, U, 0, 6},      // -1 + 7 + 1 - 0 = 7, less 1
    StepCase{7, 1, R, 3, 3},      // every item is its own row
    StepCase{2, 2, R, 1, 0},
    StepCase{2, 2, L, 0, 1},
    StepCase{2, 2, D, 1, 1},
    StepCase{2, 2, U, 0, 0},
    StepCase{3, 5, R, 2, 2},      // more columns than items
    StepCase{3, 5, U, 1, 1}));

// Builds a menu whose focus is on item 0 with nothing selected. A listed item gets state 0, which
// clears its selected flag along with its enabled flag, so any selection has to be made after this
// call.
MIcmItems MakeMenu(int count, int columns, const std::vector<int>& disabled = {}, WORD style = ICM_STYLE_SINGLE)
{
    MIcmItems items;
    items.Rebuild(MIcmLayout{count, columns, 30, 30, 6}, style, {});
    for (int item : disabled) items.At(item).state = 0;
    return items;
}

// repeat is the number of presses handed over in a single MoveByArrow call, and focus is the item
// selected before it.
struct MoveCase {
    const char* name;
    int count, columns;
    std::vector<int> disabled;
    int focus;
    MIcmArrow arrow;
    int repeat;
    int to;
};

class Move : public ::testing::TestWithParam<MoveCase> {};

// SelectItem with kIcmSet both selects the item and gives it the focus, which is the starting
// point of a move. However many presses are repeated, only one notice is expected, for the item
// reached at the end. The repaint list holds the old item and then the new one, even when they are
// the same: StaysOnTheLastItem expects 6 twice.
TEST_P(Move, SelectsAndReportsTheNewFocusItem)
{
    const MoveCase& c = GetParam();
    MIcmItems items = MakeMenu(c.count, c.columns, c.disabled);
    items.SelectItem(c.focus, kIcmSet);
    const MIcmEffects effects = MoveByArrow(items, c.arrow, c.repeat);
    EXPECT_EQ(items.Focus(), c.to);
    EXPECT_EQ(items.GetSelection(), c.to);
    EXPECT_EQ(effects.notices, (std::vector<MIcmNotice>{{c.to, true}}));
    EXPECT_EQ(effects.repaints, (std::vector<int>{c.focus, c.to}));
    EXPECT_EQ(effects.statusItem, c.to);
}

// RepeatedAcrossTheWrap runs 3, 4, 0, 1, 2. Disabled items don't use up a press: with 1 and 3
// disabled, two presses from 0 reach 2 and then 4. In PassesOverDisabledDown the column holds 0, 5
// and 10, so the move skips both disabled items and ends on 0 again, which still counts as a move
// with a notice. The lambda turns the name field into the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, Move, ::testing::Values(
    MoveCase{"RightWraps", 15, 5, {}, 4, R, 1, 0},
    MoveCase{"DownWraps", 15, 5, {}, 12, D, 1, 2},
    MoveCase{"UpWraps", 15, 5, {}, 1, U, 1, 11},
    MoveCase{"Repeated", 15, 5, {}, 0, R, 3, 3},
    MoveCase{"RepeatedAcrossTheWrap", 15, 5, {}, 3, R, 4, 2},
    MoveCase{"PassesOverDisabled", 15, 5, {1, 2}, 0, R, 1, 3},
    MoveCase{"PassesOverDisabledEachPress", 15, 5, {1, 3}, 0, R, 2, 4},
    MoveCase{"PassesOverDisabledDown", 15, 5, {5, 10}, 0, D, 1, 0},
    MoveCase{"StaysOnTheLastItem", 7, 3, {}, 6, R, 1, 6},
    MoveCase{"ZeroRepeatIsOnePress", 7, 3, {}, 1, U, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MIcmKeys, TheOldFocusItemIsUnselectedEvenWhenAnotherIsSelected)
{
    MIcmItems items = MakeMenu(4, 4);
    items.SelectItem(1, kIcmSet);
    items.SelectItem(3, kIcmToggle);  // selected without the focus
    MoveByArrow(items, R, 1);
    // The move clears the item that had the focus and sets the one it reaches; it doesn't search
    // for other selected items. Item 3 therefore stays selected next to item 2, even in the
    // single-choice style.
    EXPECT_EQ(items.At(1).state, E);
    EXPECT_EQ(items.At(2).state, E | S);
    EXPECT_EQ(items.At(3).state, E | S);
}

// One pass over the items finds nothing: the key changes nothing.
TEST(MIcmKeys, NoEnabledItemEndsTheMove)
{
    MIcmItems items = MakeMenu(6, 3, {0, 1, 2, 3, 4, 5});
    // A disabled item can still be selected and take the focus, which is why its state below is S
    // without E.
    items.SelectItem(4, kIcmSet);
    for (MIcmArrow arrow : {L, U, R, D}) {
        const MIcmEffects effects = MoveByArrow(items, arrow, 5);
        EXPECT_TRUE(effects.Empty());
        EXPECT_EQ(items.Focus(), 4);
        EXPECT_EQ(items.At(4).state, S);
    }
}

// Right from 6 of 7 in 3 columns only ever reaches 6; it is not enabled.
TEST(MIcmKeys, AStepThatReachesNoEnabledItemEndsTheMove)
{
    MIcmItems items = MakeMenu(7, 3, {6});
    items.SelectItem(6, kIcmSet);
    EXPECT_TRUE(MoveByArrow(items, R, 1).Empty());
    EXPECT_EQ(items.Focus(), 6);
}

TEST(MIcmKeys, HiddenItemsArePassedOver)
{
    // Hiding leaves an item with the hidden flag alone, without the enabled flag, so right from 0
    // goes past 1 to 2.
    MIcmItems items = MakeMenu(5, 5);
    items.SetItemHidden(1, true);
    MoveByArrow(items, R, 1);
    EXPECT_EQ(items.Focus(), 2);
}

// A move needs the single-choice flag in the style. Without it the focus stays on 0 and nothing
// gets selected, which GetSelection reports as -1. The flag is enough even when the toggle flag is
// set beside it.
TEST(MIcmKeys, OnlyTheSingleStyleMoves)
{
    for (WORD style : {WORD{0}, ICM_STYLE_TOGGLE, ICM_STYLE_MATRIX}) {
        MIcmItems items = MakeMenu(4, 4, {}, style);
        EXPECT_TRUE(MoveByArrow(items, R, 1).Empty());
        EXPECT_EQ(items.Focus(), 0);
        EXPECT_EQ(items.GetSelection(), -1);
    }
    MIcmItems both = MakeMenu(4, 4, {}, ICM_STYLE_TOGGLE | ICM_STYLE_SINGLE);
    EXPECT_FALSE(MoveByArrow(both, R, 1).Empty());
}

TEST(MIcmKeys, AControlWithoutItemsIgnoresKeys)
{
    MIcmItems items = MakeMenu(0, 3);
    EXPECT_TRUE(MoveByArrow(items, D, 1).Empty());
    // Four items in 0 columns is an invalid layout, which Rebuild turns into a menu without items,
    // so this menu ends up like the empty one above.
    MIcmItems invalid = MakeMenu(4, 0);
    EXPECT_TRUE(MoveByArrow(invalid, D, 1).Empty());
}

}  // namespace

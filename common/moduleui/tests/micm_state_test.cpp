// The state messages and direct calls of the icon menu, and the pictures it owns.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/micm_items.h"
#include "common/moduleui/tests/picture_test_module.h"
#include "common/moduleui/tests/micm_item_states.h"

namespace {

using namespace moduleui;

using micmtest::E;
using micmtest::S;

// Every item starts enabled and unselected, without pictures, and the focus is on item 0.
MIcmItems MakeItems(int count, int columns = 1)
{
    MIcmItems items;
    items.Rebuild(MIcmLayout{count, columns, 30, 30, 6}, ICM_STYLE_SINGLE, {});
    return items;
}

// One change of a flag: 0 clears it, 1 sets it and 0xFFFF flips it.
struct StateCase {
    std::uint32_t before;
    WORD how;
    std::uint32_t after;
};

class SelectItem : public ::testing::TestWithParam<StateCase> {};

// The state is written directly, so a case can start from any combination of flags. The call must
// return the new state and also store it.
TEST_P(SelectItem, ChangesTheSelectedFlag)
{
    MIcmItems items = MakeItems(3);
    items.At(1).state = GetParam().before;
    EXPECT_EQ(items.SelectItem(1, GetParam().how), GetParam().after);
    EXPECT_EQ(items.At(1).state, GetParam().after);
}

// Only the selected flag changes, and the enabled flag comes out as it went in. 0xFFFE lies next
// to the toggle value and must still do nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SelectItem, ::testing::Values(
    StateCase{E | S, 0, E},
    StateCase{E, 0, E},
    StateCase{E, 1, E | S},
    StateCase{0, 1, S},            // a disabled item can be selected by message
    StateCase{E, 0xFFFF, E | S},
    StateCase{E | S, 0xFFFF, E},
    StateCase{E, 2, E},            // other values change nothing
    StateCase{E | S, 0xFFFE, E | S}));

class EnableItem : public ::testing::TestWithParam<StateCase> {};

TEST_P(EnableItem, ChangesTheEnabledFlag)
{
    MIcmItems items = MakeItems(3);
    items.At(2).state = GetParam().before;
    EXPECT_EQ(items.EnableItem(2, GetParam().how), GetParam().after);
    EXPECT_EQ(items.At(2).state, GetParam().after);
}

// Disabling keeps the selection: E | S becomes S, and enabling brings back E | S.
INSTANTIATE_TEST_SUITE_P(Cases, EnableItem, ::testing::Values(
    StateCase{E | S, 0, S},
    StateCase{S, 1, E | S},
    StateCase{0, 0xFFFF, E},
    StateCase{E, 0xFFFF, 0},
    StateCase{E, 7, E}));

// Toggling item 2 on selects it but leaves the focus on 0. Setting item 3 moves the focus there,
// and clearing it again doesn't move the focus back.
TEST(MIcmState, SelectingMakesTheItemTheFocusItem)
{
    MIcmItems items = MakeItems(4);
    items.SelectItem(2, kIcmToggle);
    EXPECT_EQ(items.Focus(), 0);  // only a plain select moves the focus
    items.SelectItem(3, kIcmSet);
    EXPECT_EQ(items.Focus(), 3);
    items.SelectItem(3, kIcmClear);
    EXPECT_EQ(items.Focus(), 3);
}

// A refused call returns 0, also for a hidden item whose stored state isn't 0, so the result
// doesn't tell hidden from unknown. Index 2 is the first one past the end of two items.
TEST(MIcmState, HiddenAndUnknownItemsAreLeftAlone)
{
    MIcmItems items = MakeItems(2);
    items.SetItemHidden(1, true);
    EXPECT_EQ(items.SelectItem(1, kIcmSet), 0u);
    EXPECT_EQ(items.EnableItem(1, kIcmToggle), 0u);
    EXPECT_EQ(items.At(1).state, ICM_ITEM_HIDDEN);
    EXPECT_EQ(items.SelectItem(2, kIcmSet), 0u);
    EXPECT_EQ(items.EnableItem(-1, kIcmSet), 0u);
    EXPECT_EQ(items.Focus(), 0);
}

// The rectangle is wiped first to prove that showing the item computes it anew: item 4 of 3
// columns is in row 1, column 1, so both edges start at 7 + 36 = 43. The earlier enabled flag
// isn't restored, so an item shown again must be enabled separately.
TEST(MIcmState, ShowingAHiddenItemPutsItBackInItsCellWithoutState)
{
    MIcmItems items = MakeItems(6, 3);
    items.At(4).rect = RECT{};
    items.SetItemHidden(4, true);
    EXPECT_EQ(items.At(4).state, ICM_ITEM_HIDDEN);
    items.SetItemHidden(4, false);
    EXPECT_EQ(items.At(4).state, 0u);
    EXPECT_EQ(items.At(4).rect, (RECT{43, 43, 73, 73}));
}

// GetSelection looks at the selected flag alone and answers 3. FirstEnabledSelection wants both
// flags and goes on to 4. An answer of -1 means that nothing is selected.
TEST(MIcmState, GetSelectionIsTheFirstSelectedItem)
{
    MIcmItems items = MakeItems(5);
    EXPECT_EQ(items.GetSelection(), -1);
    items.At(3).state = S;  // disabled, still the selection
    items.At(4).state = E | S;
    EXPECT_EQ(items.GetSelection(), 3);
    EXPECT_EQ(items.FirstEnabledSelection(), 4);
}

// what chooses the flag: 1 enables, 2 selects, and 0 and 3 change nothing. Bit i of mask stands
// for item i.
struct SetItemsCase {
    int count;
    int what;
    std::uint32_t mask;
    std::vector<std::uint32_t> states;  // before and after: items start disabled, item 1 hidden
    int focus;
};

class SetItems : public ::testing::TestWithParam<SetItemsCase> {};

TEST_P(SetItems, SetsTheFlagOnTheShownItemsOfTheMask)
{
    const SetItemsCase& c = GetParam();
    MIcmItems items = MakeItems(c.count);
    // The states are cleared before item 1 is hidden; the other way round, the loop would wipe its
    // hidden flag.
    for (int i = 0; i < c.count; ++i) items.At(i).state = 0;
    items.SetItemHidden(1, true);
    items.SetItems(c.what, c.mask);
    std::vector<std::uint32_t> states;
    for (int i = 0; i < c.count; ++i) states.push_back(items.At(i).state);
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(items.Focus(), c.focus);
}

constexpr std::uint32_t Hid = ICM_ITEM_HIDDEN;

// The focus ends on the last item that was changed, also when enabling: mask 0b1101 changes 0, 2
// and 3 and leaves it on 3. If no item changes, it stays on 0. In the case of 34 items, bit 0
// enables items 0 and 32; bit 1 enables 33 but passes over the hidden item 1.
INSTANTIATE_TEST_SUITE_P(Cases, SetItems, ::testing::Values(
    SetItemsCase{4, 1, 0b1101, {E, Hid, E, E}, 3},
    SetItemsCase{4, 2, 0b0101, {S, Hid, S, 0}, 2},
    SetItemsCase{4, 2, 0b0010, {0, Hid, 0, 0}, 0},     // only the hidden item: no focus move
    SetItemsCase{4, 3, 0b1111, {0, Hid, 0, 0}, 0},     // neither enable nor select
    SetItemsCase{4, 0, 0b1111, {0, Hid, 0, 0}, 0},
    // Items from 32 on use bit i mod 32: bit 1 stands for items 1 and 33.
    SetItemsCase{34, 1, 0b0011, [] {
        std::vector<std::uint32_t> s(34, 0);
        s[0] = E; s[1] = Hid; s[32] = E; s[33] = E;
        return s;
    }(), 33}));

using MIcmPictures = moduleui::testing::PictureModule;

// Whoever receives the handle must free it. The tests hand it straight to the items, which take
// over that duty.
HBITMAP Load(HMODULE module, WORD id) { return LoadBitmap(module, MAKEINTRESOURCE(id)); }

// Names a picture by its resource id, since the handles themselves differ from load to load. An
// item without a picture gives 0.
int ResourceId(const MIcmOwnedBitmap& bitmap)
{
    const auto resource = platform::ui::BitmapResource(bitmap.Get());
    return resource ? resource->id : 0;
}

TEST_F(MIcmPictures, SetBitmapsGivesEachItemItsPair)
{
    MIcmItems items = MakeItems(2);
    items.SetBitmaps({Load(self_, 11187), Load(self_, 11186), Load(self_, 19071), Load(self_, 19072)});
    EXPECT_EQ(ResourceId(items.At(0).normal), 11187);
    EXPECT_EQ(ResourceId(items.At(0).selected), 11186);
    EXPECT_EQ(ResourceId(items.At(1).normal), 19071);
    EXPECT_EQ(ResourceId(items.At(1).selected), 19072);
    EXPECT_EQ(items.At(1).state, E);
}

// The items own their bitmaps, so the number of GDI objects shows what they hold. Two pairs set
// one after the other leave 2 objects, not 4. One picture and a null handle leave 1, and Rebuild
// leaves none.
TEST_F(MIcmPictures, NewPicturesReplaceAndFreeTheOldOnes)
{
    MIcmItems items = MakeItems(1);
    const std::size_t before = platform::ui::GdiObjectCount();
    items.SetBitmaps({Load(self_, 11187), Load(self_, 11186)});
    items.SetBitmaps({Load(self_, 19071), Load(self_, 19072)});
    EXPECT_EQ(platform::ui::GdiObjectCount(), before + 2);
    EXPECT_EQ(ResourceId(items.At(0).normal), 19071);
    items.SetItemBitmaps(Load(self_, 19053), HBITMAP{}, 0);
    EXPECT_EQ(platform::ui::GdiObjectCount(), before + 1);
    items.Rebuild(MIcmLayout{1, 1, 30, 30, 0}, 1, {});  // rebuilding frees them too
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
}

TEST_F(MIcmPictures, NullPairHidesTheItemAndPicturesShowItAgainDisabled)
{
    MIcmItems items = MakeItems(3, 3);
    items.SetBitmaps({Load(self_, 11187), Load(self_, 11186), HBITMAP{}, HBITMAP{}, Load(self_, 19071), HBITMAP{}});
    EXPECT_EQ(items.At(1).state, ICM_ITEM_HIDDEN);
    EXPECT_EQ(items.At(2).state, E);  // one picture of two is enough
    // HitTest goes by the rectangle alone, so it can return a hidden item; a caller that acts on
    // the result has to look at the state as well.
    EXPECT_EQ(items.HitTest(50, 10), 1);  // still in its cell, but hidden

    items.SetItemBitmaps(Load(self_, 19071), Load(self_, 19072), 1);
    EXPECT_EQ(items.At(1).state, 0u);  // drawn greyed until it is enabled
    EXPECT_EQ(items.At(1).rect, (RECT{43, 7, 73, 37}));
}

// A short array leaves the last items without pictures; what is left over is freed.
TEST_F(MIcmPictures, MissingPairsHideAndExtraBitmapsAreFreed)
{
    // The array may have an odd length: item 0 gets its normal picture and a missing second one,
    // which is enough to keep it shown.
    MIcmItems items = MakeItems(2);
    items.SetBitmaps({Load(self_, 11187)});
    EXPECT_EQ(items.At(0).state, E);
    EXPECT_EQ(items.At(1).state, ICM_ITEM_HIDDEN);

    const std::size_t before = platform::ui::GdiObjectCount();
    items.SetBitmaps({Load(self_, 11187), Load(self_, 11186), Load(self_, 19071), Load(self_, 19072),
                      Load(self_, 19053)});
    // The count taken before already includes the one bitmap that item 0 held. It is freed, four
    // new ones stay and the fifth is freed, a net gain of 3.
    EXPECT_EQ(platform::ui::GdiObjectCount(), before - 1 + 4);
    EXPECT_EQ(items.At(1).state, 0u);  // shown again
}

// The handles pass to the items even when the index is refused, so the caller must not delete them
// afterwards.
TEST_F(MIcmPictures, BitmapsForAnUnknownItemAreFreed)
{
    MIcmItems items = MakeItems(1);
    const std::size_t before = platform::ui::GdiObjectCount();
    items.SetItemBitmaps(Load(self_, 11187), Load(self_, 11186), 1);
    EXPECT_EQ(platform::ui::GdiObjectCount(), before);
}

// Two texts for three items leave the last one empty. Reading an unknown index gives an empty
// text, and setting a tool tip there is ignored.
TEST(MIcmTexts, StatusTextsAndToolTips)
{
    MIcmItems items = MakeItems(3);
    const std::vector<std::string> texts{"pinned", "fixed"};
    items.SetStatusTexts(texts);
    items.SetToolTip(2, "free end");
    items.SetToolTip(3, "no such item");
    EXPECT_EQ(items.StatusText(0), "pinned");
    EXPECT_EQ(items.StatusText(1), "fixed");
    EXPECT_EQ(items.StatusText(2), "");
    EXPECT_EQ(items.StatusText(7), "");
    EXPECT_EQ(items.At(2).toolTip, "free end");
}

}  // namespace

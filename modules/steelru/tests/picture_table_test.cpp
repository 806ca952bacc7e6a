// The framework's picture tables over the loaded module's bitmaps: which ids each kind loads,
// its menu layout, and a table that loads only once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/module_ui_identity_test.h"
#include "common/codefw/testing/picture_menu_test.h"
#include "common/moduleui/picture_table.h"
#include "modules/steelru/tests/module_fixture.h"
#include "platform/testing/bitmap_ids.h"
#include "platform/ui/gdi.h"

namespace {

using codefwtest::IdRange;
using codefwtest::JoinedIds;
using codefwtest::TakeIds;
using moduleui::PictureTable;
using MenuCase = codefwtest::PictureMenuCase;

// Drives PictureTable over the module's own bitmaps: a table is made for one kind, loaded once
// with a first and a last position, and then gives up its bitmaps and their size through
// DetachBitmapsAndSize. The parameterised fixtures below split this into ranges that load, ranges
// that are refused and whole menus. They derive from the module fixture because the bitmaps come
// from the loaded steelru module.
class SteelruPictures : public steelru_test::ModuleTest {};

TEST_F(SteelruPictures, IdentityNamesTheModuleFileAndAnIconItLacks)
{
    codefwtest::ExpectModuleUiIdentity(module_, {"steelru.dll", "SNiP II-23-81", "stlr", false});
}

struct LoadCase {
    const char* name;
    int kind;
    SHORT first;
    SHORT last;
    // The ids in the order of the positions; whole vectors are compared, so order and number both
    // matter.
    std::vector<int> ids;
};

class SteelruPictureLoad : public steelru_test::ModuleTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SteelruPictureLoad, LoadsTheIdsOfThePositions)
{
    const LoadCase& c = GetParam();
    PictureTable table(c.kind);
    ASSERT_EQ(table.Load(c.first, c.last), 0);
    SIZE size;
    EXPECT_EQ(TakeIds(table.DetachBitmapsAndSize(size)), c.ids);
    EXPECT_EQ(size, (SIZE{30, 30}));
}

// Positions count single pictures, two to a choice, so choice n stands at 2n and 2n + 1: choice 13
// is at 26 and 27. Kind 7 has twelve pictures, so the range 10 to 1000 ends at position 11 and
// gives two ids.
INSTANTIATE_TEST_SUITE_P(Positions, SteelruPictureLoad, ::testing::Values(
    // Choice 13 of the buckling cases: no flexural buckling.
    LoadCase{"NoBucklingChoice", 0, 26, 27, {11032, 11031}},
    LoadCase{"LastBucklingChoice", 0, 30, 31, {10005, 10006}},
    // The last position is lowered to the end of the list.
    LoadCase{"NoChoicePictureToTheEnd", 8, 0, 1000, {11178, 11179}},
    LoadCase{"FlangeLengthFromThePoints", 2, 6, 7, {10005, 10006}},
    LoadCase{"FlangeLayoutPastTheEnd", 7, 10, 1000, {19021, 19022}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

struct FailedLoad {
    const char* name;
    int kind;
    SHORT first;
    SHORT last;
};

class SteelruPictureRefusal : public steelru_test::ModuleTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(SteelruPictureRefusal, FailsAndHoldsNothing)
{
    const FailedLoad& c = GetParam();
    PictureTable table(c.kind);
    EXPECT_EQ(table.Load(c.first, c.last), 1);
    // Starts nonzero, so the check for {0, 0} shows that detaching from a table that failed to
    // load still writes the size.
    SIZE size{5, 5};
    EXPECT_TRUE(table.DetachBitmapsAndSize(size).empty());
    EXPECT_EQ(size, (SIZE{0, 0}));
}

// A last position past the end is lowered, but a first one past it is refused: kind 8 has
// positions 0 and 1, so a first of 2 fails.
INSTANTIATE_TEST_SUITE_P(Refusals, SteelruPictureRefusal, ::testing::Values(
    FailedLoad{"KindPastTheCatalogue", 9, 0, 1}, FailedLoad{"NegativeKind", -1, 0, 1},
    FailedLoad{"NegativeFirst", 0, -1, 1}, FailedLoad{"NegativeLast", 0, 0, -1},
    FailedLoad{"FirstPastTheList", 8, 2, 3}, FailedLoad{"LastBeforeFirst", 0, 5, 4}),
    [](const ::testing::TestParamInfo<FailedLoad>& info) { return std::string(info.param.name); });

TEST_F(SteelruPictures, ASecondLoadFailsWithoutLoadingAnything)
{
    PictureTable table(0);
    ASSERT_EQ(table.Load(26, 27), 0);
    // Counted after the first load, so bitmaps made and kept by the second one would raise the
    // number.
    const std::size_t objects = platform::ui::GdiObjectCount();
    EXPECT_EQ(table.Load(0, 1), 1);
    EXPECT_EQ(platform::ui::GdiObjectCount(), objects);
    SIZE size;
    EXPECT_EQ(TakeIds(table.DetachBitmapsAndSize(size)), (std::vector<int>{11032, 11031}));
}

class SteelruPictureMenu : public steelru_test::ModuleTest, public ::testing::WithParamInterface<MenuCase> {};

// Every picture of every kind is among the module's bitmaps.
TEST_P(SteelruPictureMenu, LoadAllGivesEveryPictureOfTheKind)
{
    codefwtest::ExpectPictureMenu(GetParam());
}

// IdRange includes both ends. Kind 0 therefore has 10 + 16 + 6 = 32 ids, two for each of its 16
// buckling choices, and position 26 is the first after the two ranges, id 11032.
INSTANTIATE_TEST_SUITE_P(Kinds, SteelruPictureMenu, ::testing::Values(
    MenuCase{0, 5,
             JoinedIds({IdRange(19009, 19018), IdRange(19021, 19036), {11032, 11031, 19057, 19058, 10005, 10006}})},
    MenuCase{1, 1, {11032, 11031, 19053, 19054, 19055, 19056}},
    MenuCase{2, 1, {11136, 11135, 11140, 11139, 11032, 11031, 10005, 10006}},
    MenuCase{3, 1, IdRange(19043, 19052)},
    MenuCase{4, 2, {11128, 11127, 11130, 11129}},
    MenuCase{5, 1, {11187, 11186, 11189, 11188, 11191, 11190, 11193, 11192, 11195, 11194, 11197, 11196}},
    MenuCase{6, 6, JoinedIds({IdRange(19009, 19018), {19021, 19022}})},
    MenuCase{7, 6, JoinedIds({IdRange(19009, 19018), {19021, 19022}})},
    MenuCase{8, 1, {11178, 11179}}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return "Kind" + std::to_string(info.param.kind); });

}  // namespace

// steelno's picture kinds over the loaded module's bitmaps: the ids and menu layout of each kind,
// the kinds without list, and the module's own bitmaps.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/module_ui_identity_test.h"
#include "common/codefw/testing/picture_menu_test.h"
#include "common/moduleui/picture_table.h"
#include "modules/steelno/tests/module_fixture.h"
#include "platform/testing/bitmap_ids.h"
#include "platform/ui/gdi.h"

namespace {

using codefwtest::IdRange;
using codefwtest::JoinedIds;
using codefwtest::TakeIds;
using moduleui::PictureTable;
using MenuCase = codefwtest::PictureMenuCase;

class SteelnoPictures : public steelno_test::ModuleTest {};

TEST_F(SteelnoPictures, IdentityNamesTheModuleFileAndItsCode)
{
    codefwtest::ExpectModuleUiIdentity(module_, {"steelno.dll", "NS 3472:2001", "stno", false});
}

class SteelnoPictureMenu : public steelno_test::ModuleTest, public ::testing::WithParamInterface<MenuCase> {};

// Every picture of every kind loads from the module file, in list order.
TEST_P(SteelnoPictureMenu, LoadAllGivesEveryPictureOfTheKind)
{
    codefwtest::ExpectPictureMenu(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SteelnoPictureMenu, ::testing::Values(
    // 28 ids: the fourteen buckling types in 5 columns.
    MenuCase{0, 5, JoinedIds({IdRange(10009, 10030), {10001, 10002, 19084, 19085, 10005, 10006}})},
    MenuCase{1, 1, {10001, 10002, 10076, 10075}},
    MenuCase{2, 1, {10050, 10049, 10052, 10051, 10054, 10053, 10056, 10055, 10001, 10002, 10005, 10006}},
    MenuCase{3, 1, {10034, 10033, 10032, 10031, 10036, 10035, 19087, 19086, 10038, 10037}},
    MenuCase{4, 5, IdRange(10039, 10048)},
    MenuCase{5, 4, IdRange(10009, 10016)},
    MenuCase{6, 4, IdRange(10009, 10016)},
    MenuCase{7, 1, {10008, 10007}}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return "Kind" + std::to_string(info.param.kind); });

// A kind above 7 (or below 0) has no list and loads nothing.
TEST_F(SteelnoPictures, KindsOutsideTheCatalogueHaveNoList)
{
    for (int kind : {8, 9, -1}) {
        PictureTable table(kind);
        EXPECT_EQ(table.BitmapIds(), nullptr) << kind;
        EXPECT_EQ(table.Load(0, 1), 1) << kind;
        SIZE size{5, 5};
        EXPECT_TRUE(table.DetachBitmapsAndSize(size).empty());
    }
}

// One choice's pair: buckling type 13 (lengths from the point list) is positions 26 and 27.
TEST_F(SteelnoPictures, PairOfOneChoice)
{
    PictureTable table(0);
    ASSERT_EQ(table.LoadPair(26), 0);
    SIZE size;
    EXPECT_EQ(TakeIds(table.DetachBitmapsAndSize(size)), (std::vector<int>{10005, 10006}));
}

// 10001..10076, 10079..10083 and 19084..19087: 85 bitmaps of 30 x 30, and no other bitmap.
TEST_F(SteelnoPictures, TheModuleCarriesItsEightyFiveBitmaps)
{
    const std::set<int> expected = [] {
        std::set<int> ids;
        for (const std::vector<int>& part : {IdRange(10001, 10076), IdRange(10079, 10083), IdRange(19084, 19087)})
            ids.insert(part.begin(), part.end());
        return ids;
    }();
    std::set<int> found;
    for (int id = 1; id <= 65535; ++id)
        if (FindResource(module_, MAKEINTRESOURCE(static_cast<WORD>(id)), RT_BITMAP) != nullptr) found.insert(id);
    EXPECT_EQ(found.size(), 85u);
    EXPECT_EQ(found, expected);
    for (int id : {10001, 10076, 10079, 10083, 19084, 19087}) {
        const bitmaptest::LoadedBitmap loaded{{30, 30}, "picture " + std::to_string(id)};
        EXPECT_EQ(bitmaptest::LoadAndRead(module_, id), loaded) << id;
    }
}

}  // namespace

/*
 * Drives the picture table on the loaded module: a table is made for one kind, loads a pair or its
 * whole list, and then hands its bitmaps over together with their size. From then on the test owns
 * the handles, so it reads their resource ids first and deletes them last. Kinds whose pictures
 * the module lacks are covered too, as loading them still reports 0.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/module_ui_identity.h"
#include "common/moduleui/picture_table.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/testing/bitmap_ids.h"
#include "platform/ui/gdi.h"

namespace {

using bitmaptest::ResourceIds;
using moduleui::PictureTable;

// Counts the handles that are not null and deletes them, so the vector must not be used
// afterwards. Tests that need no count call it just to free the bitmaps.
int Loaded(const std::vector<HBITMAP>& bitmaps)
{
    int loaded = 0;
    for (HBITMAP bitmap : bitmaps) {
        if (bitmap) {
            ++loaded;
            DeleteObject(bitmap);
        }
    }
    return loaded;
}

class ModulePictures : public steeljp_test::ModuleTest {};

TEST_F(ModulePictures, IdentityNamesTheModuleFile)
{
    // Finds the module by its file name, which works because the fixture has it loaded.
    EXPECT_EQ(GetModuleHandle(moduleui::GetModuleDllName()), module_);
    EXPECT_EQ(std::string_view(moduleui::GetModuleDllName()), "steeljp.dll");
    EXPECT_EQ(std::string_view(moduleui::GetCodeName()), "AIJ-ASD 05");
    EXPECT_EQ(std::string_view(moduleui::GetModuleShortName()), "steeljp");
    EXPECT_EQ(moduleui::GetModuleIconId(), 1027);
    EXPECT_NE(FindResource(module_, MAKEINTRESOURCE(1027), RT_ICON), nullptr);
}

TEST_F(ModulePictures, BucklingPairAtPosition24)
{
    PictureTable table(0);
    // Positions count from 0: in the list of the menu test below, 24 and 25 are 19033 and 19034.
    ASSERT_EQ(table.LoadPair(24), 0);
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmapsAndSize(size);
    EXPECT_EQ(ResourceIds(bitmaps), (std::vector<int>{19033, 19034}));
    EXPECT_EQ(size, (SIZE{30, 30}));
    Loaded(bitmaps);
}

TEST_F(ModulePictures, BucklingMenu)
{
    PictureTable table(0);
    EXPECT_EQ(table.LoadAll(), 0);
    SHORT count = 0, columns = 0;
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmaps(count, columns, size);
    EXPECT_EQ(count, 30);
    EXPECT_EQ(columns, 5);
    EXPECT_EQ(size, (SIZE{30, 30}));
    // The order is that of the choices, not of the ids: 11788 comes before 11787 and 11790 before
    // 11789.
    EXPECT_EQ(ResourceIds(bitmaps),
              (std::vector<int>{19009, 19010, 19011, 19012, 19013, 19014, 19015, 19016, 19017, 19018,
                                11788, 11787, 11790, 11789, 19023, 19024, 19025, 19026, 19027, 19028,
                                19029, 19030, 19031, 19032, 19033, 19034, 19035, 19036, 19037, 19038}));
    Loaded(bitmaps);
}

struct MenuCase {
    int kind;
    // For kind 7 positions 0 to 9 load and position 10 is missing, so 11 are handed out with 10
    // loaded; for kind 1 position 0 is already missing, which gives 1 and 0.
    SHORT count;    // handed out: the list's, or the missing position + 1
    SHORT columns;
    int loaded;
};

class ModulePictureMenu : public steeljp_test::ModuleTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(ModulePictureMenu, LoadAllOfKind)
{
    const MenuCase& c = GetParam();
    PictureTable table(c.kind);
    EXPECT_EQ(table.LoadAll(), 0);
    SHORT count = 0, columns = 0;
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmaps(count, columns, size);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(Loaded(bitmaps), c.loaded);
    // The size comes from loaded pictures and stays zero when there is none.
    EXPECT_EQ(size, c.loaded > 0 ? (SIZE{30, 30}) : (SIZE{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModulePictureMenu, ::testing::Values(
    MenuCase{1, 1, 1, 0},    // no variable-force pictures
    MenuCase{2, 4, 1, 4},
    MenuCase{3, 14, 1, 14},
    MenuCase{4, 1, 1, 0},    // no usable picture
    MenuCase{5, 1, 2, 0},
    MenuCase{6, 4, 1, 4},
    MenuCase{7, 11, 6, 10},  // five complete choices; 19093 is missing
    MenuCase{8, 11, 6, 10},
    MenuCase{9, 2, 1, 2}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return "Kind" + std::to_string(info.param.kind); });

}  // namespace

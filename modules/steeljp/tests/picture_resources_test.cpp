/*
 * Checks the bitmap and icon resources of the loaded steeljp module against a fixed list of ids.
 * One test loads each listed bitmap and reads it back, another counts the bitmaps under all
 * numeric ids, and only both together show that the module has exactly the listed ones. Adding or
 * removing a picture therefore means changing the id list and both counts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steeljp/tests/module_fixture.h"
#include "platform/resources/resources.h"
#include "platform/testing/bitmap_ids.h"
#include "platform/ui/gdi.h"

namespace {

// Both ends are included; a last below first gives an empty list.
std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// The module's 68 bitmaps, as the picture tables need them.
std::vector<int> ModuleBitmapIds()
{
    // Eight single ids; the ranges below add 4 + 10 + 18 + 4 + 2 + 10 + 10 + 2 = 60, which makes
    // 68.
    std::vector<int> ids = {1003, 1004, 11034, 11038, 11178, 11179, 11186, 11187};
    for (const std::vector<int>& range : {Range(11787, 11790), Range(19009, 19018), Range(19021, 19038),
                                          Range(19053, 19056), Range(19071, 19072), Range(19083, 19092),
                                          Range(19095, 19104), Range(19107, 19108)}) {
        ids.insert(ids.end(), range.begin(), range.end());
    }
    return ids;
}

class ModuleBitmaps : public steeljp_test::ModuleTest {};

TEST_F(ModuleBitmaps, SixtyEightBitmapsOfThirtyByThirty)
{
    const std::vector<int> ids = ModuleBitmapIds();
    ASSERT_EQ(ids.size(), 68u);
    for (int id : ids) {
        // Since the size is the same for all, the text with the id is what tells a swapped
        // picture.
        const bitmaptest::LoadedBitmap expected{{30, 30}, "picture " + std::to_string(id)};
        EXPECT_EQ(bitmaptest::LoadAndRead(module_, id), expected) << id;
    }
}

TEST_F(ModuleBitmaps, NoOtherBitmap)
{
    int found = 0;
    // Covers each nonzero id that fits the WORD of MAKEINTRESOURCE.
    for (int id = 1; id <= 65535; ++id) {
        if (FindResource(module_, MAKEINTRESOURCE(static_cast<WORD>(id)), RT_BITMAP) != nullptr) ++found;
    }
    EXPECT_EQ(found, 68);
}

// Kinds 1, 4 and 5 and the last point layout have no pictures in this module.
TEST_F(ModuleBitmaps, PicturesTheModuleLacks)
{
    std::vector<int> missing = Range(19059, 19068);
    for (int id : {19043, 19044, 19045, 19046, 19047, 19048, 11128, 11127, 11130, 11129, 19093, 19094}) {
        missing.push_back(id);
    }
    for (int id : missing) {
        EXPECT_EQ(LoadBitmap(module_, MAKEINTRESOURCE(static_cast<WORD>(id))), nullptr) << id;
    }
}

TEST_F(ModuleBitmaps, DialogIcon)
{
    EXPECT_NE(FindResource(module_, MAKEINTRESOURCE(1027), RT_ICON), nullptr);
}

}  // namespace

// The module's own resources: a bitmap for every id its picture kinds name and no other, the
// unused dialog 1001, no icon.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/moduleui/module_ui_identity.h"
#include "modules/steelru/tests/module_fixture.h"
#include "platform/testing/bitmap_ids.h"
#include "platform/ui/gdi.h"

namespace {

// The ids of every kind of the catalogue, each once.
std::set<int> CatalogueIds()
{
    std::set<int> ids;
    const moduleui::PictureCatalog& pictures = moduleui::GetModulePictures();
    for (int kind = 0; kind < static_cast<int>(pictures.idLists.size()); ++kind) {
        const SHORT* list = pictures.IdList(kind);
        for (int i = 0; list != nullptr && list[i] >= 0; ++i) ids.insert(list[i]);
    }
    return ids;
}

class SteelruResources : public steelru_test::ModuleTest {};

// Kind 0 names 32 ids, kind 2 adds 4, 1 adds 4, 3 adds 10, 4 adds 4, 5 adds 12, 8 adds 2; kinds
// 6 and 7 repeat ids of kind 0.
TEST_F(SteelruResources, SixtyEightBitmapsOfThirtyByThirty)
{
    const std::set<int> ids = CatalogueIds();
    ASSERT_EQ(ids.size(), 68u);
    for (int id : ids) {
        const bitmaptest::LoadedBitmap expected{{30, 30}, "picture " + std::to_string(id)};
        EXPECT_EQ(bitmaptest::LoadAndRead(module_, id), expected) << id;
    }
}

TEST_F(SteelruResources, NoOtherBitmapNorAnyIcon)
{
    int bitmaps = 0, icons = 0;
    for (int id = 1; id <= 65535; ++id) {
        if (FindResource(module_, MAKEINTRESOURCE(static_cast<WORD>(id)), RT_BITMAP) != nullptr) ++bitmaps;
        if (FindResource(module_, MAKEINTRESOURCE(static_cast<WORD>(id)), RT_ICON) != nullptr) ++icons;
    }
    EXPECT_EQ(bitmaps, 68);
    EXPECT_EQ(icons, 0);
}

TEST_F(SteelruResources, PlaceholderDialog)
{
    EXPECT_NE(FindResource(module_, MAKEINTRESOURCE(1001), RT_DIALOG), nullptr);
}

}  // namespace

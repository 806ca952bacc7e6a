// Checks of a module's picture tables: runs of resource ids, and the menu of one picture kind as
// LoadAll gives it.
#pragma once

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/picture_table.h"
#include "platform/testing/bitmap_ids.h"
#include "platform/ui/gdi.h"

namespace codefwtest {

inline std::vector<int> IdRange(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

inline std::vector<int> JoinedIds(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> ids;
    for (const std::vector<int>& part : parts) ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

// The resource ids of the bitmaps, which it deletes.
inline std::vector<int> TakeIds(const std::vector<HBITMAP>& bitmaps)
{
    const std::vector<int> ids = bitmaptest::ResourceIds(bitmaps);
    bitmaptest::DeleteAll(bitmaps);
    return ids;
}

// A picture kind's menu: its columns and every id in list order.
struct PictureMenuCase {
    int kind;
    SHORT columns;
    std::vector<int> ids;
};

// Every picture of the kind loads from the module file, 30 x 30, in list order.
inline void ExpectPictureMenu(const PictureMenuCase& c)
{
    moduleui::PictureTable table(c.kind);
    EXPECT_EQ(table.LoadAll(), 0);
    SHORT count = 0, columns = 0;
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmaps(count, columns, size);
    EXPECT_EQ(count, static_cast<SHORT>(c.ids.size()));
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(size, (SIZE{30, 30}));
    EXPECT_EQ(TakeIds(bitmaps), c.ids);
}

}  // namespace codefwtest

#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/picture_table.h"
#include "common/moduleui/tests/picture_test_module.h"

namespace {

using moduleui::PictureTable;
using moduleui::testing::DeleteAll;
using moduleui::testing::ResourceIds;
using PictureTableLoad = moduleui::testing::PictureModule;

struct RangeCase {
    int kind;
    SHORT first, last;
    int result;
    std::vector<int> ids;  // resource ids of the array handed out, 0 for no bitmap
};

class LoadRange : public PictureTableLoad, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(LoadRange, LoadsTheClippedRange)
{
    const RangeCase& c = GetParam();
    PictureTable table(c.kind);
    EXPECT_EQ(table.Load(c.first, c.last), c.result);
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmapsAndSize(size);
    EXPECT_EQ(ResourceIds(bitmaps), c.ids);
    DeleteAll(bitmaps);
}

// Kind 6 is (11187, 11186), (19071, 19072).
INSTANTIATE_TEST_SUITE_P(Cases, LoadRange, ::testing::Values(
    RangeCase{6, 0, 1000, 0, {11187, 11186, 19071, 19072}},
    RangeCase{6, 2, 1000, 0, {19071, 19072}},   // clipped to the list
    RangeCase{6, 3, 3, 0, {19072}},
    RangeCase{6, 1, 2, 0, {11186, 19071}},
    RangeCase{6, 4, 9, 1, {}},                  // starts past the end
    RangeCase{6, 2, 1, 1, {}},                  // ends before it starts
    RangeCase{6, -1, 2, 1, {}},
    RangeCase{6, 0, -1, 1, {}},
    RangeCase{10, 0, 1000, 1, {}},
    RangeCase{-1, 0, 1000, 1, {}},
    // Missing 19054 ends the load at position 1.
    RangeCase{2, 0, 3, 1, {19053, 0, 0, 0}},
    // Of kind 0 only the pair it shares with kind 2 is among the resources.
    RangeCase{0, 0, 1, 1, {0, 0}},
    RangeCase{0, 24, 25, 0, {19033, 19034}}));

TEST_F(PictureTableLoad, SizeIsTheLargestWidthAndHeight)
{
    PictureTable table(2);
    ASSERT_EQ(table.LoadPair(2), 0);  // 19033 is 10 x 50, 19034 is 40 x 12
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmapsAndSize(size);
    EXPECT_EQ(ResourceIds(bitmaps), (std::vector<int>{19033, 19034}));
    EXPECT_EQ(size, (SIZE{40, 50}));
    DeleteAll(bitmaps);
}

TEST_F(PictureTableLoad, MissingBitmapCountsUpToIt)
{
    PictureTable table(2);
    EXPECT_EQ(table.LoadAll(), 0);  // whatever the load did
    SHORT count = 0, columns = 0;
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmaps(count, columns, size);
    EXPECT_EQ(count, 2);  // failed position 1, + 1
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(size, (SIZE{30, 20}));  // the pictures before it
    EXPECT_EQ(ResourceIds(bitmaps), (std::vector<int>{19053, 0, 0, 0}));
    DeleteAll(bitmaps);
}

TEST_F(PictureTableLoad, MissingFirstBitmapOfAPair)
{
    PictureTable table(2);
    EXPECT_EQ(table.LoadPair(1), 1);  // 19054, then 19033
    SHORT count = 0, columns = 0;
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmaps(count, columns, size);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(size, (SIZE{0, 0}));
    EXPECT_EQ(ResourceIds(bitmaps), (std::vector<int>{0, 0}));
}

TEST_F(PictureTableLoad, SecondLoadFailsAndKeepsTheFirstArray)
{
    PictureTable table(6);
    ASSERT_EQ(table.LoadPair(0), 0);
    EXPECT_EQ(table.LoadPair(2), 1);
    EXPECT_EQ(table.LoadAll(), 0);
    SHORT count = 0, columns = 0;
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmaps(count, columns, size);
    EXPECT_EQ(ResourceIds(bitmaps), (std::vector<int>{11187, 11186}));
    EXPECT_EQ(count, 2);  // the two bitmaps held, not the four ids of the kind's list
    DeleteAll(bitmaps);
}

TEST_F(PictureTableLoad, DetachResetsTheTableForAnotherLoad)
{
    PictureTable table(6);
    ASSERT_EQ(table.LoadPair(0), 0);
    SIZE size;
    const std::vector<HBITMAP> first = table.DetachBitmapsAndSize(size);
    SHORT count = -1, columns = -1;
    EXPECT_TRUE(table.DetachBitmaps(count, columns, size).empty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(columns, 0);

    ASSERT_EQ(table.LoadPair(2), 0);
    const std::vector<HBITMAP> second = table.DetachBitmapsAndSize(size);
    EXPECT_EQ(ResourceIds(second), (std::vector<int>{19071, 19072}));
    EXPECT_EQ(ResourceIds(first), (std::vector<int>{11187, 11186}));  // still the caller's
    DeleteAll(first);
    DeleteAll(second);
}

TEST_F(PictureTableLoad, FailedRangeCheckStillCountsTheList)
{
    // The list was looked up before the range failed, so the table has loaded once.
    PictureTable table(6);
    EXPECT_EQ(table.Load(3, 2), 1);
    EXPECT_EQ(table.LoadPair(0), 1);
}

TEST_F(PictureTableLoad, PairAtTheLastShortPositionFails)
{
    PictureTable table(6);
    EXPECT_EQ(table.LoadPair(32767), 1);  // the second position wraps to a negative one
}

TEST_F(PictureTableLoad, KindWithoutListHandsOutNothing)
{
    PictureTable table(12);
    EXPECT_EQ(table.LoadAll(), 0);
    SHORT count = -1, columns = -1;
    SIZE size{5, 5};
    EXPECT_TRUE(table.DetachBitmaps(count, columns, size).empty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(size, (SIZE{0, 0}));
}

TEST_F(PictureTableLoad, TableDeletesOnlyTheBitmapsItStillOwns)
{
    std::vector<HBITMAP> kept;
    {
        PictureTable detached(6), undetached(6);
        ASSERT_EQ(detached.LoadPair(0), 0);
        ASSERT_EQ(undetached.LoadAll(), 0);
        SIZE size;
        kept = detached.DetachBitmapsAndSize(size);
        EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_ + 6);
    }
    EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore_ + 2);
    EXPECT_EQ(ResourceIds(kept), (std::vector<int>{11187, 11186}));
    DeleteAll(kept);
}

TEST_F(PictureTableLoad, NothingIsFoundWithoutTheModulesResources)
{
    platform::resources::UnregisterModuleResources(self_);
    PictureTable table(6);
    EXPECT_EQ(table.LoadPair(0), 1);
    SHORT count = 0, columns = 0;
    SIZE size;
    EXPECT_EQ(ResourceIds(table.DetachBitmaps(count, columns, size)), (std::vector<int>{0, 0}));
    EXPECT_EQ(count, 1);
}

}  // namespace

namespace {

// A pair loaded from the middle of a list holds two bitmaps: the count handed out is two, not
// the length of the whole list, so a caller never indexes past the array.
TEST_F(PictureTableLoad, CountHandedOutIsWhatTheArrayHolds)
{
    PictureTable table(6);
    ASSERT_EQ(table.LoadPair(2), 0);
    SHORT count = -1, columns = -1;
    SIZE size;
    const std::vector<HBITMAP> bitmaps = table.DetachBitmaps(count, columns, size);
    EXPECT_EQ(bitmaps.size(), 2u);
    EXPECT_EQ(count, 2);
    DeleteAll(bitmaps);
}

}  // namespace

/*
 * Checks the helpers for point lists and their flag word. A list closes with an entry at position
 * -1.0 that is no point itself, and lists, options and entries are numbered from 1.
 */
#include "common/modulecore/point_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(PointListsTest, PointCountIsEntriesLessTheClosingOne)
{
    using modulecore::PointCount;
    // An empty list has no closing entry to subtract, and must give 0 and not wrap round.
    EXPECT_EQ(PointCount({}), 0u);
    EXPECT_EQ(PointCount({{-1.0, 0.7}}), 0u);
    // Two internal points: three entries, the last at position -1.0.
    EXPECT_EQ(PointCount({{0.3, 1.0}, {0.6, 0.9}, {-1.0, 0.8}}), 2u);
}

TEST(PointListsTest, PointFlagBitsFollowListAndOption)
{
    struct Case {
        int list;
        int option;
        LONG bit;
    };
    // Each option has four bits, one per list, above the four enabled bits. List 2 with option 2
    // is 0x10 moved up by 4 + 1 places, which is 0x200.
    const Case cases[] = {{1, 1, 0x10}, {4, 1, 0x80}, {2, 2, 0x200}, {1, 3, 0x1000}, {4, 3, 0x8000}};
    for (const Case& c : cases) EXPECT_EQ(modulecore::PointOptionBit(c.list, c.option), c.bit) << c.list << c.option;
    EXPECT_EQ(modulecore::PointEnabledBit(1), 0x1);
    EXPECT_EQ(modulecore::PointEnabledBit(4), 0x8);
}

TEST(PointListsTest, ListsAre1To4AndOptions1To3)
{
    for (LONG list : {1, 2, 3, 4}) EXPECT_TRUE(modulecore::IsPointList(list)) << list;
    for (LONG list : {0, 5, -1}) EXPECT_FALSE(modulecore::IsPointList(list)) << list;
    for (LONG option : {1, 2, 3}) EXPECT_TRUE(modulecore::IsPointOption(option)) << option;
    for (LONG option : {0, 4}) EXPECT_FALSE(modulecore::IsPointOption(option)) << option;
}

TEST(PointListsTest, EntriesReplacedOrAppendedOnlyOnePastTheLast)
{
    using modulecore::PointList;
    PointList list = {{0.5, 2.0}};
    // With one entry, index 2 is one past the last and appends. Index 1 then replaces, and index 4
    // fails because 3 is the next free place.
    EXPECT_TRUE(modulecore::PutPointEntry(list, 2, {-1.0, 3.0}));
    EXPECT_TRUE(modulecore::PutPointEntry(list, 1, {0.25, 2.5}));
    for (LONG index : {0, -1, 4}) EXPECT_FALSE(modulecore::PutPointEntry(list, index, {9.0, 9.0})) << index;
    EXPECT_EQ(list, (PointList{{0.25, 2.5}, {-1.0, 3.0}}));
    ASSERT_NE(modulecore::PointEntry(list, 2), nullptr);
    EXPECT_EQ(*modulecore::PointEntry(list, 2), (modulecore::PointPair{-1.0, 3.0}));
    for (LONG index : {0, 3}) EXPECT_EQ(modulecore::PointEntry(list, index), nullptr) << index;
}

}  // namespace

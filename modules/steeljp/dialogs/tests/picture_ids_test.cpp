#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/moduleui/picture_table.h"

namespace {

using moduleui::PictureTable;

struct KindList {
    int kind;
    std::vector<int> ids;  // pairs (normal, selected) in choice order
    SHORT columns;
};

class BitmapIdsOfKind : public ::testing::TestWithParam<KindList> {};

TEST_P(BitmapIdsOfKind, ListCountAndColumns)
{
    const KindList& expected = GetParam();
    PictureTable table(expected.kind);
    const SHORT* ids = table.BitmapIds();
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(std::vector<int>(ids, ids + expected.ids.size()), expected.ids);
    EXPECT_EQ(ids[expected.ids.size()], -expected.columns);  // the terminator

    SHORT count = 0, columns = 0;
    SIZE size;
    EXPECT_TRUE(table.DetachBitmaps(count, columns, size).empty());
    EXPECT_EQ(count, 0);  // nothing loaded: no bitmap to index, whatever the list counts
    EXPECT_EQ(columns, expected.columns);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitmapIdsOfKind, ::testing::Values(
    KindList{0, {19009, 19010, 19011, 19012, 19013, 19014, 19015, 19016, 19017, 19018, 11788, 11787, 11790, 11789,
                 19023, 19024, 19025, 19026, 19027, 19028, 19029, 19030, 19031, 19032, 19033, 19034, 19035, 19036,
                 19037, 19038}, 5},
    KindList{1, {19059, 19060, 19061, 19062, 19063, 19064, 19065, 19066, 19067, 19068}, 1},
    KindList{2, {19053, 19054, 19033, 19034}, 1},
    KindList{3, {19095, 19096, 19097, 19098, 19099, 19100, 19101, 19102, 19103, 19104, 19033, 19034, 19107, 19108}, 1},
    KindList{4, {19043, 19044, 19045, 19046, 19047, 19048}, 1},
    KindList{5, {11128, 11127, 11130, 11129}, 2},
    KindList{6, {11187, 11186, 19071, 19072}, 1},
    KindList{7, {19083, 19084, 19085, 19086, 19087, 19088, 19089, 19090, 19091, 19092, 19093, 19094}, 6},
    KindList{8, {19083, 19084, 19085, 19086, 19087, 19088, 19089, 19090, 19091, 19092, 19093, 19094}, 6},
    KindList{9, {11178, 11179}, 1}),
    [](const ::testing::TestParamInfo<KindList>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST(BitmapIds, KindsSevenAndEightShareOneList)
{
    PictureTable axis(7), flange(8);
    EXPECT_EQ(axis.BitmapIds(), flange.BitmapIds());
}

class BitmapIdsWithoutList : public ::testing::TestWithParam<int> {};

TEST_P(BitmapIdsWithoutList, NullAndNothingCounted)
{
    PictureTable table(GetParam());
    EXPECT_EQ(table.BitmapIds(), nullptr);
    SHORT count = -1, columns = -1;
    SIZE size;
    EXPECT_TRUE(table.DetachBitmaps(count, columns, size).empty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(columns, 0);
}

// Negative kinds count as above 9.
INSTANTIATE_TEST_SUITE_P(Kinds, BitmapIdsWithoutList, ::testing::Values(10, 11, 1000, -1, INT32_MIN));

}  // namespace

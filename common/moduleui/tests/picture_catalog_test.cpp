// A module's picture catalogue: the id list of a kind inside the catalogue only, and the
// coefficients the picture table hands on from it.
#include <gtest/gtest.h>

#include "common/moduleui/picture_catalog.h"
#include "common/moduleui/picture_table.h"
#include "common/moduleui/tests/picture_test_module.h"

namespace {

using moduleui::PictureCatalog;
using moduleui::PictureTable;
using moduleui::testing::kTestPictures;

TEST(PictureCatalog, IdListOfAKindInsideTheCatalogue)
{
    EXPECT_EQ(kTestPictures.IdList(2), moduleui::testing::kTestKind2);
    EXPECT_EQ(kTestPictures.IdList(9), moduleui::testing::kTestKind9);
    for (const int kind : {1, 8, 10, -1, INT32_MIN}) EXPECT_EQ(kTestPictures.IdList(kind), nullptr) << kind;
    EXPECT_EQ(PictureCatalog{}.IdList(0), nullptr);
}

TEST(PictureCatalog, EmptyCatalogueHasNoChoiceIndex)
{
    const PictureCatalog none{};
    EXPECT_EQ(none.coefficient, nullptr);
    EXPECT_EQ(none.noChoiceKind, -1);
    EXPECT_EQ(none.noChoiceIndex, INT32_MAX);  // every stored choice is a choice
}

// The test catalogue answers kind + index / 100, negated when raw.
TEST(PictureCatalog, TableHandsOnKindIndexAndRawFlag)
{
    EXPECT_DOUBLE_EQ(PictureTable::Coefficient(3, 7), 3.07);
    EXPECT_DOUBLE_EQ(PictureTable::Coefficient(3, 7, true), -3.07);
    EXPECT_DOUBLE_EQ(PictureTable::Coefficient(0, 12, false), 0.12);
}

TEST(PictureCatalog, ColumnsOfTheKindsList)
{
    PictureTable buckling(0);
    ASSERT_EQ(buckling.BitmapIds(), moduleui::testing::kTestKind0);
    SHORT count = -1, columns = -1;
    SIZE size;
    EXPECT_TRUE(buckling.DetachBitmaps(count, columns, size).empty());
    EXPECT_EQ(columns, 5);
}

}  // namespace

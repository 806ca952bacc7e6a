// steeluk's picture kinds: their bitmap lists and the coefficients of their choices, as the
// module's picture tables give them.
#include <gtest/gtest.h>

#include <cfloat>
#include <utility>
#include <vector>

#include "modules/steeluk/tables/picture_kind.h"
#include "modules/steeluk/tables/steeluk_tables.h"

namespace {

using steeluk::PictureCoefficient;

// The ids of a kind up to its end marker, and the column count the marker gives.
std::pair<std::vector<SHORT>, int> IdsOf(int kind)
{
    const SHORT* list = steeluk::kPictureCatalog.IdList(kind);
    std::vector<SHORT> ids;
    if (!list) return {ids, 0};
    for (; *list >= 0; ++list) ids.push_back(*list);
    return {ids, -*list};
}

TEST(SteelukPictureTablesTest, CoefficientsOfEachKind)
{
    struct Case {
        int kind;
        SHORT laterBuck;
        SHORT index;
        double expected;
    };
    const Case cases[] = {
        // Support conditions: 0.85 of picture 1, the adjoining members' -1.0 of 4, 1.0 past 11.
        {0, 0, 0, 1.0}, {0, 0, 1, 0.85}, {0, 0, 4, -1.0}, {0, 0, 10, -1.0}, {0, 0, 11, 1.0}, {0, 0, 12, 1.0},
        {0, 0, -1, 1.0},
        // Flange cases: the beam table for LaterBuck 0, the cantilever table for any other.
        {2, 0, 0, 1.2}, {2, 0, 7, 1.4}, {2, 0, 14, -1e12}, {2, 0, 15, -DBL_MAX}, {2, 0, 16, 1.0}, {2, 0, 20, 1.0},
        {2, 1, 0, 3.0}, {2, 1, 16, 7.5}, {2, 1, 31, 0.5}, {2, 1, 32, -1e12}, {2, 1, 33, -DBL_MAX}, {2, 1, 34, 1.0},
        {2, 2, 0, 3.0}, {2, 2, 14, 0.6},
        // mLT of Table 18, m of Table 26: -1.0 where the moments give the factor.
        {3, 0, 0, -1.0}, {3, 0, 1, 0.925}, {3, 0, 4, 0.744}, {3, 0, 5, -1.0}, {3, 0, 6, 1.0},
        {4, 0, 2, 0.9}, {4, 0, 4, 0.8}, {4, 0, 5, -1.0}, {4, 0, 6, 1.0},
        // Load levels: -DBL_MAX where the user gives the value.
        {5, 0, 0, 1.0}, {5, 0, 1, -DBL_MAX}, {5, 0, 2, 0.0}, {5, 0, 4, -1.0}, {5, 0, 5, 1.0},
        // The LaterBuck pictures, the two-picture choice and kinds outside 0..8 have no list.
        {1, 0, 0, 1.0}, {8, 0, 0, 1.0}, {8, 0, 1, 1.0}, {9, 0, 0, 1.0}, {-1, 0, 0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureCoefficient(c.kind, c.laterBuck, c.index), c.expected)
            << "kind " << c.kind << " by " << c.laterBuck << " index " << c.index;
}

// The framework takes the flanges' factors from the module's table: the beam table as kind 2,
// the cantilever table as the flanges' second kind, which the record's LaterBuck picks.
TEST(SteelukPictureTablesTest, TheFlangesTwoTablesAreTheFrameworksTwoKinds)
{
    const codefw::PictureCoefficients& table = steeluk::kPictureCoefficients;
    const int beam = codefw::FlangeLengthKindOf(table, false);
    const int cantilever = codefw::FlangeLengthKindOf(table, true);
    EXPECT_EQ(beam, steeluk::kPictureFlangeLength);
    EXPECT_NE(cantilever, beam);
    EXPECT_EQ(codefw::PictureCoefficient(table, beam, 7, true), 1.4);
    EXPECT_EQ(codefw::PictureCoefficient(table, beam, 14, true), -1e12);
    EXPECT_EQ(codefw::PictureCoefficient(table, beam, 16, true), 1.0);
    EXPECT_EQ(codefw::PictureCoefficient(table, cantilever, 16, true), 7.5);
    EXPECT_EQ(codefw::PictureCoefficient(table, cantilever, 33, true), -DBL_MAX);
    EXPECT_EQ(codefw::PictureCoefficient(table, cantilever, 34, true), 1.0);
    EXPECT_EQ(steeluk::kPictureCatalog.IdList(cantilever), nullptr);  // no pictures of its own
}

TEST(SteelukPictureTablesTest, BitmapListsOfEachKind)
{
    const auto [support, supportColumns] = IdsOf(steeluk::kPictureBuckling);
    EXPECT_EQ(support.size(), 24u);
    EXPECT_EQ(supportColumns, 5);
    EXPECT_EQ(support[8], 10021);
    EXPECT_EQ(support[10], 10024);  // 10024 before 10023
    EXPECT_EQ(support[23], 10006);
    using Ids = std::pair<std::vector<SHORT>, int>;
    EXPECT_EQ(IdsOf(steeluk::kPictureLatBuckType), (Ids{{10076, 10075, 10078, 10077, 10001, 10002}, 1}));
    EXPECT_EQ(IdsOf(steeluk::kPictureFlangeLength), (Ids{{10005, 10006}, 1}));
    const auto [moments, momentColumns] = IdsOf(steeluk::kPictureMomentFactorLT);
    EXPECT_EQ(moments.size(), 12u);
    EXPECT_EQ(moments.front(), 10512);
    EXPECT_EQ(moments.back(), 10523);
    EXPECT_EQ(momentColumns, 1);
    EXPECT_EQ(IdsOf(steeluk::kPictureMomentFactor), IdsOf(steeluk::kPictureMomentFactorLT));
    const auto [levels, levelColumns] = IdsOf(steeluk::kPictureLoadLevel);
    EXPECT_EQ(levels.size(), 10u);
    EXPECT_EQ(levels.back(), 10048);
    EXPECT_EQ(levelColumns, 5);
    const auto [segments, segmentColumns] = IdsOf(steeluk::kPicturePointsAxis);
    EXPECT_EQ(segments.size(), 12u);
    EXPECT_EQ(segments.back(), 10020);
    EXPECT_EQ(segmentColumns, 6);
    EXPECT_EQ(IdsOf(steeluk::kPicturePointsFlange), IdsOf(steeluk::kPicturePointsAxis));
    // The two-picture choice still has its two pictures.
    EXPECT_EQ(IdsOf(steeluk::kPictureNoChoice), (Ids{{10008, 10007}, 1}));
    EXPECT_EQ(steeluk::kPictureCatalog.IdList(9), nullptr);
    EXPECT_EQ(steeluk::kPictureCatalog.IdList(-1), nullptr);
}

// The internal-points editor shows kind 6 about y and z and kind 7 for the flanges; segment type
// k of a list (k below half its pictures) has the coefficients 2k and 2k + 1 of its kind.
TEST(SteelukPictureTablesTest, PointsEditorSeedsSixPairsPerList)
{
    const std::vector<std::pair<double, double>> expected = {{1.0, 1.0},   {1.0, 0.85}, {1.2, 0.85},
                                                             {0.85, 0.85}, {1.5, 0.85}, {2.0, 0.85}};
    for (int kind : {steeluk::kPointsEditKinds.axisKind, steeluk::kPointsEditKinds.flangeKind}) {
        const std::size_t types = IdsOf(kind).first.size() / 2;
        std::vector<std::pair<double, double>> pairs;
        for (std::size_t k = 0; k < types; ++k)
            pairs.emplace_back(
                codefw::PictureCoefficient(steeluk::kPictureCoefficients, kind, static_cast<SHORT>(2 * k), true),
                codefw::PictureCoefficient(steeluk::kPictureCoefficients, kind, static_cast<SHORT>(2 * k + 1), true));
        EXPECT_EQ(pairs, expected) << kind;
    }
    EXPECT_EQ(steeluk::kPointsEditKinds.axisKind, 6);
    EXPECT_EQ(steeluk::kPointsEditKinds.flangeKind, 7);
}

}  // namespace

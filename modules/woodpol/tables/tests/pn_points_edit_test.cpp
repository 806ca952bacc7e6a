// woodpol's internal-points editor lists: kinds 4 and 5 with their five layouts.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "modules/woodpol/tables/pn_points_edit.h"

namespace {

TEST(PnPointsEdit, ListsOneAndTwoTakeKindFourAndListsThreeAndFourKindFive)
{
    EXPECT_EQ(woodpol::kPnPointsEditKinds.axisKind, 4);
    EXPECT_EQ(woodpol::kPnPointsEditKinds.flangeKind, 5);
}

// Five layouts of five columns, each a bitmap pair; layout i's interval is the coefficients
// 2i and 2i + 1.
TEST(PnPointsEdit, FiveLayoutsWithTheirBitmapsAndIntervals)
{
    const std::vector<SHORT> ids(woodpol::PointLayoutIds().begin(), woodpol::PointLayoutIds().end());
    EXPECT_EQ(ids, (std::vector<SHORT>{11002, 11001, 11004, 11003, 11010, 11009, 1007, 1008, 11012, 11011, -5}));
    const std::span<const double> factors = woodpol::PointIntervalFactors();
    ASSERT_EQ(factors.size(), 10u);
    const std::pair<double, double> intervals[] = {{1.0, 1.0}, {0.85, 0.85}, {0.85, 1.0}, {0.85, 1.5}, {0.85, 2.0}};
    for (std::size_t i = 0; i < std::size(intervals); ++i)
        EXPECT_EQ(std::make_pair(factors[2 * i], factors[2 * i + 1]), intervals[i]) << i;
}

}  // namespace

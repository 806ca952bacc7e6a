// phi_e of SNiP table 74 and the m_ef tables of members loaded by end moments, read at table
// points and interpolated by hand from the printed values.
#include <gtest/gtest.h>

#include "modules/steelru/formulas/eccentric_tables.h"

namespace {

using namespace steelru::formulas;

TEST(PhiETable, TablePointsAndStraightLinesBetweenThem)
{
    const struct {
        double lambdaBar, mef, value;
    } cases[] = {
        {0.5, 0.1, 967}, {2.5, 1.0, 480}, {14, 20, 26}, {7, 5, 98},
        // rows 2 and 2.5, columns 1 and 1.25: (536 + 480)/2 = 508, (496 + 442)/2 = 469, then 488.5
        {2.25, 1.125, 488.5},
        // between columns 14 and 17 of row 1: 103 + (86 - 103) * 1.5/3
        {1.0, 15.5, 94.5},
        // edge column below 0.1: rows 1 and 1.5 of column 0.1, (925 + 875)/2
        {1.25, 0.05, 900},
        // edge column above 20: rows 13 and 14, (27 + 26)/2; beyond row 14: 26 - 1
        {13.5, 25, 26.5}, {15, 25, 25},
        // edge rows, eccentricity inside: row 14 or row 0.5 at mef 1.125
        {15, 1.125, 47.5}, {0.3, 1.125, 695.5},
        // below the first row outside the columns: the first row is held
        {0.3, 0.05, 967}, {0.3, 25, 77},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(PhiETable(c.lambdaBar, c.mef), c.value, 1e-9) << c.lambdaBar << " " << c.mef;
    }
}

TEST(PhiETable, ExtrapolationFloorsAtPhiEOfOneThousandth)
{
    // column 20 above row 14 falls by 1 per unit: 26 - 86 < 0 at lambdaBar = 100 -> floor 1
    EXPECT_EQ(PhiETable(100, 25), 1.0);
    // 26 - (38.5 - 14) = 1.5 stays above the floor; 26 - (39.5 - 14) = 0.5 is raised to 1
    EXPECT_NEAR(PhiETable(38.5, 25), 1.5, 1e-9);
    EXPECT_EQ(PhiETable(39.5, 25), 1.0);
}

TEST(MefTable, TheFourTablesByEndMomentRatio)
{
    const struct {
        double lambdaBar, m, key, mef;
    } cases[] = {
        // row 3, column 2 of each table, chosen by the ratio key
        {3, 2, -1.0, 0.55}, {3, 2, -0.51, 0.55}, {3, 2, -0.5, 0.8}, {3, 2, -0.25, 0.8},
        {3, 2, 0.0, 1.15}, {3, 2, 0.49, 1.15}, {3, 2, 0.5, 1.55}, {3, 2, 1.0, 1.55},
        // third table, rows 1 and 2, columns 1 and 1.5: (0.7 + 0.6)/2, (1.12 + 0.9)/2, then 0.83
        {1.5, 1.25, 0.0, 0.83},
        // between columns 10 and 20 of row 1: (9.4 + 19.4)/2
        {1, 15, 0.0, 14.4},
        // edge column above 20, beyond row 7 of the first table: 9.5 + (9.5 - 11.4)
        {8, 25, -1.0, 7.6},
        // edge row above 7: row 7 of the fourth table between columns 1 and 1.5
        {9, 1.25, 0.5, 0.925},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MefTable(c.lambdaBar, c.m, c.key), c.mef, 1e-9) << c.lambdaBar << " " << c.m << " " << c.key;
    }
}

TEST(MefTable, ExtrapolationFloorsAtTheLeastTableValue)
{
    // column 20 of the first table above row 7: 9.5 - 1.9 * 13 < 0 at lambdaBar = 20
    EXPECT_EQ(MefTable(20, 25, -1.0), 0.1);
}

}  // namespace

// The four design charts: transcription at grid points, bilinear interpolation between them,
// band edges and the clamping of the ratios. Expected values are read off the chart tables
// (percent / 100) and interpolated by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "common/codefw/adjoin/adjoin_service.h"

namespace {

using codefw::ADJOIN_Service;
using ChartFn = double (*)(double, double);

constexpr double kExact = 1e-12;

struct ChartCase {
    const char* name;
    ChartFn chart;
    double r1;
    double r2;
    double expected;
    double tolerance;
};

// The cases the charts are known by.
TEST(AdjoinCharts, WorkedCases)
{
    const ChartCase cases[] = {
        // Braced (0.0001, 0.0001): rows 0 and 0.5 at the column: 0.92 + 0.9999·0.08 = 0.999992,
        // 0.88 + 0.9999·0.08 = 0.959992; 0.959992 + 0.4999·0.04/0.5 = 0.999984.
        {"braced at zero", &ADJOIN_Service::ChartBraced, 0.0, 0.0, 0.999984, 1e-9},
        // Braced (1000, 1000) -> (999.9999, 999.999): 0.54 + 1e-4·0.02/950, 0.50 + 1e-4·0.01/950,
        // then 0.50 + 1.0526e-9 + 0.001·0.04/990 = 0.5000000414567.
        {"braced at 1000", &ADJOIN_Service::ChartBraced, 1000.0, 1000.0, 0.5000000414567, 1e-11},
        // Braced (1.5, 0.75): rows 0.5 and 1 give 0.86 and 0.83, halfway between: 0.845.
        {"braced inside", &ADJOIN_Service::ChartBraced, 1.5, 0.75, 0.845, kExact},
        // Sway general (3, 0.2): column 3 of row 0.2 is 240: 2.40.
        {"general on grid", &ADJOIN_Service::ChartSwayGeneral, 3.0, 0.2, 2.40, kExact},
        // Sway pinned (0, 1000): rows 10 and 1000 at 0.0001: 1.83 + 0.9999·0.37 = 2.199963,
        // 1.71 + 0.9999·0.29 = 1.999971; 1.999971 + 0.001·0.199992/990 = 1.999971202.
        {"pinned at 1000", &ADJOIN_Service::ChartSwayPinned, 0.0, 1000.0, 1.999971202, 1e-9},
        // Sway fixed (0, 0): rows 0 and 0.2: 1.999983 and 1.859979;
        // 1.859979 + 0.1999·0.140004/0.2 = 1.999912998.
        {"fixed at zero", &ADJOIN_Service::ChartSwayFixed, 0.0, 0.0, 1.999912998, 1e-9},
        // Sway fixed (20, 3): band (16.67, 25], rows 2 and 5:
        // 0.68 + 5·0.06/8.33 = 0.7160144, 0.60 + 5·0.10/8.33 = 0.6600240;
        // 0.6600240 + 2·0.0559904/3 = 0.6973509.
        {"fixed wide column band", &ADJOIN_Service::ChartSwayFixed, 20.0, 3.0, 0.69735094, 1e-8},
        // Sway pinned (0.5, 1): rows 0.5 and 2: 2.62 + 0.5·0.38 = 2.81, 2.15 + 0.5·0.75 = 2.525;
        // 2.525 + 1·0.285/1.5 = 2.715.
        {"pinned inside", &ADJOIN_Service::ChartSwayPinned, 0.5, 1.0, 2.715, kExact},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.chart(c.r1, c.r2), c.expected, c.tolerance);
    }
}

// Row 0.5 of each chart at the columns 1 to 50: a ratio on both grids reads the table value.
TEST(AdjoinCharts, RowHalfAtEveryInnerColumn)
{
    const std::array<double, 14> columns{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12.5, 16.67, 25, 50};
    struct RowCase {
        const char* name;
        ChartFn chart;
        std::array<double, 14> percent;
    };
    const RowCase rows[] = {
        {"sway pinned", &ADJOIN_Service::ChartSwayPinned,
         {262, 200, 170, 150, 135, 123, 116, 110, 106, 100, 97, 97, 97, 96}},
        {"sway fixed", &ADJOIN_Service::ChartSwayFixed,
         {155, 140, 129, 122, 117, 109, 106, 101, 97, 94, 88, 80, 74, 68}},
        {"braced", &ADJOIN_Service::ChartBraced,
         {88, 84, 81, 79, 77, 76, 75, 74, 73, 73, 72, 71, 70, 69}},
        {"sway general", &ADJOIN_Service::ChartSwayGeneral,
         {278, 234, 218, 205, 200, 195, 191, 190, 189, 186, 182, 180, 178, 172}},
    };
    for (const RowCase& row : rows) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            SCOPED_TRACE(::testing::Message() << row.name << " column " << columns[c]);
            EXPECT_NEAR(row.chart(columns[c], 0.5), row.percent[c] / 100.0, kExact);
        }
    }
}

// Column 5 of each chart at every inner row grid value.
TEST(AdjoinCharts, ColumnFiveAtEveryInnerRow)
{
    struct ColumnCase {
        const char* name;
        ChartFn chart;
        std::vector<std::array<double, 2>> rowAndPercent;
    };
    const ColumnCase columns[] = {
        {"sway pinned", &ADJOIN_Service::ChartSwayPinned,
         {{0.5, 135}, {2, 130}, {5, 128}, {10, 127}}},
        {"sway fixed", &ADJOIN_Service::ChartSwayFixed,
         {{0.2, 120}, {0.5, 117}, {1, 108}, {2, 101}, {5, 92}, {10, 88}}},
        {"braced", &ADJOIN_Service::ChartBraced, {{0.5, 77}, {1, 75}, {2, 72}, {5, 66}, {10, 63}}},
        {"sway general", &ADJOIN_Service::ChartSwayGeneral,
         {{0.2, 220}, {0.5, 200}, {1, 180}, {2, 160}, {5, 139}, {10, 129}}},
    };
    for (const ColumnCase& column : columns) {
        for (const auto& [row, percent] : column.rowAndPercent) {
            SCOPED_TRACE(::testing::Message() << column.name << " row " << row);
            EXPECT_NEAR(column.chart(5.0, row), percent / 100.0, kExact);
        }
    }
}

// The first ratio changes band at 10, from unit steps to (10, 12.5]; the chart is continuous
// there. Braced row 0.5: column 9 and 10 are 73, column 12.5 is 72.
TEST(AdjoinCharts, ColumnBandEdgeAtTen)
{
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(9.999999, 0.5), 0.73, kExact);
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(10.0, 0.5), 0.73, kExact);
    // 0.72 + (12.5 - 10.000001)·0.01/2.5 = 0.729999996
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(10.000001, 0.5), 0.729999996, kExact);
    // 0.72 + 1.25·0.01/2.5 = 0.725
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(11.25, 0.5), 0.725, kExact);
}

// A row ratio on a grid value starts its band; just below it the band below ends there.
// Braced column 1: rows 0.5 and 1 are 88 and 85, row 0 is 92.
TEST(AdjoinCharts, RowBandEdgeOnGridValue)
{
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(1.0, 0.5), 0.88, kExact);
    // 0.88 + (0.5 - 0.4999999)·0.04/0.5 = 0.880000008
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(1.0, 0.4999999), 0.880000008, 1e-11);
    // 0.85 + (1 - 0.5000001)·0.03/0.5 = 0.879999994
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(1.0, 0.5000001), 0.879999994, 1e-11);
}

// Zero, negative, NaN and minus infinity read as the floor 0.0001 in either argument.
TEST(AdjoinCharts, RatiosAtOrBelowZeroReadAsTheFloor)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double r : {0.0, -0.0, -1.0, -1e9, nan, -inf}) {
        SCOPED_TRACE(r);
        // braced (0.0001, 0.0001) = 0.999984, see WorkedCases
        EXPECT_NEAR(ADJOIN_Service::ChartBraced(r, r), 0.999984, 1e-9);
        EXPECT_NEAR(ADJOIN_Service::ChartBraced(r, 0.0001), 0.999984, 1e-9);
        EXPECT_NEAR(ADJOIN_Service::ChartBraced(0.0001, r), 0.999984, 1e-9);
    }
    // Just above the floor the ratio is its own: braced (0.001, 0.0001):
    // 0.92 + 0.999·0.08 = 0.99992, 0.88 + 0.999·0.08 = 0.95992; + 0.4999·0.04/0.5 = 0.999912.
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(0.001, 0.0001), 0.999912, 1e-9);
}

// At or above 1000 the first argument reads as 999.9999 and the second as 999.999.
TEST(AdjoinCharts, RatiosAtOrAbove1000ReadAsTheCeilings)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double r : {1000.0, 1000.5, 1e12, inf}) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(ADJOIN_Service::ChartBraced(r, r), 0.5000000414567, 1e-11);
    }
    // The tolerance tells the two ceilings apart: the second read as 999.9999 would give
    // 0.50 + 1.0526e-9 + 1e-4·0.04/990 = 0.5000000051.
    // Just below 1000 the ratio is its own: braced (999.9, 999.9): rows 10 and 1000:
    // 0.54 + 0.1·0.02/950 = 0.540002105, 0.50 + 0.1·0.01/950 = 0.500001053;
    // 0.500001053 + 0.1·0.040001053/990 = 0.500005093.
    EXPECT_NEAR(ADJOIN_Service::ChartBraced(999.9, 999.9), 0.500005093, 1e-9);
}

}  // namespace

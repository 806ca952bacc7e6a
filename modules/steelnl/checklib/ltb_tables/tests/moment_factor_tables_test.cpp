// The committed moment-factor tables: the values the check's rules print, the bounds, the x of
// every record and the symmetry of the psi = -1 row.
#include "modules/steelnl/checklib/ltb_tables/moment_factor_tables.h"

#include <gtest/gtest.h>

namespace nenlib {
namespace {

enum class Table { Uniform, Point };

const MomentFactorTable& TableOf(Table table) {
    return table == Table::Uniform ? UniformLoadFactorTable : PointLoadFactorTable;
}

struct PrintedValue {
    Table table;
    int row;
    int column;
    double C1;
    double C2;
};

// Columns: 0 is x = -1, 50 is x = -0.5, 100 is x = 0, 150 is x = 0.5, 200 is x = 1.
// Rows: psi = 1, 0.5, 0, -0.5, -1.
constexpr PrintedValue kPrintedValues[] = {
    // end moments alone (x = -1 and 1): C2 = 0
    {Table::Uniform, 0, 0, 1.0, 0.0}, {Table::Uniform, 1, 0, 1.3155, 0.0},
    {Table::Uniform, 2, 0, 1.8027, 0.0}, {Table::Uniform, 3, 0, 2.3, 0.0},
    {Table::Uniform, 4, 0, 2.3, 0.0},
    {Table::Uniform, 0, 200, 1.0, 0.0}, {Table::Uniform, 1, 200, 1.3155, 0.0},
    {Table::Uniform, 2, 200, 1.8027, 0.0}, {Table::Uniform, 3, 200, 2.3, 0.0},
    {Table::Uniform, 4, 200, 2.3, 0.0},
    {Table::Point, 0, 0, 1.0, 0.0}, {Table::Point, 1, 0, 1.3155, 0.0},
    {Table::Point, 2, 0, 1.8027, 0.0}, {Table::Point, 3, 0, 2.3, 0.0},
    {Table::Point, 4, 0, 2.3, 0.0},
    {Table::Point, 0, 200, 1.0, 0.0}, {Table::Point, 1, 200, 1.3155, 0.0},
    {Table::Point, 2, 200, 1.8027, 0.0}, {Table::Point, 3, 200, 2.3, 0.0},
    {Table::Point, 4, 200, 2.3, 0.0},
    // the span load alone (x = 0), every row
    {Table::Uniform, 0, 100, 1.1295, 0.4615}, {Table::Uniform, 1, 100, 1.1295, 0.4615},
    {Table::Uniform, 2, 100, 1.1295, 0.4615}, {Table::Uniform, 3, 100, 1.1295, 0.4615},
    {Table::Uniform, 4, 100, 1.1295, 0.4615},
    {Table::Point, 0, 100, 1.3569, 0.5515}, {Table::Point, 1, 100, 1.3569, 0.5515},
    {Table::Point, 2, 100, 1.3569, 0.5515}, {Table::Point, 3, 100, 1.3569, 0.5515},
    {Table::Point, 4, 100, 1.3569, 0.5515},
    // x = 0.5
    {Table::Uniform, 0, 150, 1.0655, 0.2179}, {Table::Uniform, 1, 150, 1.0817, 0.2500},
    {Table::Uniform, 2, 150, 1.1172, 0.2897}, {Table::Uniform, 3, 150, 1.1781, 0.3395},
    {Table::Uniform, 4, 150, 1.2700, 0.3989},
    {Table::Point, 0, 150, 1.1644, 0.2378}, {Table::Point, 1, 150, 1.1870, 0.2761},
    {Table::Point, 2, 150, 1.2067, 0.3256}, {Table::Point, 3, 150, 1.2148, 0.3878},
    {Table::Point, 4, 150, 1.1907, 0.4676},
    // x = -0.5, psi = 1
    {Table::Uniform, 0, 50, 2.3, 1.6},
    {Table::Point, 0, 50, 2.3, 1.0486},
};

TEST(MomentFactorTables, PrintedValues) {
    for (const PrintedValue& v : kPrintedValues) {
        SCOPED_TRACE(testing::Message() << (v.table == Table::Uniform ? "uniform" : "point")
                                        << " row " << v.row << " column " << v.column);
        const MomentFactorRecord& record = TableOf(v.table)[v.row][v.column];
        EXPECT_EQ(record.C1, v.C1);
        EXPECT_EQ(record.C2, v.C2);
    }
}

class EveryRecord : public testing::TestWithParam<Table> {};

TEST_P(EveryRecord, FactorsWithinBounds) {
    const MomentFactorTable& table = TableOf(GetParam());
    for (int r = 0; r < kMomentFactorRows; ++r) {
        for (int c = 0; c < kMomentFactorColumns; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            EXPECT_GE(table[r][c].C1, 1.0);
            EXPECT_LE(table[r][c].C1, 2.3);
            EXPECT_GE(table[r][c].C2, 0.0);
            EXPECT_LE(table[r][c].C2, 1.6);
        }
    }
}

TEST_P(EveryRecord, XOfTheColumn) {
    const MomentFactorTable& table = TableOf(GetParam());
    for (int r = 0; r < kMomentFactorRows; ++r)
        for (int c = 0; c < kMomentFactorColumns; ++c)
            EXPECT_EQ(table[r][c].x, (c - 100) / 100.0) << "row " << r << " column " << c;
}

// psi = -1: the diagram for -x is the mirror image of that for x.
TEST_P(EveryRecord, OppositeEndMomentsRowSymmetricAboutZero) {
    const auto& row = TableOf(GetParam())[4];
    for (int c = 0; c < 100; ++c) {
        SCOPED_TRACE(testing::Message() << "column " << c);
        EXPECT_EQ(row[c].C1, row[200 - c].C1);
        EXPECT_EQ(row[c].C2, row[200 - c].C2);
    }
}

// No span load, no load-height effect.
TEST_P(EveryRecord, EndMomentsAloneHaveNoC2) {
    const MomentFactorTable& table = TableOf(GetParam());
    for (int r = 0; r < kMomentFactorRows; ++r) {
        EXPECT_EQ(table[r][0].C2, 0.0) << "row " << r;
        EXPECT_EQ(table[r][200].C2, 0.0) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLoads, EveryRecord, testing::Values(Table::Uniform, Table::Point),
                         [](const testing::TestParamInfo<Table>& info) {
                             return info.param == Table::Uniform ? std::string("Uniform")
                                                                 : std::string("Point");
                         });

}  // namespace
}  // namespace nenlib

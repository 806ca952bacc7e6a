// The grid protocol of the results lattice on the variant module: table 1 from the schema's cell
// rows, table 2 as each shape answers it (two tables: 0 by 0, column 3 flagged; single chain:
// 0 with count 1, every column flagged).
#include <gtest/gtest.h>

#include "common/codefw/results/tab_results.h"
#include "common/codefw/results/tests/variant_results_host.h"
#include "common/codefw/testing/variant_module/variant_results.h"

namespace {

using variantmodule::kChainResults;
using variantmodule::kTwoTablesResults;
using variantresults_test::VariantResultsHost;

struct CellCase {
    LONG row;
    LONG column;
    const char* text;
    LONG empty;
};

void ExpectUltimateCells(VariantResultsHost<codefw::TAB_Results>& host, std::span<const CellCase> cases)
{
    for (const CellCase& c : cases) {
        LONG outRow = -7;
        LONG empty = -7;
        EXPECT_EQ(host.results.TAB_Ultimate::GetCellText(c.row, c.column, outRow, empty), c.text)
            << c.row << "," << c.column;
        EXPECT_EQ(outRow, c.row);
        EXPECT_EQ(empty, c.empty) << c.row << "," << c.column;
    }
}

// Grid rows 5 and 6 of the two-table schema; width 12.5 mm.
TEST(ResultGridsTest, TwoTablesGrids)
{
    VariantResultsHost<codefw::TAB_Results> host(kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.0125;
    auto& r = host.results;
    LONG count = -7;
    EXPECT_EQ(r.TAB_Ultimate::GetTableSize(count), 0);
    EXPECT_EQ(count, 0);
    LONG flag = -7;
    EXPECT_EQ(r.TAB_Ultimate::GetColumnInfo(19, flag), 1);
    EXPECT_EQ(flag, 0);
    const CellCase cells[] = {
        {5, 1, "Grid width", 0}, {5, 2, "12.5", 0}, {5, 3, "mm", 0}, {5, 4, "", 1}, {6, 4, "end", 0},
        {6, 1, "", 1},           {4, 1, "", 1},     {7, 1, "", 1},   {5, 0, "", 1}, {5, 5, "", 1},
    };
    ExpectUltimateCells(host, std::span<const CellCase>(cells));

    count = -7;
    EXPECT_EQ(r.TAB_Service::GetTableSize(count), 0);
    EXPECT_EQ(count, 0);
    for (const auto& [column, expected] : {std::pair{3, 1}, {2, 0}, {4, 0}}) {
        flag = -7;
        EXPECT_EQ(r.TAB_Service::GetColumnInfo(column, flag), 0);
        EXPECT_EQ(flag, expected) << column;
    }
    LONG outRow = 77;
    LONG empty = -7;
    EXPECT_EQ(r.TAB_Service::GetCellText(5, 2, outRow, empty), "");
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(outRow, 77);  // not written
}

// A point not checkable shows no value in grid table 1: its record was reset (width 0); the
// labels stay.
TEST(ResultGridsTest, APointNotCheckableShowsNoValueInItsGrid)
{
    VariantResultsHost<codefw::TAB_Results> host(kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    host.Record().status = -2;
    const CellCase cells[] = {{5, 1, "Grid width", 0}, {5, 2, "", 1}, {5, 3, "", 1}, {6, 4, "end", 0}};
    ExpectUltimateCells(host, std::span<const CellCase>(cells));
}

// The chain's grid: row 2 in table 1, columns 19 and 20 only while the slendernesses differ;
// table 2 one empty column.
TEST(ResultGridsTest, SingleChainGrids)
{
    VariantResultsHost<codefw::TAB_Results> host(kChainResults);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.3;
    auto& r = host.results;
    const CellCase cells[] = {{2, 1, "Grid width", 0}, {2, 2, "300", 0}, {2, 4, "", 1}, {3, 1, "", 1}, {1, 1, "", 1}};
    ExpectUltimateCells(host, std::span<const CellCase>(cells));

    const struct {
        double slenderZ;
        LONG column;
        LONG result;
        LONG flag;
    } columns[] = {{0.0, 19, 0, 1}, {0.0, 20, 0, 1}, {0.0, 5, 1, 0}, {40.0, 19, 1, 0}, {40.0, 20, 1, 0}};
    for (const auto& c : columns) {
        host.Record().slenderZ = c.slenderZ;
        LONG flag = -7;
        EXPECT_EQ(r.TAB_Ultimate::GetColumnInfo(c.column, flag), c.result) << c.column;
        EXPECT_EQ(flag, c.flag) << c.column;
    }

    LONG count = -7;
    EXPECT_EQ(r.TAB_Service::GetTableSize(count), 0);
    EXPECT_EQ(count, 1);
    for (LONG column : {1, 3, 19}) {
        LONG flag = -7;
        EXPECT_EQ(r.TAB_Service::GetColumnInfo(column, flag), 0);
        EXPECT_EQ(flag, 1) << column;
    }
    LONG outRow = 77;
    LONG empty = -7;
    EXPECT_EQ(r.TAB_Service::GetCellText(2, 1, outRow, empty), "");
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(outRow, 77);
}

// A module may leave cells out by the results: such a cell answers as one without an entry.
bool GridValueShownWhileWide(codefw::TAB_Record& results, LONG, LONG column)
{
    return column != 2 || variantmodule::VariantRecordOf(results).width > 0.01;
}

TEST(ResultGridsTest, CellsLeftOutByTheResults)
{
    codefw::ResultsSchema schema = *kChainResults.schema;
    schema.gridCellShown = &GridValueShownWhileWide;
    codefw::ResultsModule module = kChainResults;
    module.schema = &schema;
    VariantResultsHost<codefw::TAB_Results> host(module);
    host.Record().width = 0.3;
    const CellCase wide[] = {{2, 1, "Grid width", 0}, {2, 2, "300", 0}};
    ExpectUltimateCells(host, std::span<const CellCase>(wide));
    host.Record().width = 0.005;
    const CellCase narrow[] = {{2, 1, "Grid width", 0}, {2, 2, "", 1}, {2, 3, "mm", 0}};
    ExpectUltimateCells(host, std::span<const CellCase>(narrow));
}

}  // namespace

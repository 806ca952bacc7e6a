// The grid tables: table 1 (ultimate) and table 2 (serviceability) report 0 by 0, their column
// attributes, and the cell writer of table 1 over rows 3..20 and columns 1..4. Section moduli in
// system 1 are in mm3.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "modules/steeljp/tests/results_items_host.h"

namespace {

using steeljp_test::ResultsHost;

// Host property codes of the fibre distances: section values 18, 19 (y) and 16, 17 (z).
constexpr LONG kCodeY1 = 16;
constexpr LONG kCodeY2 = 17;
constexpr LONG kCodeZ1 = 18;
constexpr LONG kCodeZ2 = 19;

// Bundles the returned text with the two output arguments of GetCellText, so that a test can check
// all three from one call.
struct Cell {
    std::string text;
    LONG row;
    LONG empty;
};

Cell UltimateCell(ResultsHost& host, LONG row, LONG column)
{
    // The start value -99 is neither a row used in these tests nor a valid empty flag, so an
    // output that GetCellText left unwritten would fail the comparison.
    Cell cell{"", -99, -99};
    // Both tables are reached through the same object and have methods of the same names. The
    // qualified call picks the ultimate table and also bypasses virtual dispatch.
    cell.text = host.tables.TAB_Ultimate::GetCellText(row, column, cell.row, cell.empty);
    return cell;
}

TEST(ResultsTablesGrid, BothTablesReportNoRowsAndNoColumns)
{
    ResultsHost host;
    // The count starts at 7 so that the expected 0 must have been written by the call. It is set
    // again before the second table for the same reason.
    LONG count = 7;
    EXPECT_EQ(host.tables.TAB_Ultimate::GetTableSize(count), 0);
    EXPECT_EQ(count, 0);
    count = 7;
    EXPECT_EQ(host.tables.TAB_Service::GetTableSize(count), 0);
    EXPECT_EQ(count, 0);
}

TEST(ResultsTablesGrid, ColumnAttributes)
{
    ResultsHost host;
    // The list goes beyond columns 1 to 4 on both sides, because the answer does not depend on a
    // valid column. The ultimate table returns 1 and clears the flag throughout; the service table
    // returns 0 and raises the flag for column 3 alone.
    for (LONG column : {-1, 0, 1, 2, 3, 4, 5, 100}) {
        LONG flag = 9;
        EXPECT_EQ(host.tables.TAB_Ultimate::GetColumnInfo(column, flag), 1) << column;
        EXPECT_EQ(flag, 0) << column;
        flag = 9;
        EXPECT_EQ(host.tables.TAB_Service::GetColumnInfo(column, flag), 0) << column;
        EXPECT_EQ(flag, column == 3 ? 1 : 0) << column;
    }
}

TEST(ResultsTablesGrid, ServiceCellsAreEmptyAndLeaveTheRowAlone)
{
    ResultsHost host;
    for (LONG row : {0, 3, 8, 20}) {
        // The marker 77 has to survive the call. The ultimate table differs here: it writes the
        // requested row back even for a cell outside its range.
        LONG outRow = 77;
        LONG empty = 0;
        EXPECT_EQ(host.tables.TAB_Service::GetCellText(row, 1, outRow, empty), "");
        EXPECT_EQ(empty, 1);
        EXPECT_EQ(outRow, 77);
    }
}

// "@n": language string n; "" with empty 1: a cell without an entry.
struct GridRow {
    LONG row;
    std::array<const char*, 4> columns;  // null: no entry
};

// Selector 0, equal fibres; Wy1 = 1.175e-3 m3, Wz1 = 1.74e-4, Wy2 = 1.2e-3, Wz2 = 1.8e-4.
const GridRow kFirstSetEqualFibres[] = {
    {3, {nullptr, nullptr, nullptr, "@21241"}},
    {4, {nullptr, nullptr, nullptr, "@21242"}},
    {5, {"@21462", nullptr, nullptr, nullptr}},
    {6, {nullptr, nullptr, nullptr, "@21243"}},
    {7, {nullptr, nullptr, nullptr, "@21244"}},
    {8, {"@21463", "1175000", "mm3", "@21245"}},
    {9, {"@21465", "174000", "mm3", "@21246"}},
    {10, {"H", nullptr, nullptr, nullptr}},
    {11, {"B", nullptr, nullptr, nullptr}},
    {12, {"B2", nullptr, nullptr, nullptr}},
    {13, {"tf", nullptr, nullptr, nullptr}},
    {14, {"tf2", nullptr, nullptr, nullptr}},
    {15, {"@21263", nullptr, nullptr, nullptr}},
    {16, {nullptr, nullptr, nullptr, "@21247"}},
    {17, {nullptr, nullptr, nullptr, "@21248"}},
    {18, {nullptr, nullptr, nullptr, nullptr}},
    {19, {"@21468", "1200000", "mm3", "@21337"}},
    {20, {"@21466", "180000", "mm3", "@21338"}},
};

// The six moduli all differ, so a cell that read the wrong field would show a wrong number. They
// are in m3 and appear in mm3, a factor of 1e9: 1.175e-3 becomes 1175000. The two reserved fields
// supply rows 8 and 9 when the second set is selected.
void FillModuli(ResultsHost& host)
{
    steeljp::CODE_Result& r = host.Record();
    r.Wy1 = 1.175e-3;
    r.Wz1 = 1.74e-4;
    r.Wy2 = 1.2e-3;
    r.Wz2 = 1.8e-4;
    r.reserved45 = 2e-3;
    r.reserved46 = 3e-4;
}

std::string Resolve(ResultsHost& host, const char* want)
{
    const std::string text(want);
    // "@21463" becomes language string 21463, and a text such as "mm3" passes unchanged. The empty
    // check comes before the first character is read. What follows "@" must be a number, since
    // std::stoi throws otherwise.
    return !text.empty() && text[0] == '@' ? host.String(std::stoi(text.substr(1))) : text;
}

TEST(ResultsTablesGrid, EveryCellOfTheUltimateTable)
{
    ResultsHost host;
    // Expected labels come from the same language table as the cells. Without a loaded table both
    // sides could be empty and the comparison would prove nothing.
    ASSERT_TRUE(host.Loaded());
    FillModuli(host);
    // Equal y distances select label 21463 for row 8; differing ones would turn it into 21464 and
    // the symbol into 21335.
    host.SectionProperty(kCodeY1, 0.2);
    host.SectionProperty(kCodeY2, 0.2);
    for (const GridRow& row : kFirstSetEqualFibres) {
        for (LONG column = 1; column <= 4; ++column) {
            // Table columns count from 1 and the array from 0. A null entry expects an empty text
            // with the flag 1, which is different from a listed cell whose text happens to be
            // empty.
            const char* want = row.columns[static_cast<std::size_t>(column - 1)];
            const Cell cell = UltimateCell(host, row.row, column);
            EXPECT_EQ(cell.row, row.row);
            EXPECT_EQ(cell.empty, want ? 0 : 1) << "row " << row.row << " column " << column;
            EXPECT_EQ(cell.text, want ? Resolve(host, want) : "") << "row " << row.row << " column " << column;
        }
    }
}

TEST(ResultsTablesGrid, CellsOutsideTheTableAreEmptyAndGiveTheRowBack)
{
    ResultsHost host;
    // Cells 10,2 and 18,1 lie inside the grid but have no entry; the others miss its rows or
    // columns. All of them report the requested row back, even -1.
    const std::pair<LONG, LONG> cells[] = {{10, 2}, {18, 1}, {2, 4}, {21, 1}, {-1, 1}, {0, 0}, {8, 0}, {8, 5}, {3, -4}};
    for (const auto& [row, column] : cells) {
        const Cell cell = UltimateCell(host, row, column);
        EXPECT_EQ(cell.text, "") << row << "," << column;
        EXPECT_EQ(cell.empty, 1) << row << "," << column;
        EXPECT_EQ(cell.row, row) << row << "," << column;
    }
    const Cell h = UltimateCell(host, 10, 1);
    EXPECT_EQ(h.text, "H");
    EXPECT_EQ(h.empty, 0);
}

// Fibres 0.5e-6 apart count as equal, 2e-6 apart as differing.
TEST(ResultsTablesGrid, DifferingFibresNameTheFirstModulus)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    FillModuli(host);
    host.SectionProperty(kCodeY1, 0.2);
    // The distances differ by 5e-7 on both axes, which is within the tolerance, so rows 8 and 9
    // keep the labels for equal fibres.
    host.SectionProperty(kCodeY2, 0.2000005);
    host.SectionProperty(kCodeZ1, 0.1);
    host.SectionProperty(kCodeZ2, 0.1000005);
    EXPECT_EQ(UltimateCell(host, 8, 1).text, host.String(21463));
    EXPECT_EQ(UltimateCell(host, 8, 4).text, host.String(21245));
    EXPECT_EQ(UltimateCell(host, 9, 1).text, host.String(21465));
    EXPECT_EQ(UltimateCell(host, 9, 4).text, host.String(21246));
    // Only the y pair now differs by 2e-6, so row 8 must change while row 9 stays. This shows that
    // each axis is judged by its own pair of distances.
    host.SectionProperty(kCodeY2, 0.200002);
    EXPECT_EQ(UltimateCell(host, 8, 1).text, host.String(21464));
    EXPECT_EQ(UltimateCell(host, 8, 4).text, host.String(21335));
    EXPECT_EQ(UltimateCell(host, 9, 1).text, host.String(21465));  // z still equal
    // The other z distance is still 0.1000005, so the difference is 2.5e-6 and row 9 switches to
    // the labels for differing fibres.
    host.SectionProperty(kCodeZ1, 0.099998);
    EXPECT_EQ(UltimateCell(host, 9, 1).text, host.String(21467));
    EXPECT_EQ(UltimateCell(host, 9, 4).text, host.String(21336));
    EXPECT_EQ(UltimateCell(host, 8, 2).text, "1175000");  // the value does not follow the fibres
}

TEST(ResultsTablesGrid, SecondSetOfModuli)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    FillModuli(host);
    host.SectionProperty(kCodeY2, 0.3);  // differing fibres do not matter for the second set
    // Selector 1 takes the moduli from reserved45 and reserved46: 2e-3 m3 shows as 2000000 and
    // 3e-4 m3 as 300000. The labels change with them.
    host.Record().gridSelector = 1;
    EXPECT_EQ(UltimateCell(host, 8, 1).text, host.String(21552));
    EXPECT_EQ(UltimateCell(host, 8, 2).text, "2000000");
    EXPECT_EQ(UltimateCell(host, 8, 3).text, "mm3");
    EXPECT_EQ(UltimateCell(host, 8, 4).text, host.String(21551));
    EXPECT_EQ(UltimateCell(host, 9, 1).text, host.String(21554));
    EXPECT_EQ(UltimateCell(host, 9, 2).text, "300000");
    EXPECT_EQ(UltimateCell(host, 9, 4).text, host.String(21553));
    // The second set also answers to -1, so the selector is not tested for the value 1 alone.
    host.Record().gridSelector = -1;
    EXPECT_EQ(UltimateCell(host, 8, 1).text, host.String(21552));
    EXPECT_EQ(UltimateCell(host, 19, 2).text, "1200000");  // rows 19 and 20 have one set only
}

TEST(ResultsTablesGrid, ListedCellsStayNotEmptyWithoutLanguageOrUnits)
{
    ResultsHost host;
    FillModuli(host);
    host.FreeLanguage();
    host.tables.SetUnitService(nullptr);
    // The cells cover what a missing service can blank: language texts (3,4 and 8,1), converted
    // values (8,2 and 19,2) and a unit name (8,3). The flag stays 0 because it tells whether the
    // cell is listed, not whether a text could be produced.
    for (const auto& [row, column] : {std::pair<LONG, LONG>{3, 4}, {8, 1}, {8, 2}, {8, 3}, {19, 2}}) {
        const Cell cell = UltimateCell(host, row, column);
        EXPECT_EQ(cell.text, "") << row << "," << column;
        EXPECT_EQ(cell.empty, 0) << row << "," << column;
    }
    // This label is a fixed text and not a language string, so it survives without the language
    // table.
    EXPECT_EQ(UltimateCell(host, 13, 1).text, "tf");
}

}  // namespace

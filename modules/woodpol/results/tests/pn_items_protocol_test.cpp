// The item protocol of woodpol's results: the count, the numbers at and beyond its ends, the
// kinds, the column titles and the cells of grid table 1, through the real language library.
#include <gtest/gtest.h>

#include "modules/woodpol/results/tests/pn_results_host.h"

namespace pn_items_protocol_test {
namespace {

using woodpol_test::PnResultsHost;

TEST(PnItemsProtocol, CountsTwoHundredFourteenItems)
{
    PnResultsHost h;
    ASSERT_TRUE(h.Loaded());
    EXPECT_EQ(h.tables.GetItemCount(), 214);
    EXPECT_EQ(h.tables.TAB_Ultimate::GetItemCount(), 94);
    // The serviceability table counts up to its highest id, 120.
    EXPECT_EQ(h.tables.TAB_Service::GetItemCount(), 120);
}

struct EndCase {
    SHORT item;
    int present;
    SHORT kind;
};

// Item 0 is the titles row; 121 to 214 are counted, never present; beyond them nothing.
const EndCase kEndCases[] = {
    {0, 1, 5}, {1, 1, 7}, {94, 0, 7}, {95, 0, 1}, {120, 0, 2}, {121, 0, 0},
    {214, 0, 0}, {215, 0, 0}, {-1, 0, 0}, {-300, 0, 0}, {32767, 0, 0},
};

TEST(PnItemsProtocol, ItemNumbersAtAndBeyondTheEnds)
{
    PnResultsHost h;
    for (const EndCase& c : kEndCases) {
        EXPECT_EQ(h.Present(c.item), c.present) << c.item;
        EXPECT_EQ(h.Kind(c.item), c.kind) << c.item;
        // An absent item of the tables still answers its texts; those beyond them have none.
        if (c.item < 0 || c.item > 120) {
            for (SHORT column = 0; column <= 6; ++column) EXPECT_EQ(h.Text(c.item, column), "") << c.item;
        }
    }
}

TEST(PnItemsProtocol, KindsOfTheUltimateAndServiceItems)
{
    PnResultsHost h;
    const SHORT headings[] = {12, 33, 40, 51, 60, 70, 88, 93, 95, 114};
    const SHORT subHeadings[] = {72, 80, 98, 101, 104, 107, 110, 113, 117, 120};
    for (SHORT item : headings) EXPECT_EQ(h.Kind(item), 1) << item;
    for (SHORT item : subHeadings) EXPECT_EQ(h.Kind(item), 2) << item;
    for (SHORT item = 34; item <= 39; ++item) EXPECT_EQ(h.Kind(item), 6) << item;
    for (SHORT item : {96, 97, 99, 100, 111, 112, 115, 116, 118, 119}) EXPECT_EQ(h.Kind(item), 6) << item;
    for (SHORT item : {1, 11, 32, 41, 59, 71, 87, 92, 94}) EXPECT_EQ(h.Kind(item), 7) << item;
}

TEST(PnItemsProtocol, TitlesAndHeadingsThroughTheLanguageLibrary)
{
    PnResultsHost h;
    const char* titles[] = {"Symbol", "Value", "Unit", "Description", "Reference"};
    for (SHORT column = 1; column <= 5; ++column) EXPECT_EQ(h.Text(0, column), titles[column - 1]);
    EXPECT_EQ(h.Text(0, 6), "");
    EXPECT_EQ(h.Text(0, 0), "");
    // A heading answers every column with its text, inside 1..5 or not.
    EXPECT_EQ(h.Text(12, 0), "Fire design");
    EXPECT_EQ(h.Text(12, 9), "Fire design");
    EXPECT_EQ(h.Text(72, 4), "Buckling about the y axis");
    // A value row has no text outside its five columns.
    EXPECT_EQ(h.Text(11, 1), "Service class");
    EXPECT_EQ(h.Text(11, 6), "");
    // Item 34 is never present, and answers its text in every column.
    EXPECT_EQ(h.Present(34), 0);
    for (SHORT column = 1; column <= 5; ++column) EXPECT_EQ(h.Text(34, column), "Internal forces");
}

TEST(PnItemsProtocol, TextsAreEmptyWithoutTheLanguageLibrary)
{
    PnResultsHost h;
    h.FreeLanguage();
    EXPECT_EQ(h.Text(0, 1), "");
    EXPECT_EQ(h.Text(12, 1), "");
    EXPECT_EQ(h.Text(1, 5), "[PN-EN 338]");  // a literal reference stays
}

TEST(PnItemsProtocol, GridTableOneHasNoRowsAndTheCellsOfColumnFour)
{
    PnResultsHost h;
    LONG count = -1;
    EXPECT_EQ(h.tables.TAB_Ultimate::GetTableSize(count), 0);
    EXPECT_EQ(count, 0);
    LONG flag = -1;
    for (LONG column : {1, 12, 13, 14, 15, 16}) {
        EXPECT_EQ(h.tables.TAB_Ultimate::GetColumnInfo(column, flag), 0);
        EXPECT_EQ(flag, column == 13 || column == 15 ? 1 : 0) << column;
    }
    LONG empty = -1;
    EXPECT_EQ(h.Cell(3, 4, empty), "Cross-section");
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(h.Cell(20, 4, empty), "Shear area along the z axis");
    for (const auto& [row, column] : {std::pair<LONG, LONG>{3, 3}, {5, 4}, {2, 4}, {21, 4}, {12, 4}, {18, 4}}) {
        EXPECT_EQ(h.Cell(row, column, empty), "") << row << "," << column;
        EXPECT_EQ(empty, 1) << row << "," << column;
    }
    // Rows 8 and 9: the fibres of y (18, 19) and of z (16, 17), alike or differing by 2e-12.
    h.Section(18, 0.1);
    h.Section(19, 0.1);
    h.Section(16, 0.05);
    h.Section(17, 0.05 + 2e-12);
    EXPECT_EQ(h.Cell(8, 4, empty), "Distance of the fibres from the y axis");
    EXPECT_EQ(h.Cell(9, 4, empty), "Distances of the left and right fibres from the z axis");
    // The serviceability grid: 0 rows, column 3 flagged, every cell empty.
    EXPECT_EQ(h.tables.TAB_Service::GetColumnInfo(3, flag), 0);
    EXPECT_EQ(flag, 1);
}

}  // namespace
}  // namespace pn_items_protocol_test

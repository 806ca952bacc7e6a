// The item protocol of the results tables: count, kinds, the title row, headings, numbers and
// columns out of range, and the split between the ultimate and the serviceability items.
#include <gtest/gtest.h>

#include <array>

#include "modules/steeljp/results/aij_items.h"
#include "modules/steeljp/tests/results_items_host.h"

namespace {

using steeljp_test::ResultsHost;

// Kinds of items 1..98 as the item list gives them: 1 heading, 2 sub-heading, 7 clause row,
// 6 force or stress row, 0 for 95 and 96.
constexpr std::array<SHORT, 99> kKinds = {
    5,                                            // 0: column titles
    7, 7, 7, 7,                                   // 1-4 material
    1, 2, 7, 7, 7, 7, 2, 7, 7, 7, 7,              // 5-15 width-thickness
    1, 7, 7, 7, 7, 7, 7, 7, 7,                    // 16-24 lateral-torsional buckling
    1, 2, 7, 7, 7, 7, 7, 7, 7, 2, 7, 7, 7, 7, 7, 7, 7,  // 25-41 flexural buckling
    1, 6, 6, 6, 6, 6,                             // 42-47 forces
    1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,              // 48-58 stresses
    1, 7, 7, 7, 7, 7, 7, 7,                       // 59-66 allowable stresses
    1, 2, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,  // 67-81 section checks
    2, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 0, 0,  // 82-96 stability checks
    1, 6,                                         // 97-98 unity factor
};

TEST(ResultsItemsProtocol, CountsNinetyEightUltimateItemsAndNoServiceItems)
{
    ResultsHost host;
    // The qualified calls below bypass any override and ask the two base classes directly, so the
    // 98 items of the whole are seen to come from the ultimate side and none from the
    // serviceability side.
    EXPECT_EQ(host.tables.GetItemCount(), 98);
    EXPECT_EQ(host.tables.TAB_Ultimate::GetItemCount(), 98);
    EXPECT_EQ(host.tables.TAB_Service::GetItemCount(), 0);
    EXPECT_EQ(steeljp::AijItems().size(), 98u);
}

TEST(ResultsItemsProtocol, KindOfEveryItem)
{
    ResultsHost host;
    // The record is left as reset, so most of these items would not be shown. Kind must not depend
    // on presence: item 5 answers 1 although no width-thickness limit is set.
    for (SHORT item = 0; item <= 98; ++item)
        EXPECT_EQ(host.tables.GetItemKind(item), kKinds[static_cast<std::size_t>(item)]) << "item " << item;
}

TEST(ResultsItemsProtocol, ItemZeroIsTheRowOfColumnTitles)
{
    ResultsHost host;
    // Without the language library both sides of the comparison with host.String further down
    // would be empty and equal, so the test stops here if it did not load.
    ASSERT_TRUE(host.Loaded());
    EXPECT_EQ(host.tables.IsItemPresent(0), 1);
    EXPECT_EQ(host.tables.GetItemKind(0), 5);
    EXPECT_EQ(host.Text(0, 1), "Symbol");
    EXPECT_EQ(host.Text(0, 2), "Value");
    EXPECT_EQ(host.Text(0, 3), "Unit / verdict");
    EXPECT_EQ(host.Text(0, 4), "Description");
    EXPECT_EQ(host.Text(0, 5), "Reference");
    // The five titles have consecutive string ids: column 1 takes 21000 and column 5 takes 21004.
    for (SHORT column = 1; column <= 5; ++column) EXPECT_EQ(host.Text(0, column), host.String(21000 + column - 1));
    EXPECT_EQ(host.Text(0, 0), "");
    EXPECT_EQ(host.Text(0, 6), "");
    EXPECT_EQ(host.Text(0, -1), "");
}

TEST(ResultsItemsProtocol, NumbersOutsideTheListAreAbsentWithoutKindOrText)
{
    ResultsHost host;
    // The numbers next to the valid range, a valid number with its sign turned, and both ends of
    // SHORT. The last matters because -32768 has no positive counterpart in 16 bits, so a lookup
    // that negates or narrows could land inside the list.
    for (SHORT item : {SHORT{99}, SHORT{100}, SHORT{-1}, SHORT{-98}, SHORT{32767}, SHORT{-32768}}) {
        EXPECT_EQ(host.tables.IsItemPresent(item), 0) << item;
        EXPECT_EQ(host.tables.GetItemKind(item), 0) << item;
        for (SHORT column = -1; column <= 6; ++column) EXPECT_EQ(host.Text(item, column), "") << item;
    }
    // The title row belongs to the combined tables. The ultimate part counts its items from 1 and
    // treats 0 as outside its list, although host.tables answers kind 5 for the same number.
    EXPECT_EQ(host.tables.TAB_Ultimate::IsItemPresent(0), 0);
    EXPECT_EQ(host.tables.TAB_Ultimate::GetItemKind(0), 0);
    EXPECT_EQ(host.tables.TAB_Ultimate::GetItemText(0, 1), "");
}

TEST(ResultsItemsProtocol, HeadingsGiveTheirTextInEveryColumn)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    // Pairs of item number and language string id, for the headings and sub-headings that have a
    // text. Item 97 is a heading by kind but has none, so it is checked apart at the end.
    const std::pair<SHORT, int> headings[] = {{5, 21261},  {6, 21262},  {11, 21297}, {16, 21099}, {25, 21124},
                                              {26, 21031}, {34, 21032}, {42, 21057}, {48, 21077}, {59, 21589},
                                              {67, 21036}, {68, 21037}, {82, 21038}};
    for (const auto& [item, id] : headings) {
        EXPECT_FALSE(host.String(id).empty()) << id;
        // A heading ignores the column altogether, so columns far outside 1 to 5 must give the
        // same text as column 1. Ordinary rows and the title row give an empty text there.
        for (SHORT column : {SHORT{-3}, SHORT{0}, SHORT{1}, SHORT{2}, SHORT{5}, SHORT{6}, SHORT{99}})
            EXPECT_EQ(host.Text(item, column), host.String(id)) << "item " << item << " column " << column;
    }
    for (SHORT column = -1; column <= 6; ++column) EXPECT_EQ(host.Text(97, column), "");
}

TEST(ResultsItemsProtocol, RowsGiveNothingOutsideColumnsOneToFive)
{
    ResultsHost host;
    host.Record().F = 235e6;
    for (SHORT item = 1; item <= 98; ++item) {
        // Headings are left out because they answer in every column. Items 95 and 96 have kind 0
        // but are still rows, so they stay in the loop.
        if (kKinds[static_cast<std::size_t>(item)] == 1 || kKinds[static_cast<std::size_t>(item)] == 2) continue;
        EXPECT_EQ(host.Text(item, 0), "") << item;
        EXPECT_EQ(host.Text(item, 6), "") << item;
        EXPECT_EQ(host.Text(item, -1), "") << item;
    }
    // Shows that item 1 does have text inside the valid columns, so the empty answers above come
    // from the column number.
    EXPECT_EQ(host.Text(1, 1), "F");
}

TEST(ResultsItemsProtocol, EveryLanguageStringOfTheListIsInTheLibrary)
{
    ResultsHost host;
    ASSERT_TRUE(host.Loaded());
    for (const steeljp::ItemRow& row : steeljp::AijItems()) {
        for (const steeljp::ItemCell& cell : row.columns) {
            // The stringId of a cell is looked up just for cells whose source is String; cells
            // with another source are passed over.
            if (cell.source == steeljp::ItemCell::Source::String) {
                EXPECT_FALSE(host.String(cell.stringId).empty()) << cell.stringId;
            }
        }
    }
    // Verdict texts (21234, 21235, 21236, 21298) and the two axial force descriptions (21567,
    // 21568) are chosen from the record or the forces when a cell is asked, so they are named here
    // besides the walk through the list.
    for (int id : {21234, 21235, 21236, 21298, 21567, 21568}) EXPECT_FALSE(host.String(id).empty()) << id;
}

// The language library gone: language texts are empty, literals and values stay.
TEST(ResultsItemsProtocol, WithoutTheLanguageLibraryOnlyLiteralsAndValuesRemain)
{
    ResultsHost host;
    host.Record().F = 235e6;
    host.Record().flangeCheck = 0.5;
    // The record is filled first, so the number 235 and the literals have something to show once
    // the language texts are gone.
    host.FreeLanguage();
    EXPECT_EQ(host.Text(0, 1), "");
    EXPECT_EQ(host.Text(1, 1), "F");
    EXPECT_EQ(host.Text(1, 2), "235");
    EXPECT_EQ(host.Text(1, 3), "MPa");
    EXPECT_EQ(host.Text(1, 4), "");
    EXPECT_EQ(host.Text(1, 5), "");
    EXPECT_EQ(host.Text(5, 1), "");
    // A flangeCheck of 0.5 passes, but the verdict is a language string and so comes out empty,
    // while the formula and the clause beside it are literals.
    EXPECT_EQ(host.Text(69, 3), "");
    EXPECT_EQ(host.Text(69, 4), "(b/tf)/(b/tf),max");
    EXPECT_EQ(host.Text(69, 5), "[8.1.(1)]");
}

// Without a unit service values and unit names are empty; the literals stay.
TEST(ResultsItemsProtocol, WithoutAUnitServiceValuesAndUnitsAreEmpty)
{
    ResultsHost host;
    host.Record().F = 235e6;
    host.tables.SetUnitService(nullptr);
    EXPECT_EQ(host.Text(1, 1), "F");
    EXPECT_EQ(host.Text(1, 2), "");
    EXPECT_EQ(host.Text(1, 3), "");
    // A missing unit service is a permitted state and leaves the error flag at 0, unlike a service
    // that is there and fails.
    EXPECT_EQ(host.tables.GetError(), 0);
}

TEST(ResultsItemsProtocol, AUnitServiceFailureEmptiesTheCellAndSetsTheErrorFlag)
{
    ResultsHost host;
    host.Record().F = 235e6;
    host.Units().Log().FailCall(host::UnitService::SlotFormat, 0, E_FAIL);
    EXPECT_EQ(host.Text(1, 2), "");
    EXPECT_EQ(host.tables.GetError(), 1);
    host.Units().Log().ClearFaults();
    host.tables.Clear();
    host.Units().Log().FailCall(host::UnitService::SlotGetName, 0, E_FAIL);
    EXPECT_EQ(host.Text(1, 3), "");
    EXPECT_EQ(host.tables.GetError(), 1);
    // A failed unit name costs its own cell alone: the value in column 2 of the same row is still
    // formatted.
    EXPECT_EQ(host.Text(1, 2), "235");
    // A text the host failed to make is not kept: asked again, it comes.
    host.Units().Log().ClearFaults();
    EXPECT_EQ(host.Text(1, 3), "MPa");
}

// A second view made by Assign answers with the same record and host data.
TEST(ResultsItemsProtocol, AnAssignedViewAnswersTheSame)
{
    ResultsHost host;
    host.Record().F = 235e6;
    // Status and ratio are given values that can be told from a reset record, and the moment makes
    // items 97 and 98 present. A view that missed the record or the host's forces would then
    // differ somewhere in the loop.
    host.Record().status = 0;
    host.Record().governingRatio = 1.25;
    host.Forces().momentY = 40e3;
    steeljp::RES_Results view;
    view.Assign(host.tables);
    for (SHORT item = 0; item <= 98; ++item) {
        EXPECT_EQ(view.IsItemPresent(item), host.tables.IsItemPresent(item)) << item;
        for (SHORT column = 1; column <= 5; ++column)
            EXPECT_EQ(view.GetItemText(item, column), host.Text(item, column)) << item;
    }
    EXPECT_EQ(view.GetItemText(98, 2), "1.25");
    // Reset clears the view's record and lets go of its unit service, which is why the ratio reads
    // 0.0 and its cell is empty. The release that follows must therefore cope with a view already
    // reset.
    view.Reset();
    EXPECT_EQ(view.GetResultRecord().governingRatio, 0.0);
    EXPECT_EQ(view.GetItemText(98, 2), "");  // no unit service any more
    view.ReleaseHostData();
}

}  // namespace

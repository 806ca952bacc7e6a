// The item protocol of the results lattice on the variant module, in both shapes: numbering,
// presence, kinds and column texts, worked from the variant's rows (variant_results.cpp).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "common/codefw/results/report_keys.h"
#include "common/codefw/results/tab_results.h"
#include "common/codefw/results/tests/variant_results_host.h"
#include "common/codefw/testing/variant_module/variant_results.h"

namespace {

using variantmodule::kChainResults;
using variantmodule::kTwoTablesResults;
using variantresults_test::VariantResultsHost;

struct ItemCase {
    SHORT item;
    int present;
    SHORT kind;
    std::array<const char*, 5> columns;
};

void ExpectItems(VariantResultsHost<codefw::TAB_Results>& host, std::span<const ItemCase> cases)
{
    for (const ItemCase& c : cases) {
        EXPECT_EQ(host.results.IsItemPresent(c.item), c.present) << "item " << c.item;
        EXPECT_EQ(host.results.GetItemKind(c.item), c.kind) << "item " << c.item;
        for (SHORT column = 1; column <= 5; ++column)
            EXPECT_EQ(host.results.GetItemText(c.item, column), c.columns[static_cast<std::size_t>(column - 1)])
                << "item " << c.item << " column " << column;
    }
}

// Width 12.5 mm, ratio 0.8, no stress, deflection 3 mm.
TEST(ResultItemsTest, TwoTablesNumberTheServiceItemsOnAfterTheUltimateOnes)
{
    VariantResultsHost<codefw::TAB_Results> host(kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.0125;
    host.Record().ratio = 0.8;
    host.Record().deflection = 0.003;
    EXPECT_EQ(host.results.GetItemCount(), 6);
    EXPECT_EQ(host.results.TAB_Ultimate::GetItemCount(), 4);
    EXPECT_EQ(host.results.TAB_Service::GetItemCount(), 2);
    const ItemCase cases[] = {
        {0, 1, 5, {"Sym", "Val", "Uni", "Des", "Ref"}},
        {1, 1, 1, {"Resistance", "Resistance", "Resistance", "Resistance", "Resistance"}},
        {2, 1, 7, {"b", "12.5", "mm", "Width", "(3.1)"}},
        {3, 1, 7, {"UF", "0.8", "passed", "Unity", "(6.2)"}},  // 0.8 <= 1.0
        {4, 0, 6, {"s", "", "", "", ""}},  // no stress
        {5, 1, 1, {"Serviceability", "Serviceability", "Serviceability", "Serviceability", "Serviceability"}},
        {6, 1, 7, {"w", "3", "mm", "", "(7.1)"}},
        {7, 0, 0, {"", "", "", "", ""}},
        {-1, 0, 0, {"", "", "", "", ""}},
    };
    ExpectItems(host, std::span<const ItemCase>(cases));
    // Titles and value rows answer nothing outside columns 1..5; a heading answers every column.
    EXPECT_EQ(host.results.GetItemText(0, 0), "");
    EXPECT_EQ(host.results.GetItemText(0, 6), "");
    EXPECT_EQ(host.results.GetItemText(2, 6), "");
    EXPECT_EQ(host.results.GetItemText(5, 0), "Serviceability");
    EXPECT_EQ(host.results.GetItemText(5, 9), "Serviceability");
}

// A point not checkable (status -2) holds no worked values: only the kept heading applies,
// whatever its reset record's fields hold, in either shape.
TEST(ResultItemsTest, APointNotCheckableShowsOnlyItsKeptItems)
{
    VariantResultsHost<codefw::TAB_Results> host(kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.0125;
    host.Record().ratio = 0.8;
    host.Record().deflection = 0.003;
    host.Record().status = -2;
    const int present[] = {1, 1, 0, 0, 0, 0, 0};  // items 0 (the titles) to 6
    for (SHORT item = 0; item <= 6; ++item)
        EXPECT_EQ(host.results.IsItemPresent(item), present[static_cast<std::size_t>(item)]) << "item " << item;
    host.Record().status = 1;
    EXPECT_EQ(host.results.IsItemPresent(2), 1);
    EXPECT_EQ(host.results.IsItemPresent(6), 1);
    EXPECT_FALSE(host.results.IsItemWithheld(2));

    VariantResultsHost<codefw::TAB_Results> chain(kChainResults);
    ASSERT_TRUE(chain.Loaded());
    chain.Record().width = 0.0125;
    chain.Record().status = -2;
    EXPECT_EQ(chain.results.IsItemPresent(2), 0);
    EXPECT_TRUE(chain.results.IsItemWithheld(2));
    EXPECT_FALSE(chain.results.IsItemWithheld(0));    // the titles
    EXPECT_FALSE(chain.results.IsItemWithheld(200));  // no item
}

// Verdicts of the ratio row: up to 1.0 passes; above, or a ratio that is not finite, fails.
TEST(ResultItemsTest, VerdictColumnFollowsTheRatio)
{
    VariantResultsHost<codefw::TAB_Results> host(kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    const struct {
        double ratio;
        const char* verdict;
    } cases[] = {{0.0, "passed"}, {1.0, "passed"}, {1.000001, "failed"}, {NAN, "failed"}, {INFINITY, "failed"}};
    for (const auto& c : cases) {
        host.Record().ratio = c.ratio;
        EXPECT_EQ(host.results.GetItemText(3, 3), c.verdict) << c.ratio;
    }
    host.Record().ratio = NAN;  // never present, and no value text
    EXPECT_EQ(host.results.IsItemPresent(3), 0);
    EXPECT_EQ(host.results.GetItemText(3, 2), "");
}

// The chain: 102 items in one list, headings at 1, 21, ..., 101, width rows at even numbers,
// stress rows at the other odd numbers; titles 309..313. Width 300 mm, no stress.
TEST(ResultItemsTest, SingleChainHoldsOneHundredAndTwoItems)
{
    VariantResultsHost<codefw::TAB_Results> host(kChainResults);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.3;
    EXPECT_EQ(host.results.GetItemCount(), 102);
    EXPECT_EQ(host.results.TAB_Service::GetItemCount(), 0);
    const ItemCase cases[] = {
        {0, 1, 5, {"Symbol", "Value", "Unit", "Description", "Reference"}},
        {1, 1, 1, {"Group 0", "Group 0", "Group 0", "Group 0", "Group 0"}},
        {2, 1, 7, {"b", "300", "mm", "Width", "(4.1)"}},
        {3, 0, 6, {"s", "", "", "", ""}},
        {41, 1, 1, {"Group 2", "Group 2", "Group 2", "Group 2", "Group 2"}},
        {99, 0, 6, {"s", "", "", "", ""}},
        {101, 1, 1, {"Group 5", "Group 5", "Group 5", "Group 5", "Group 5"}},
        {102, 1, 7, {"b", "300", "mm", "Width", "(4.1)"}},
        {103, 0, 0, {"", "", "", "", ""}},
        {-1, 0, 0, {"", "", "", "", ""}},
    };
    ExpectItems(host, std::span<const ItemCase>(cases));
    int headings = 0;
    int widthRows = 0;
    for (SHORT item = 1; item <= 102; ++item) {
        headings += host.results.GetItemKind(item) == 1 ? 1 : 0;
        widthRows += host.results.GetItemKind(item) == 7 ? 1 : 0;
    }
    EXPECT_EQ(headings, 6);
    EXPECT_EQ(widthRows, 51);  // 2, 4, ..., 102
    host.Record().stress = -2e-6;  // |stress| > 1e-6: the stress rows apply
    EXPECT_EQ(host.results.IsItemPresent(3), 1);
    host.Record().stress = 1e-6;
    EXPECT_EQ(host.results.IsItemPresent(3), 0);
}

TEST(ResultItemsTest, ItemLineOfAPresentItem)
{
    VariantResultsHost<codefw::TAB_Results> host(kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    host.Record().width = 0.0125;
    host.Record().ratio = 0.8;
    std::string line = "old";
    codefw::ItemLine(host.results, 2, true, line);
    EXPECT_EQ(line, "b = 12.5 mm");
    codefw::ItemLine(host.results, 3, false, line);
    EXPECT_EQ(line, "UF = 0.8");
    codefw::ItemLine(host.results, 4, true, line);  // absent
    EXPECT_EQ(line, "");
}

}  // namespace

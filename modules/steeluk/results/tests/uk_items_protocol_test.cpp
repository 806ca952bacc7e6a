// The item protocol of steeluk's results: the count, the numbering at its ends, the kinds, the
// column titles and headings through the English language library.
#include <gtest/gtest.h>

#include <set>

#include "modules/steeluk/results/tests/uk_results_host.h"

namespace uk_items_protocol_test {
namespace {

using steeluk_test::UkResultsHost;

// Kept as the host expects it: ids 0 to 134 answer, the count is 134.
TEST(UkItemsProtocol, CountIs134AndEveryIdUpTo134Answers)
{
    UkResultsHost h;
    ASSERT_TRUE(h.Loaded());
    EXPECT_EQ(h.tables.GetItemCount(), 134);
    EXPECT_EQ(h.Kind(134), 7);
    EXPECT_EQ(h.Text(134, 1), "UF");
    EXPECT_EQ(h.Text(134, 4), "Governing utilisation: the largest ratio of the checks");
    for (SHORT item = 0; item <= 134; ++item) EXPECT_NE(h.Kind(item), 0) << item;
}

TEST(UkItemsProtocol, IdsBeyondTheListAnswerNothing)
{
    UkResultsHost h;
    h.SetForces(1e5, 1e5, 1e5, 1e5, 1e5);
    for (const SHORT item : {SHORT{135}, SHORT{200}, SHORT{-1}, SHORT{-134}, SHORT{32767}}) {
        EXPECT_EQ(h.Present(item), 0) << item;
        EXPECT_EQ(h.Kind(item), 0) << item;
        for (SHORT column = 0; column <= 6; ++column) EXPECT_EQ(h.Text(item, column), "") << item;
    }
}

TEST(UkItemsProtocol, Kinds)
{
    const std::set<SHORT> headings{1, 5, 28, 36, 57, 71, 86, 102, 133};
    const std::set<SHORT> subHeadings{37, 47, 73, 80, 91, 96, 103, 114};
    const std::set<SHORT> forces{72, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85};
    UkResultsHost h;
    EXPECT_EQ(h.Kind(0), 5);
    for (SHORT item = 1; item <= 134; ++item) {
        SHORT expected = 7;
        if (headings.count(item)) expected = 1;
        if (subHeadings.count(item)) expected = 2;
        if (forces.count(item)) expected = 6;
        EXPECT_EQ(h.Kind(item), expected) << item;
    }
}

TEST(UkItemsProtocol, TitlesAndHeadingsFromTheLanguageLibrary)
{
    UkResultsHost h;
    ASSERT_TRUE(h.Loaded());
    EXPECT_EQ(h.Present(0), 1);
    const char* titles[] = {"Symbol", "Value", "Unit", "Description", "Reference"};
    for (SHORT column = 1; column <= 5; ++column) EXPECT_EQ(h.Text(0, column), titles[column - 1]);
    EXPECT_EQ(h.Text(0, 0), "");
    EXPECT_EQ(h.Text(0, 6), "");
    // A heading answers its text for every column number, also outside 1 to 5.
    for (const SHORT column : {SHORT{0}, SHORT{1}, SHORT{3}, SHORT{5}, SHORT{9}}) {
        EXPECT_EQ(h.Text(1, column), "Material") << column;
        EXPECT_EQ(h.Text(73, column), "About the y axis") << column;
    }
    // A value row answers nothing outside its five columns.
    EXPECT_EQ(h.Text(3, 0), "");
    EXPECT_EQ(h.Text(3, 6), "");
    EXPECT_EQ(h.Text(3, 1), "py");
    EXPECT_EQ(h.Text(3, 5), "(3.1)");
}

// Without a language library the texts are empty; the literals and values stay.
TEST(UkItemsProtocol, WithoutLanguageLibrary)
{
    UkResultsHost h;
    h.FreeLanguage();
    h.Record().Py = 275e6;
    EXPECT_EQ(h.Text(0, 1), "");
    EXPECT_EQ(h.Text(3, 1), "");
    EXPECT_EQ(h.Text(3, 2), "275");
    EXPECT_EQ(h.Text(3, 5), "(3.1)");
}

}  // namespace
}  // namespace uk_items_protocol_test

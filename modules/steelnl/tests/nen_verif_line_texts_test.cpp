// The short texts of the shown check lines (report keys VerifLine1C1 to VerifLine5C3 and the
// dialog's verification fields): formula by form, ratio with two decimals, clause text.
#include <gtest/gtest.h>

#include <string>

#include "modules/steelnl/tests/nen_presentation_fixture.h"

namespace {

using steelnl_testing::PresentationFixture;
using steelnl_testing::Store;
using steelnl_testing::StoreCheck;
using steelnl_testing::StoredLine;
using steelnl_testing::StoreMessage;

// Clause 22483 is host message 22323 + (22483 - 22401) = 22405: "M;s;d / (ωkip M;u;d)".
constexpr SHORT kClause = 22483;

struct FormCase {
    const char* name;
    double value;
    SHORT terms;
    double c1, c2, c3;
    const char* expected;
};

TEST(VerifLineText, FormulaByForm)
{
    const FormCase cases[] = {
        {"sum of 2", 0.0, 2, 1.234, 5.678, 0.0, "1.23+5.68=0.75 M;s;d / (ωkip M;u;d)"},
        {"sum of 3", 0.4, 3, 0.118621, 0.620683, 0.278928, "0.12+0.62+0.28=0.75 M;s;d / (ωkip M;u;d)"},
        {"sum of 1", -0.4, 1, 0.75, 0.0, 0.0, "0.75=0.75 M;s;d / (ωkip M;u;d)"},
        {"sum of 0", 0.0, 0, 9.0, 9.0, 9.0, "0.75 M;s;d / (ωkip M;u;d)"},
        {"quotient by 1000", 1000.0, 2, 12345.0, 67890.0, 0.0, "12.3 / 67.9 =0.75 M;s;d / (ωkip M;u;d)"},
        {"quotient by 1000, 1000.4", 1000.4, 2, 12345.0, 67890.0, 0.0, "12.3 / 67.9 =0.75 M;s;d / (ωkip M;u;d)"},
        {"no form at 1000.6", 1000.6, 2, 12345.0, 67890.0, 0.0, "0.75 M;s;d / (ωkip M;u;d)"},
        {"quotient by 1000000", 1000000.0, 2, 2.5e7, 3.0e7, 0.0, "25.0 / 30.0 =0.75 M;s;d / (ωkip M;u;d)"},
        {"stress, whatever the terms", 1.0, 1, 123.4, -56.7, 45.4, "sx=123 sy=-57 txy=45: 0.75 M;s;d / (ωkip M;u;d)"},
        {"no form", 5.0, 2, 1.0, 2.0, 0.0, "0.75 M;s;d / (ωkip M;u;d)"},
    };
    for (const FormCase& c : cases) {
        MemberRecords records;
        NEN_ResultsData data;
        Store(data, {0, 26771, 22231, kClause, c.value, c.terms, c.c1, c.c2, c.c3, 0.75});
        NEN_DetailedResults results(records.Definition, records.Param, records.State, data);
        CString text;
        results.FormatVerifLineText(0, text);
        EXPECT_EQ(std::string(text.GetString()), c.expected) << c.name;
    }
}

class VerifLines : public PresentationFixture {
protected:
    std::string Line(SHORT line, SHORT component) const
    {
        CString text = "untouched";
        Make().GetVerifLine(line, component, text);
        return text.GetString();
    }
};

TEST_F(VerifLines, AClauseWithoutMessageLeavesTheClauseTextEmpty)
{
    Store(data, {0, 26771, 22231, 0, 0.0, 1, 0.5, 0.0, 0.0, 0.5});
    EXPECT_EQ(Line(1, 1), "0.50=0.50 ");
}

// Lines are counted in order, three to a line of the report: line 2 component 1 is the fourth.
TEST_F(VerifLines, CountsOnlyShownCheckLines)
{
    StoreCheck(data, 0.11);
    StoreCheck(data, 0.99, 1);  // a point that is neither the member nor the reported one
    StoreMessage(data, 12.0);
    StoreCheck(data, 0.22, 3);
    StoreCheck(data, 0.33);
    StoreCheck(data, 0.44);
    EXPECT_EQ(Line(1, 1), "0.11=0.11 Nt;s;d / Nt;u;d");
    EXPECT_EQ(Line(1, 2), "0.22=0.22 Nt;s;d / Nt;u;d");
    EXPECT_EQ(Line(1, 3), "0.33=0.33 Nt;s;d / Nt;u;d");
    EXPECT_EQ(Line(2, 1), "0.44=0.44 Nt;s;d / Nt;u;d");
    EXPECT_EQ(Line(2, 2), "");
    const NEN_DetailedResults results = Make();
    EXPECT_TRUE(results.IsVerifLineShown(1));
    EXPECT_TRUE(results.IsVerifLineShown(2));
    EXPECT_FALSE(results.IsVerifLineShown(3));
    EXPECT_FALSE(results.IsVerifLineShown(5));
}

// Message 57 (nothing to verify) before the first shown line stands for a first line of 0.00.
TEST_F(VerifLines, MessageFiftySevenBeforeTheFirstLine)
{
    StoreMessage(data, 57.0);
    StoreCheck(data, 0.11);
    StoreCheck(data, 0.22);
    EXPECT_EQ(Line(1, 1), "0.00");
    EXPECT_EQ(Line(1, 2), "0.22=0.22 Nt;s;d / Nt;u;d");
    EXPECT_EQ(Line(1, 3), "");
}

TEST_F(VerifLines, MessageFiftySevenAfterTheFirstLineChangesNothing)
{
    StoreCheck(data, 0.11);
    StoreMessage(data, 57.0);
    StoreMessage(data, 56.0);
    EXPECT_EQ(Line(1, 1), "0.11=0.11 Nt;s;d / Nt;u;d");
    data.LineCount = 0;
    StoreMessage(data, 56.0);
    StoreCheck(data, 0.11);
    EXPECT_EQ(Line(1, 1), "0.11=0.11 Nt;s;d / Nt;u;d");
}

TEST_F(VerifLines, FifteenLinesAtMost)
{
    for (int i = 1; i <= 16; ++i) StoreCheck(data, i / 100.0);
    EXPECT_EQ(Line(5, 3), "0.15=0.15 Nt;s;d / Nt;u;d");
    EXPECT_TRUE(Make().IsVerifLineShown(5));
    data.LineCount = 7;
    EXPECT_EQ(Line(3, 2), "");  // the eighth of seven
    EXPECT_TRUE(Make().IsVerifLineShown(3));
    EXPECT_FALSE(Make().IsVerifLineShown(4));
}

}  // namespace

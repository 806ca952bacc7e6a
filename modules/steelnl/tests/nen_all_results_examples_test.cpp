// The results table of two example members of examples/steelnl, calculated and presented as
// the host does; the values are those worked by hand in the examples' README.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/calc_records.h"
#include "host/objects/member_json.h"
#include "hostapi/fwc/results_presentation.h"
#include "modules/steelnl/nen_calc.h"
#include "platform/testing/test_paths.h"

namespace {

class ExampleTable : public testing::Test {
protected:
    void Calculate(const char* file)
    {
        const host::MemberModel model = host::LoadMemberFile(test_paths::FromBin(STEELNL_EXAMPLES_DIR) + file);
        ASSERT_TRUE(model.calcMember);
        host::CalcRecords records(*model.calcMember);
        NEN_Calc calc;
        calc.SetEnvironment(&records.definition, &records.param, &records.state);
        calc.CalculMember();
        table.reset(calc.CreateDetailedResults());
        ASSERT_TRUE(table);
    }
    std::string Text(SHORT line, SHORT column = 2) const { return table->GetLineComponent(line, column).Str(); }

    std::unique_ptr<CALC_ResultsPresentationInterface> table;
};

TEST_F(ExampleTable, ColumnBucklingAboutItsWeakAxis)
{
    Calculate("hea200_column_s235.json");
    EXPECT_EQ(Text(6), "700.0");
    EXPECT_EQ(Text(6, 1), "Nc;s;d");
    EXPECT_EQ(Text(16), "1265");  // 5383 mm² · 235 N/mm² = 1265005 N
    // Compressed and checked about both axes, without equivalent moments.
    for (SHORT line : {44, 45, 46, 52, 55, 56, 57, 58, 64, 67, 68}) EXPECT_EQ(table->IsLineActive(line), 1) << line;
    for (SHORT line : {48, 49, 50, 51, 53, 60, 61, 62, 63, 65}) EXPECT_EQ(table->IsLineActive(line), 0) << line;
    EXPECT_EQ(Text(58), "6.000");
    EXPECT_EQ(Text(52), "2126");   // NE,y = 2125584 N
    EXPECT_EQ(Text(64), "769.2");  // NE,z = 769171 N
    EXPECT_EQ(Text(56), "0.742");  // omega about y 0.741895
    EXPECT_EQ(Text(68), "0.396");  // omega about z 0.396318
    // Flexural buckling about z governs: 26771 22202 22402, ratio 1.396247.
    EXPECT_EQ(Text(70), "NEN 6771");
    EXPECT_EQ(Text(71), "Flexural buckling");
    EXPECT_EQ(Text(72), "Nc;s;d / (ωbuc;z Nc;u;d)");
    EXPECT_EQ(Text(76), "1.40");
    for (SHORT line : {73, 74, 75}) EXPECT_EQ(table->IsLineActive(line), 0);
    // Buckling about y and z, then the compression check at the point (20002 20802: 22434, 22241).
    EXPECT_EQ(table->GetMaxLineNo(), 80);
    EXPECT_EQ(Text(78), "Standard: NEN 6771    Clause: Flexural buckling    Formula: Nc;s;d / (ωbuc;y Nc;u;d)   0.746");
    EXPECT_EQ(Text(79), "Standard: NEN 6771    Clause: Flexural buckling    Formula: Nc;s;d / (ωbuc;z Nc;u;d)   1.40");
    EXPECT_EQ(Text(80), "Standard: NEN 6770    Clause: Compression    Formula: Nc;s;d / Nc;u;d   0.553");
}

TEST_F(ExampleTable, BeamWithLateralTorsionalBuckling)
{
    Calculate("ipe300_end_moment_ltb_s235.json");
    for (SHORT line = 32; line <= 43; ++line) EXPECT_EQ(table->IsLineActive(line), 1) << line;
    for (SHORT line = 44; line <= 68; ++line) EXPECT_EQ(table->IsLineActive(line), 0) << line;
    EXPECT_EQ(Text(34), "6.000");
    EXPECT_EQ(Text(36), "1.75");   // C1 = 1.75 - 1.05 psi + 0.3 psi², psi = 0
    EXPECT_EQ(Text(37), "0.00");   // C2 = 0
    EXPECT_EQ(Text(40), "160.2");  // Mcr = 1.602397·10⁸ N·mm
    EXPECT_EQ(Text(42), "0.904");  // lambda LT = 0.903863
    EXPECT_EQ(Text(19), "130.9");  // Mu,y = 1.309107·10⁸ N·mm
    // 26771 22231 22483: 22461 and 22323 + 82 are the clause and formula texts.
    EXPECT_EQ(Text(71), "Lateral-torsional buckling");
    EXPECT_EQ(Text(72), "M;s;d / (ωkip M;u;d)");
    EXPECT_EQ(Text(76), "0.940");
}

// Texts are made once and kept while the host reads a line: asked in any order, every column of
// every line, stored lines and titles among them, answers what the host's order answers.
TEST_F(ExampleTable, EveryLineAnswersTheSameInAnyOrder)
{
    Calculate("ipe300_beam_column_s235.json");
    const SHORT last = table->GetMaxLineNo();
    ASSERT_GT(last, 78);  // with stored lines
    std::vector<std::array<std::string, 5>> inOrder(static_cast<std::size_t>(last) + 1);
    for (SHORT line = 0; line <= last; ++line)
        for (SHORT column = 1; column <= 5; ++column) inOrder[line][column - 1] = Text(line, column);

    // A fresh presentation, read backwards with a second line between every two columns.
    Calculate("ipe300_beam_column_s235.json");
    for (SHORT line = last; line >= 0; --line) {
        for (SHORT column = 5; column >= 1; --column) {
            EXPECT_EQ(Text(line, column), inOrder[line][column - 1]) << line << " " << column;
            const SHORT other = static_cast<SHORT>(last - line);
            EXPECT_EQ(Text(other, column), inOrder[other][column - 1]) << other << " " << column;
        }
    }
}

}  // namespace

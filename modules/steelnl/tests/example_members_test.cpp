// The example members of examples/steelnl, read as the host reads them and checked through the
// calculation object: each governing line, its clauses and ratio worked by hand in the examples'
// README.
#include <gtest/gtest.h>

#include <string>

#include "host/objects/calc_records.h"
#include "host/objects/member_json.h"
#include "modules/steelnl/nen_calc.h"
#include "platform/testing/test_paths.h"

namespace {

struct Governing {
    SHORT status;
    SHORT clause1, clause2, clause3;
    double ratio;
};

struct ExampleCase {
    const char* file;
    SHORT result;
    Governing line;
};

// The stored line of the largest ratio among the check lines (the first of equal ratios).
Governing GoverningLine(const NEN_Data& d)
{
    Governing g{-1, 0, 0, 0, -1.0};
    for (std::size_t i = 0; i < d.StoredLineCount(); ++i) {
        if (d.LineStatus[i] < 0 || d.LineRatio[i] <= g.ratio) continue;
        g = {d.LineStatus[i], d.LineClause1[i], d.LineClause2[i], d.LineClause3[i], d.LineRatio[i]};
    }
    return g;
}

class ExampleMembers : public testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleMembers, GoverningLineAsWorkedByHand)
{
    const host::MemberModel model = host::LoadMemberFile(test_paths::FromBin(STEELNL_EXAMPLES_DIR) + GetParam().file);
    ASSERT_TRUE(model.calcMember);
    host::CalcRecords records(*model.calcMember);
    NEN_Calc calc;
    calc.SetEnvironment(&records.definition, &records.param, &records.state);
    EXPECT_EQ(calc.CalculMember(), GetParam().result);
    const Governing expected = GetParam().line;
    const Governing line = GoverningLine(calc.Results);
    EXPECT_EQ(line.status, expected.status);
    EXPECT_EQ(line.clause1, expected.clause1);
    EXPECT_EQ(line.clause2, expected.clause2);
    EXPECT_EQ(line.clause3, expected.clause3);
    EXPECT_NEAR(line.ratio, expected.ratio, expected.ratio * 2e-6);
    EXPECT_NEAR(calc.MaxPointRatio(), expected.ratio, expected.ratio * 2e-6);
}

// Ratios from the README's hand working.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleMembers, testing::Values(
    ExampleCase{"ipe300_tension_s235.json", 1, {0, 26770, 20001, 20801, 0.395402}},
    ExampleCase{"hea200_column_s235.json", 0, {0, 26771, 22202, 22402, 1.396247}},
    ExampleCase{"ipe300_end_moment_ltb_s235.json", 1, {0, 26771, 22231, 22483, 0.939976 * 1.0001}},
    ExampleCase{"ipe300_beam_column_s235.json", 0, {3, 26771, 22241, 22493, 1.131310}},
    ExampleCase{"welded_box_class4_s235.json", 1, {0, 26771, 22202, 22401, 0.675773}}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace

// codecheck with steelno as a person runs it: register, list and info, and the example members
// checked to the ratios worked by hand in examples/steelno/README.md.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

constexpr const char* kListLine =
    "NS34:2001 - Kelvast 2002 | NS 3472:2001 | 0 | {E747F369-10C1-4262-8EC4-EA942B4390B9}\n";

TEST_F(CodecheckCli, SteelnoRegistersListsDescribesItselfAndUnregisters)
{
    ExpectRegisteredListedAndGone(kListLine, "NS 3472:2001",
                                  {"code: NS 3472:2001\ngroup: NS34:2001 - Kelvast 2002 (id 0)\n",
                                   "module kind: 1 (framework A)\n",
                                   "code object: {E747F369-10C1-4262-8EC4-EA942B4390B9}\n", "special flag: 0 (",
                                   "  force: kN (0.001 per N)\n", "  stress: MPa (1e-06 per Pa)\n"});
}

class SteelnoExamples : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    nlohmann::json Checked(const std::string& member)
    {
        const std::string file = test_paths::FromBin(EXAMPLES_DIR) + member + ".json";
        CliRun run = Codecheck("check --format json '" + file + "'");
        EXPECT_EQ(run.exitCode, 0) << member << ": " << run.err;
        if (run.exitCode == 2) return {};
        return nlohmann::json::parse(run.out);
    }
};

// Each point passes with the ratio of the hand working; the last point of a member governs.
TEST_F(SteelnoExamples, MembersPassWithTheRatiosWorkedByHand)
{
    const struct {
        const char* member;
        std::vector<double> ratios;
    } cases[] = {
        // UFS[Vz] 108000/172630.88 at the support; UFS[My_Vz] 43200/45949.06 under the load
        {"ipe200_beam_bending_shear", {0.625612, 0.940172}},
        // UFB[N] 1600000/1877530 about y
        {"heb200_column_both_axes", {0.852183}},
        // N/NkdZ + kLT My/(chiLT MplDY) = 0.305461 + 0.572885
        {"ipe300_beam_column_ltb", {0.878346}},
        // UFB[N] 2500000/3054144 about z
        {"heb300_frame_column_type12", {0.818560}},
        {"heb300_tool_column_type8", {0.818560}},
    };
    for (const auto& c : cases) {
        const nlohmann::json out = Checked(c.member);
        ASSERT_TRUE(out.contains("points")) << c.member;
        ASSERT_EQ(out["points"].size(), c.ratios.size()) << c.member;
        for (std::size_t i = 0; i < c.ratios.size(); ++i) {
            const nlohmann::json& point = out["points"][i];
            EXPECT_EQ(point["status"], 1) << c.member << " point " << i + 1;
            EXPECT_NEAR(point["ratio"].get<double>(), c.ratios[i], 5e-6) << c.member << " point " << i + 1;
        }
        EXPECT_NEAR(out["ratio"].get<double>(), c.ratios.back(), 5e-6) << c.member;
        EXPECT_EQ(out["verdict"], "passed") << c.member;
    }
}

// The governing check is named with the clause its verification line cites, as for the other
// codes: shear with bending (NS 12.2.6) under the load of the IPE 200 beam, flexural buckling
// (NS 12.3.2) of the HEB 200 column, the interaction with lateral buckling (NS 12.3.5).
TEST_F(SteelnoExamples, TheGoverningCheckGivesItsClause)
{
    const struct {
        const char* member;
        const char* text;
        const char* clause;
    } cases[] = {
        {"ipe200_beam_bending_shear", "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2)*Av^2/(4*tw*Wy))", "NS 12.2.6"},
        {"heb200_column_both_axes", "Nf/min(Nkd,y;Nkd,z)", "NS 12.3.2"},
        {"ipe300_beam_column_ltb", "n/Xz + kLT*my/XLT", "NS 12.3.5"},
    };
    for (const auto& c : cases) {
        const nlohmann::json out = Checked(c.member);
        ASSERT_TRUE(out.contains("governingCheck")) << c.member;
        EXPECT_EQ(out["governingCheck"]["text"], c.text) << c.member;
        EXPECT_EQ(out["governingCheck"]["clause"], c.clause) << c.member;
        const std::string file = test_paths::FromBin(EXAMPLES_DIR) + c.member + ".json";
        const CliRun text = Codecheck("check '" + file + "'");
        EXPECT_NE(text.out.find(std::string("check ") + c.text + " [" + c.clause + "]\n"), std::string::npos)
            << text.out;
    }
}

// Braced chart at r,start = 3.5e-4/(2.35e-4 + 6.2925e-5) = 1.174792 and r,end = 4e-4/(1e-4 +
// 6.2925e-5) = 2.455117: 0.743008 + (5 - 2.455117)/3 x 0.06 = 0.793906.
TEST_F(SteelnoExamples, FrameColumnTakesItsFactorFromTheAdjoiningMembers)
{
    const nlohmann::json out = Checked("heb300_frame_column_type12");
    ASSERT_TRUE(out.contains("adjoiningFactors")) << out;
    EXPECT_NEAR(out["adjoiningFactors"]["y"].get<double>(), 0.793906, 5e-6);
    EXPECT_FALSE(out["adjoiningFactors"].contains("z"));
}

// The same frame from the tool's items: far end (the end) 4e-4/(6.2925e-5 + 1e-4) = 2.455117 as
// the chart's column, near end (the start) 3.5e-4/(6.2925e-5 + 2.35e-4) = 1.174792 as its row:
// 0.796346 + 0.174792 x (0.760898 - 0.796346) = 0.790150.
TEST_F(SteelnoExamples, ToolColumnTakesItsFactorFromTheToolsItems)
{
    const nlohmann::json out = Checked("heb300_tool_column_type8");
    ASSERT_TRUE(out.contains("adjoiningFactors")) << out;
    EXPECT_NEAR(out["adjoiningFactors"]["y"].get<double>(), 0.790150, 5e-6);
}

}  // namespace

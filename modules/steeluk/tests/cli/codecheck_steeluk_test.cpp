// codecheck with steeluk as a person runs it: register, list and info with its keys, a member
// checked to the ratio worked by hand in examples/steeluk/README.md, and a column whose factor
// about z the host computed from the adjoining members (case real 4).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "modules/steeluk/tests/cli/steeluk_cli.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using steeluk_cli::SteelukCli;
using steeluk_cli::UkJson;

constexpr const char* kUkListLine =
    "BS59_2000 - Kelvast 2002 | BS 5950:2000 | 0 | {A8C7D4FF-9285-4E54-9951-E4695EFD6F43}\n";

TEST_F(CodecheckCli, SteelukRegistersListsDescribesItselfAndUnregisters)
{
    ExpectRegisteredListedAndGone(kUkListLine, "BS 5950:2000",
                                  {"code: BS 5950:2000\ngroup: BS59_2000 - Kelvast 2002 (id 0)\n",
                                   "module kind: 1 (framework A)\n",
                                   "code object: {A8C7D4FF-9285-4E54-9951-E4695EFD6F43}\n", "special flag: 0 (",
                                   "  force: kN (0.001 per N)\n", "  stress: MPa (1e-06 per Pa)\n"});
}

TEST_F(SteelukCli, InfoListsTheKeysInTheModulesOrder)
{
    const CliRun run = Codecheck("info 'BS 5950:2000' --keys");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "CurveY\nCurveZ\nAnetto\nAvnetto\nThermique\nCoefY\nCoefZ\nSuppCondY\nSuppCondZ\nLaterBuck\n"
              "LowFlange\nLowFlangeCoef\nUppFlange\nUppFlangeCoef\nCoefmLT\nCoefmY\nCoefmZ\nTypCoefmLT\nTypCoefmY\n"
              "TypCoefmZ\nStiffeners\n");
}

// The UC 254x254x73 column buckling about z over 4 m: 1000 kN / (9310 mm2 * 197.13 N/mm2).
TEST_F(SteelukCli, ColumnPassesWithTheRatioWorkedByHand)
{
    const UkJson out = Checked(Example("minimal_uc254_column"), 0);
    ASSERT_TRUE(out.contains("points"));
    EXPECT_EQ(out["points"][0]["status"], 1);
    EXPECT_NEAR(out["ratio"].get<double>(), 0.544874, 5e-6);
    EXPECT_EQ(out["verdict"], "passed");
    EXPECT_EQ(out["governingCheck"]["clause"], "4.8.3.3.1");
}

// Host condition 11 about z is picture 5: its factor is the host's, case real 4. With 0.7:
// lambda z = 0.7 * 4000 / 64.47 = 43.43, eta = 0.0055 (43.43 - 17.155) = 0.14451, pE = 1072.75,
// phi = 751.38, pc = 232.18 N/mm2 (curve c), 1e6 / (9310 * 232.18) = 0.462619; about y (factor
// 1.0, curve b) lambda = 4000 / 110.66 = 36.15, pc = 254.73, 0.421664. z governs.
// Without the host's factor the point is not checkable, never checked on the definition's 1.0.
TEST_F(SteelukCli, AdjoiningConditionTakesTheHostsFactor)
{
    const std::string member = ChangedMember<UkJson>(Example("minimal_uc254_column"), [](UkJson& m) {
        m["definition"]["parameters"] = {{"SuppCondZ", 11}};
        m["case"]["reals"]["4"] = 0.7;
    });
    const UkJson out = Checked(member, 0);
    ASSERT_TRUE(out.contains("points"));
    EXPECT_NEAR(out["ratio"].get<double>(), 0.462619, 5e-6);

    const std::string without = ChangedMember<UkJson>(Example("minimal_uc254_column"), [](UkJson& m) {
        m["definition"]["parameters"] = {{"SuppCondZ", 11}};
    });
    const UkJson notChecked = Checked(without, 1);
    ASSERT_TRUE(notChecked.contains("points"));
    EXPECT_EQ(notChecked["points"][0]["status"], -2);
}

}  // namespace

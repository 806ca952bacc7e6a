// What a member file's keys do is said: a key the code does not use gives a warning naming the
// code's keys, and every key that takes effect is in `info --keys` and in the parameters echo;
// load cases a code checks no deflections over are warned of.
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace keys_used {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kKeysExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";

class CodecheckKeys : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll"});
    }
};

TEST_F(CodecheckKeys, AKeyTheCodeDoesNotUseIsWarnedOf)
{
    const std::string file = ChangedMember<json>(kKeysExamples + "steeljp/beam_column_h300.json", [](json& m) {
        m["definition"]["parameters"]["gammaM0"] = 1.1;
        m["definition"]["parameters"]["LaterBuck"] = 0;
    });
    const CliRun run = Codecheck("check '" + file + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.err, "codecheck: warning: " + file +
                           ": definition.parameters.gammaM0: AIJ-ASD 05 does not use this key, and it changes nothing "
                           "(its keys: Anetto, IsPipe, CoefY, CoefZ, SuppCondY, SuppCondZ, LaterBuck, LoadY, "
                           "LowFlange, LowFlangeCoef, UppFlange, UppFlangeCoef, Excenticity, Wynb, Wznb)\n");
}

// A steel code checks no deflections over load cases: the member's load cases change nothing of
// its printout and are warned of.
TEST_F(CodecheckKeys, LoadCasesACodeTakesNoneOfAreWarnedOf)
{
    const std::string example = kKeysExamples + "steeljp/beam_column_h300.json";
    const CliRun plain = Codecheck("check '" + example + "'");
    const std::string file = ChangedMember<json>(example, [](json& m) {
        m["loadCases"] = {{"cases", {{{"name", "G"}, {"deflections", {{"y", {0.0, 0.01, 0.0}}}}}}}};
    });
    const CliRun run = Codecheck("check '" + file + "'");
    EXPECT_EQ(run.exitCode, plain.exitCode) << run.err;
    EXPECT_EQ(run.out, plain.out);
    EXPECT_EQ(run.err, "codecheck: warning: " + file +
                           ": loadCases: AIJ-ASD 05 checks no deflections over load cases, and they change nothing\n");
}

// steelru takes its working-condition factors gammaM0 and gammaM1 by name without listing them:
// both are named by info --keys, and the echo shows the value set.
TEST_F(CodecheckKeys, EveryKeyThatTakesEffectIsListedAndEchoed)
{
    const CliRun keys = Codecheck("info --keys 'SNiP II-23-81'");
    ASSERT_EQ(keys.exitCode, 0) << keys.err;
    EXPECT_TRUE(keys.out.ends_with("Stiffeners\ngammaM0 (taken by name; the module's list leaves it out)\n"
                                   "gammaM1 (taken by name; the module's list leaves it out)\n"))
        << keys.out;

    const std::string file = ChangedMember<json>(kKeysExamples + "steelru/rolled_beam_bending_shear.json",
                                                 [](json& m) { m["definition"]["parameters"]["gammaM0"] = 0.9; });
    const CliRun run = Codecheck("check '" + file + "'");
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find(", Stiffeners 0, gammaM0 0.9, gammaM1 1\n"), std::string::npos) << run.out;
}

}  // namespace keys_used

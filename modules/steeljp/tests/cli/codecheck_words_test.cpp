// What codecheck check says to a person through steeljp: the exit code of each outcome, errors in
// words (the language, the key, the frame data that is missing), and a printout that echoes each
// point's place and forces so that it can be checked against the member file.
#include <functional>
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using Json = nlohmann::ordered_json;

class CodecheckWords : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }
    static std::string Example(const std::string& name) { return test_paths::FromBin(EXAMPLES_DIR) + name + ".json"; }

    // An example member with one change, written to the test's folder; its path quoted.
    std::string Changed(const std::string& example, const std::function<void(Json&)>& change)
    {
        Json member = Json::parse(codecheck_test::ReadFile(Example(example)));
        change(member);
        const std::filesystem::path file = dir_ / "member.json";
        std::ofstream(file) << member.dump(2);
        return "'" + file.string() + "'";
    }
};

TEST_F(CodecheckWords, ExitCodesFollowOneRule)
{
    const struct {
        std::string args;
        int exitCode;
    } cases[] = {
        {"check '" + Example("beam_column_h300") + "'", 0},                // every point passed
        {"check '" + Example("aij_beam_lateral_buckling_h400") + "'", 1},  // a point failed
        {"check --format json '" + Example("aij_beam_lateral_buckling_h400") + "'", 1},
        {"check '" + Example("beam_column_h300") + "' --language 2", 2},   // an error
        {"list", 0},
        {"info 'AIJ-ASD 05'", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Codecheck(c.args).exitCode, c.exitCode) << c.args;
    const std::string notCheckable = Changed("aij_beam_column_h400", [](Json& m) { m["section"]["properties"]["A"] = 0.0; });
    EXPECT_EQ(Codecheck("check " + notCheckable).exitCode, 1);
}

// Only language 1 (English) is installed beside the module.
TEST_F(CodecheckWords, ALanguageThatIsNotInstalledIsNamedWithTheFileAndTheLanguagesThatAre)
{
    const CliRun run = Codecheck("check --language 2 '" + Example("beam_column_h300") + "'");
    EXPECT_EQ(run.exitCode, 2);
    std::string folder = test_paths::BinDir();
    folder.pop_back();  // without its closing '/'
    EXPECT_EQ(run.err.rfind("codecheck: the language library for language 2 (steeljp_002.dll looked for in " + folder +
                                ") is not installed; installed: 1 (E_FAIL)\n",
                            0),
              0u)
        << run.err;
    EXPECT_EQ(run.out, "");  // the language is tried before the printout starts
}

TEST_F(CodecheckWords, AKeyTheModuleDoesNotHaveIsNamed)
{
    const std::string member =
        Changed("beam_column_h300", [](Json& m) { m["definition"]["parameters"]["Colour"] = 1; });
    const CliRun run = Codecheck("check " + member);
    EXPECT_EQ(run.exitCode, 2);
    // The file named, and the keys the module has listed.
    EXPECT_EQ(run.err, "codecheck: " + (dir_ / "member.json").string() +
                           ": definition.parameters.Colour: the module refused the value 1: the module has no "
                           "parameter of that name; its keys: Anetto, IsPipe, CoefY, CoefZ, SuppCondY, SuppCondZ, "
                           "LaterBuck, LoadY, LowFlange, LowFlangeCoef, UppFlange, UppFlangeCoef, Excenticity, Wynb, "
                           "Wznb\n");
}

TEST_F(CodecheckWords, FrameDataTheModuleNeedsAndDoesNotGetIsNamed)
{
    const std::string failed = "codecheck: computing the buckling lengths from the adjoining members failed: ";
    const struct {
        const char* what;
        std::function<void(Json&)> change;
        std::string message;
    } cases[] = {
        {"no frame", [](Json& m) { m.erase("frame"); },
         failed + "the member file gives no \"frame\" of the members adjoining the member, nor the "
                  "adjoining-members tool's items (\"bucklingData\") its support case takes the factor from (E_FAIL)\n"},
        {"plane y missing",
         [](Json& m) {
             m["frame"]["z"] = m["frame"]["y"];
             m["frame"].erase("y");
         },
         failed + "the member file's \"frame\" does not model the plane \"y\" the module asked for (E_FAIL)\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Codecheck("check " + Changed("frame_column_type13", c.change));
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.what << ": " << run.err;
    }
    // A support case of the adjoining-members tool (SuppCondY 10 to 14) without its items names them.
    const CliRun tool = Codecheck("check " + Changed("tool_column_type6", [](Json& m) { m.erase("bucklingData"); }));
    EXPECT_EQ(tool.exitCode, 2);
    EXPECT_NE(tool.err.find("(\"bucklingData\")"), std::string::npos) << tool.err;
}

// beam_column_h300: L = 4 m; point 2 at 0.5 has N = 200 kN, Vz = 10 kN, My = 20 kN·m, so x = 2 m.
TEST_F(CodecheckWords, EachPointEchoesItsPlaceAndForcesWithUnits)
{
    const CliRun text = Codecheck("check '" + Example("beam_column_h300") + "'");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("\nlength: L = 4 m; a point's place is a fraction of L (0 start, 1 end)\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\npoint 2 at 0.5: passed, ratio "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n  place x = 0.5 L = 2 m; forces N = 200000 N, Vy = 0 N, Vz = 10000 N, Mx = 0 N·m, "
                            "My = 20000 N·m, Mz = 0 N·m\n"),
              std::string::npos)
        << text.out;

    const CliRun json = Codecheck("check --format json '" + Example("beam_column_h300") + "'");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json printed = nlohmann::json::parse(json.out);
    EXPECT_EQ(printed["memberLength"], 4.0);
    EXPECT_EQ(printed["units"]["force"], "N");
    EXPECT_EQ(printed["units"]["moment"], "N·m");
    const nlohmann::json& point = printed["points"][1];
    EXPECT_EQ(point["position"], 0.5);
    EXPECT_EQ(point["forces"], nlohmann::json({{"N", 2.0e5}, {"Vy", 0.0}, {"Vz", 1.0e4}, {"Mx", 0.0}, {"My", 2.0e4}, {"Mz", 0.0}}));
}

}  // namespace

// codecheck check on timber members through woodeu's COM objects, as a person runs it: each
// point's status, ratio and deflection checks, the messages, the verdict and its exit code, in
// text and in JSON; the code chosen by the member file.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

const std::string kSteeljp = test_paths::BinDir() + "steeljp.dll";

std::string Fixture(const std::string& name) { return test_paths::FromBin(TIMBER_FIXTURES) + name; }

class CodecheckTimber : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        CliRun reg = Codecheck("register '" + Module() + "'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }
};

// GL24h, service class 1, medium-term (kmod 0.8), gammaM 1.3, k_ls 1:
//   fv,d = 0.8 / 1.3 * 2.7 MPa = 1.66154 MPa; tau = 1.5 Vz / A over b x h = 0.14 x 0.7.
//   fm,y,d = 0.8 / 1.3 * kh * 24 MPa = 14.7692 MPa, kh = 1: the size factor takes the depth of
//   the tapered member's reference section 3, 900 mm, not below 600 mm; sigma = My * 0.35 / Iy.
//   x = 0:    tau = 1.5 * 42500 / 0.098 = 0.65051 MPa         -> 0.3915
//   x = 0.25: sigma = 79687.5 * 0.35 / 4.0017e-3 = 6.96969 MPa -> 0.4719 (shear 0.1958)
//   x = 0.5:  sigma = 106250 * 0.35 / 4.0017e-3 = 9.29292 MPa  -> 0.6292
// Instantaneous deflection: the variable snow of CO1, 1.5 * 10.2 mm = 15.3 mm at mid-span,
// over L / 300 = 33.33 mm: 0.4590, within both limits.
TEST_F(CodecheckTimber, HandWorkedRatiosAndDeflectionsOfAGlulamBeam)
{
    CliRun run = Codecheck("check '" + Fixture("glulam_roof_beam_deflection_limit.json") + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::string deflections =
        "  deflections over load-case set 1: ratio 0.4590; ratio limit passed; limits L/n passed\n";
    const std::string lines[] = {"code: EC5\n", "point 1 at 0: passed, ratio 0.3915\n" + deflections,
                                 "point 2 at 0.25: passed, ratio 0.4719\n" + deflections,
                                 "point 3 at 0.5: passed, ratio 0.6292\n" + deflections, "verdict: passed\n"};
    for (const std::string& line : lines)
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    EXPECT_EQ(run.out.find("message"), std::string::npos) << run.out;

    CliRun json = Codecheck("check --format json '" + Fixture("glulam_roof_beam_deflection_limit.json") + "'");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto document = nlohmann::json::parse(json.out);
    const auto& mid = document.at("points").at(2);
    EXPECT_EQ(mid.at("verdict"), "passed");
    EXPECT_NEAR(mid.at("ratio").get<double>(), 0.62921, 5e-5);
    EXPECT_EQ(mid.at("deflections").at("caseSet"), 1);
    EXPECT_NEAR(mid.at("deflections").at("ratio").get<double>(), 0.459, 1e-9);
    EXPECT_EQ(mid.at("deflections").at("ratioLimit"), "passed");
    EXPECT_EQ(mid.at("deflections").at("limits"), "passed");
    EXPECT_EQ(document.at("messages"), nlohmann::json::array());
    EXPECT_EQ(document.at("passed"), true);
}

// A round post in fire design stops: not checked, never passed, the reason a stopped check's
// message, and the exit code of a member that did not pass.
TEST_F(CodecheckTimber, AStoppedCheckIsNotCheckedAndDoesNotPass)
{
    CliRun run = Codecheck("check '" + Fixture("round_post_in_fire.json") + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("point 1 at 0.5: not checked\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("message (stopped): Fire design of circular sections is not available; not checked: 3\n"),
              std::string::npos)
        << run.out;
    // Not checked, named apart from a failure, with the reason the stopped check gave.
    EXPECT_NE(run.out.find("governing: none, no point was checked\n"
                           "not checked: 1 point (1), because: Fire design of circular sections is not available; "
                           "not checked: 3\n"
                           "verdict: not checked\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("passed"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("failed"), std::string::npos) << run.out;

    CliRun json = Codecheck("check --format json '" + Fixture("round_post_in_fire.json") + "'");
    EXPECT_EQ(json.exitCode, 1) << json.err;
    const auto document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document.at("points").at(0).at("status"), -2);
    EXPECT_EQ(document.at("points").at(0).at("verdict"), "not checked");
    EXPECT_EQ(document.at("points").at(0).at("outcome"), "not checked");
    EXPECT_EQ(document.at("messages").at(0).at("kind"), "stopped");
    EXPECT_EQ(document.at("passed"), false);
    EXPECT_EQ(document.at("verdict"), "not checked");
    EXPECT_EQ(document.at("notChecked"), nlohmann::json::parse(R"({"points": [1], "reasons": [
        "Fire design of circular sections is not available; not checked: 3"]})"));
}

// Only language 1 is installed beside woodeu: the results' language is tried before anything is
// printed, and the error names the library looked for.
TEST_F(CodecheckTimber, ALanguageThatIsNotInstalledStopsBeforeThePrintout)
{
    CliRun run = Codecheck("check --language 2 '" + Fixture("glulam_roof_beam_deflection_limit.json") + "'");
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("codecheck: the language library for language 2 (woodeu_002.dll looked for in ", 0), 0u)
        << run.err;
}

// The file's code chooses the module among those installed; --code naming another code is
// refused, naming both.
TEST_F(CodecheckTimber, TheMemberFileNamesItsCode)
{
    ASSERT_EQ(Codecheck("register '" + kSteeljp + "'").exitCode, 0);
    CliRun run = Codecheck("check '" + Fixture("round_post_in_fire.json") + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("code: EC5\n"), std::string::npos) << run.out;
    CliRun same = Codecheck("check --code EC5 '" + Fixture("round_post_in_fire.json") + "'");
    EXPECT_EQ(same.exitCode, 1) << same.err;
    CliRun other = Codecheck("check --code 'AIJ-ASD 05' '" + Fixture("round_post_in_fire.json") + "'");
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_EQ(other.out, "");
    EXPECT_EQ(other.err, "codecheck: " + Fixture("round_post_in_fire.json") +
                             ": the file's code is 'EC5', but --code names 'AIJ-ASD 05'; leave --code out or name "
                             "the file's code\n");
}

TEST_F(CodecheckTimber, ACodeTheFileNamesThatIsNotInstalledIsAnError)
{
    std::ofstream(dir_ / "member.json") << R"({"code": "EC9", "definition": {"name": "x", "memberLength": 1.0},
        "section": {"shapeIndex": 43}, "material": {"name": "m"},
        "points": [{"position": 0.0, "forces": {}}]})";
    CliRun run = Codecheck("check '" + (dir_ / "member.json").string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: " + (dir_ / "member.json").string() +
                           ": code: no installed code named 'EC9' (installed: 'EC5')\n");
    EXPECT_TRUE(run.out.empty()) << run.out;
}

}  // namespace

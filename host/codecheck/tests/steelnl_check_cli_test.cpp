// codecheck check on steelnl members, as a person runs it: the module is loaded from codecheck's
// folder without registration, its calculation object made through its factory export, and the
// result of CalculMember, the state flags, Unsupported and MaxPointRatio printed in text and
// JSON. The flags below follow from the calculation object's steps (compression, buckling
// checked about an axis, lateral-buckling type 12, host shapes 1, 3 and 5, rejected shapes).
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/codecheck/testing/cli_fixture.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kExample = std::string(EXAMPLES_DIR) + "ipe300_beam_column_s235.json";

class CodecheckSteelnl : public CodecheckCli {
protected:
    // The example changed one way, written into the test's folder.
    std::string ChangedExample(const std::function<void(json&)>& change)
    {
        json member = json::parse(codecheck_test::ReadFile(kExample));
        change(member);
        const std::string path = (dir_ / "member.json").string();
        std::ofstream(path) << member.dump(2);
        return path;
    }
};

// The beam-column with biaxial bending of the examples fails by flexural buckling with bending:
// 0.118621 + 0.612643 + 0.400046 = 1.131310 (worked in examples/steelnl/README.md).
TEST_F(CodecheckSteelnl, TheExamplePrintsStatusFlagsAndRatioThroughTheModule)
{
    CliRun run = Codecheck("check '" + kExample + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;  // not passed
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "code: steelnl\n"
              "member: B1 beam-column IPE 300\n"
              "length: L = 6 m; a point's place is a fraction of L (0 start, 1 end)\n"
              "point 1 at 0.5: failed, ratio 1.1313\n"
              "  status 0; flags 0x00000000 (none); unsupported 0\n"
              "  place x = 0.5 L = 3 m; forces N = 150000 N, Vy = 0 N, Vz = 0 N, Mx = 0 N·m, My = 45000 N·m, "
              "Mz = 3000 N·m\n"
              "verdict: failed\n");

    CliRun json = Codecheck("check --format json '" + kExample + "'");
    EXPECT_EQ(json.exitCode, 1) << json.err;
    const auto document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document.at("code"), "steelnl");
    EXPECT_EQ(document.at("memberLength"), 6.0);
    const auto& point = document.at("points").at(0);
    EXPECT_EQ(point.at("position"), 0.5);
    EXPECT_EQ(point.at("forces").at("N"), 150000.0);  // 150 kN
    EXPECT_EQ(point.at("forces").at("My"), 45000.0);  // 45 kN·m
    EXPECT_EQ(point.at("forces").at("Mz"), 3000.0);
    EXPECT_EQ(point.at("status"), 0);
    EXPECT_EQ(point.at("verdict"), "failed");
    EXPECT_NEAR(point.at("ratio").get<double>(), 1.131310, 1.131310 * 2e-6);
    EXPECT_EQ(point.at("state").at("flags"), 0);
    EXPECT_EQ(point.at("state").at("flagsHex"), "0x00000000");
    EXPECT_EQ(point.at("state").at("flagMeanings"), json::array());
    EXPECT_EQ(point.at("state").at("unsupported"), 0);
    EXPECT_EQ(document.at("passed"), false);
}

TEST_F(CodecheckSteelnl, StateFlagsFollowTheMember)
{
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        int exitCode;
        const char* stateLine;
    };
    const auto set = [](const char* object, const char* key, json value) {
        return [=](json& m) { m[object][key] = value; };
    };
    const auto pointForce = [](double fx) { return [fx](json& m) { m["forces"]["point"]["Fx"] = fx; }; };
    const Case cases[] = {
        {"no lateral buckling", set("definition", "latBuckType", 12), 0,
         "status 1; flags 0x00000002 (no lateral buckling); unsupported 0"},
        {"no axial force", pointForce(0.0), 0,
         "status 1; flags 0x00000004 (no compression or no flexural buckling checked); unsupported 0"},
        {"tension", pointForce(-150.0), 0,
         "status 1; flags 0x00000004 (no compression or no flexural buckling checked); unsupported 0"},
        {"buckling about y only skipped", set("definition", "bucklingTypeY", 11), 1,
         "status 0; flags 0x00000000 (none); unsupported 0"},
        {"buckling about neither axis",
         [](json& m) { m["definition"]["bucklingTypeY"] = 11; m["definition"]["bucklingCoefZ"] = 0.0; }, 0,
         "status 1; flags 0x00000004 (no compression or no flexural buckling checked); unsupported 0"},
        {"both", [](json& m) { m["definition"]["latBuckType"] = 12; m["forces"]["point"]["Fx"] = 0.0; }, 0,
         "status 1; flags 0x00000006 (no lateral buckling; no compression or no flexural buckling checked); "
         "unsupported 0"},
        {"host shape 1", set("profile", "shapeCode", 1), 1,
         "status 0; flags 0x00000010 (host shape 1, 3 or 5); unsupported 0"},
        {"host shape 3", set("profile", "shapeCode", 3), 1,
         "status 0; flags 0x00000010 (host shape 1, 3 or 5); unsupported 0"},
        {"no profile: the profile test fails", set("profile", "shapeCode", 0), 1,
         "status -2; flags 0x00000000 (none); unsupported 0"},
        {"no area: the profile test fails", set("profile", "area", 0.0), 1,
         "status -2; flags 0x00000000 (none); unsupported 0"},
    };
    for (const Case& c : cases) {
        CliRun run = Codecheck("check '" + ChangedExample(c.change) + "'");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << run.err;
        EXPECT_NE(run.out.find("\n  " + std::string(c.stateLine) + "\n"), std::string::npos) << c.what << "\n"
                                                                                             << run.out;
    }
    // Not checkable: no ratio.
    CliRun bad = Codecheck("check '" + ChangedExample(set("profile", "area", 0.0)) + "'");
    EXPECT_NE(bad.out.find("point 1 at 0.5: not checkable, ratio 0.0000\n"), std::string::npos) << bad.out;
}

// The shapes the module rejects before anything else: -2, flag 0x8000 and Unsupported 1.
TEST_F(CodecheckSteelnl, EachExcludedShapeIsNotCheckableAndUnsupported)
{
    for (int shape : {201, 102, 53, 105, 54, 55}) {
        CliRun run = Codecheck("check --format json '" +
                               ChangedExample([shape](json& m) { m["profile"]["shapeCode"] = shape; }) + "'");
        EXPECT_EQ(run.exitCode, 1) << shape << run.err;
        const auto point = nlohmann::json::parse(run.out).at("points").at(0);
        EXPECT_EQ(point.at("status"), -2) << shape;
        EXPECT_EQ(point.at("verdict"), "not checkable") << shape;
        EXPECT_EQ(point.at("state").at("flags"), 0x8000) << shape;
        EXPECT_EQ(point.at("state").at("flagMeanings"), json::array({"section shape not supported"})) << shape;
        EXPECT_EQ(point.at("state").at("unsupported"), 1) << shape;
        EXPECT_EQ(point.at("ratio"), 0.0) << shape;
    }
    CliRun text = Codecheck("check '" + ChangedExample([](json& m) { m["profile"]["shapeCode"] = 102; }) + "'");
    EXPECT_NE(text.out.find("point 1 at 0.5: not checkable, ratio 0.0000\n"
                            "  status -2; flags 0x00008000 (section shape not supported); unsupported 1\n"),
              std::string::npos)
        << text.out;
}

TEST_F(CodecheckSteelnl, ABadMemberFileNamesTheField)
{
    struct Case {
        std::function<void(json&)> change;
        const char* error;
    };
    const Case cases[] = {
        {[](json& m) { m["profile"].erase("area"); }, "profile: missing field \"area\""},
        {[](json& m) { m["profile"]["area"] = -5.381e-3; }, "profile.area: expected 0 or more"},
        {[](json& m) { m["profile"]["shapeCode"] = 40000; }, "profile.shapeCode: expected -32768 to 32767"},
        {[](json& m) { m["material"]["fy"] = "235"; }, "material.fy: expected a number, found a string"},
        {[](json& m) { m["state"]["stopOnLimit"] = 1; }, "state.stopOnLimit: expected true or false, found a number"},
    };
    for (const Case& c : cases) {
        const std::string file = ChangedExample(c.change);
        CliRun run = Codecheck("check '" + file + "'");
        EXPECT_EQ(run.exitCode, 2) << c.error;
        EXPECT_EQ(run.err, "codecheck: " + file + ": " + c.error + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// The results' items and report fields are not there yet; the code is the file's alone.
TEST_F(CodecheckSteelnl, OptionsItCannotTakeAreRefused)
{
    const std::string usage =
        "; usage: codecheck check [--code CODE_NAME] [--language N] [--format text|json] [--items] [--report] "
        "MEMBER.json\n";
    CliRun items = Codecheck("check --items '" + kExample + "'");
    EXPECT_EQ(items.exitCode, 2);
    EXPECT_EQ(items.err, "codecheck: --items is not available for a steelnl member" + usage);
    CliRun report = Codecheck("check --report '" + kExample + "'");
    EXPECT_EQ(report.exitCode, 2);
    EXPECT_EQ(report.err, "codecheck: --report is not available for a steelnl member" + usage);
    EXPECT_EQ(items.out + report.out, "");

    CliRun other = Codecheck("check --code 'AIJ-ASD 05' '" + kExample + "'");
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_EQ(other.err, "codecheck: " + kExample + ": a member file of steelnl is checked to it alone, not to "
                                                    "'AIJ-ASD 05'\n");
    CliRun own = Codecheck("check --code steelnl '" + kExample + "'");
    EXPECT_EQ(own.exitCode, 1) << own.err;
    EXPECT_NE(own.out.find("code: steelnl\n"), std::string::npos) << own.out;
}

TEST_F(CodecheckSteelnl, AMemberOfAnotherFormatIsNotCheckedToSteelnl)
{
    const std::string file = (dir_ / "com_member.json").string();
    std::ofstream(file) << R"({"definition": {"name": "x", "memberLength": 1.0}, "section": {"shapeIndex": 20},
        "material": {"name": "m"}, "points": [{"position": 0.0, "forces": {}}]})";
    CliRun run = Codecheck("check --code steelnl '" + file + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: " + file + ": steelnl checks member files of its own format, which name it as "
                                              "their code\n");
}

}  // namespace

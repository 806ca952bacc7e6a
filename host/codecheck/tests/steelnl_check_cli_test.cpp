// codecheck check on steelnl members, as a person runs it: the module is loaded from codecheck's
// folder without registration, its calculation object made through its factory export, and the
// result of CalculMember, the state flags, Unsupported and MaxPointRatio printed in text and
// JSON. The flags below follow from the calculation object's steps (compression, buckling
// checked about an axis, lateral-buckling type 12, host shapes 1, 3 and 5, rejected shapes).
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/memberrun/report_template.h"
#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;
namespace fs = std::filesystem;

const std::string kExample = test_paths::FromBin(EXAMPLES_DIR) + "ipe300_beam_column_s235.json";

class CodecheckSteelnl : public CodecheckCli {
protected:
    // The example changed one way, written into the test's folder.
    std::string ChangedExample(const std::function<void(json&)>& change) const
    {
        return ChangedMember<json>(kExample, change);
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
              "parameters: lengthY 6, lengthZ 6, bucklingTypeY 1, bucklingTypeZ 1, bucklingCoefY 1, "
              "bucklingCoefZ 1, latBuckType 1, loadLevelType 0, loadLevelValue 0, ltbCoefA 1, ltbCoefB 1, "
              "checkCoefficient 1, axialForceY 150, axialForceZ 150, bracingCoef1 0, bracingCoef2 0, options 0, "
              "option1 0, option2 0, codeNumber 0, referenceLength 6\n"
              "limit slenderness: 200 (state.limitValue), marked only (state.stopOnLimit false)\n"
              "point 1 at 0.5: failed, ratio 1.1313\n"
              "  status 0; flags 0x00000000 (none); unsupported 0\n"
              "  place x = 0.5 L = 3 m; forces N = 150000 N, Vy = 0 N, Vz = 0 N, Mx = 0 N·m, My = 45000 N·m, "
              "Mz = 3000 N·m\n"
              "message (note): The bending moments about y are divided by the lateral buckling factor\n"
              "governing: point 1 at 0.5 (x = 3 m), ratio 1.1313, failed; check Nc;s;d / Nc;u;d + ny / (ny - 1) "
              "χz My;equ;s;d / (ωkip My;u;d) + nz / (nz - 1) (Nc;s;d e0;z + Mz;equ;s;d) / Mz;u;d "
              "[NEN 6771, Flexural buckling with bending]\n"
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
    EXPECT_EQ(document.at("messages"),
              json::parse(R"([{"text": "The bending moments about y are divided by the lateral buckling factor",
                               "kind": "note"}])"));
    EXPECT_EQ(document.at("passed"), false);
    EXPECT_EQ(document.at("verdict"), "failed");
    EXPECT_NEAR(document.at("ratio").get<double>(), 1.131310, 1.131310 * 2e-6);
    EXPECT_EQ(document.at("governingPoint"), json::parse(R"({"point": 1, "position": 0.5, "status": "failed"})"));
    EXPECT_EQ(document.at("governingCheck").at("clause"), "NEN 6771, Flexural buckling with bending");
}

// A member the library refuses: not checkable, with the validation's message. A buckling
// coefficient of 0.001 of 6 m gives 6 mm, below any member's: the door refuses it, --trust-units
// hands it on.
TEST_F(CodecheckSteelnl, BadInputPrintsTheValidationMessage)
{
    const std::string file = ChangedExample([](json& m) {
        m["definition"]["bucklingCoefY"] = 0.001;  // 6 mm < 9.9 mm
    });
    const CliRun refused = Codecheck("check '" + file + "'");
    EXPECT_EQ(refused.exitCode, 2) << refused.out;
    EXPECT_NE(refused.err.find(": definition.bucklingCoefY = 0.001 times definition.lengthY = 6 m: a buckling length "
                               "of 0.006 m is shorter than any member buckles over (0.1 m at least)"),
              std::string::npos)
        << refused.err;
    CliRun run = Codecheck("check --trust-units '" + file + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("point 1 at 0.5: not checkable\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nmessage: The buckling length is below 9.9 mm\ngoverning: none, no point was checked\n"
                           "not checked: 1 point (1), because: The buckling length is below 9.9 mm\n"
                           "verdict: not checked\n"),
              std::string::npos)
        << run.out;
}

// A force of 1e308 kN is beyond a double once in N: the printout says so, never "inf", and the
// module does not check the member but names why.
TEST_F(CodecheckSteelnl, AValueBeyondTheRangeIsNotCheckableAndPrintedWithoutInf)
{
    // --trust-units: a force beyond any member's reaches the module, whose defence this is.
    CliRun run =
        Codecheck("check --trust-units '" + ChangedExample([](json& m) { m["forces"]["point"]["Fx"] = 1e308; }) + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("forces N = out of range N,"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("inf"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("point 1 at 0.5: not checkable\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nmessage: A force of the member (N, Vy, Vz or a buckling axial force) is not finite or "
                           "too large to be checked\n"),
              std::string::npos)
        << run.out;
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
    // An L 200 x 200 x 20 (r 18 mm) of the host's angle shapes: A = 76.3 cm², I = 2850 cm⁴ about
    // either leg, its centroid 56.8 mm from the heel, It ≈ t³ (2b − t)/3 = 101 cm⁴.
    const auto angle = [](int shapeCode) {
        return [shapeCode](json& m) {
            m["profile"] = {{"shapeCode", shapeCode}, {"depth", 0.2}, {"width", 0.2}, {"webThickness", 0.02},
                            {"flangeThickness", 0.02}, {"radius", 0.018}, {"fibreY1", 0.1432}, {"fibreY2", 0.0568},
                            {"fibreZ1", 0.0568}, {"fibreZ2", 0.1432}, {"It", 1.01e-6}, {"Iy", 2.85e-5},
                            {"Iz", 2.85e-5}, {"area", 7.63e-3}};
        };
    };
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
         [](json& m) { m["definition"]["bucklingTypeY"] = 11; m["definition"]["bucklingTypeZ"] = 11; }, 0,
         "status 1; flags 0x00000004 (no compression or no flexural buckling checked); unsupported 0"},
        // a coefficient of 0 switches nothing off: its buckling length of 0 is refused
        {"buckling coefficient 0", set("definition", "bucklingCoefZ", 0.0), 1,
         "status -2; flags 0x00000000 (none); unsupported 0"},
        {"both", [](json& m) { m["definition"]["latBuckType"] = 12; m["forces"]["point"]["Fx"] = 0.0; }, 0,
         "status 1; flags 0x00000006 (no lateral buckling; no compression or no flexural buckling checked); "
         "unsupported 0"},
        {"host shape 1", angle(1), 1, "status 0; flags 0x00000010 (host shape 1, 3 or 5); unsupported 0"},
        {"host shape 3", angle(3), 1, "status 0; flags 0x00000010 (host shape 1, 3 or 5); unsupported 0"},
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
    EXPECT_NE(bad.out.find("point 1 at 0.5: not checkable\n"), std::string::npos) << bad.out;
}

// The shapes the module rejects before anything else: -2, flag 0x8000 and Unsupported 1.
// The HEA 200 column of the examples (A = 5383 mm², Iz = 1336 cm⁴, iz = 49.8185 mm) at 300 m
// under 700 kN: its relative slenderness about z, 6021.9/93.91 = 64.1, leaves a buckling factor of
// about 1/64.1² and a ratio far beyond the cap of 999, so the member is not checkable; its
// slenderness LE/iz = 300 000/49.8185 = 6021.9 has still reached the limit 200, and flag 0x1 says
// so beside the status, whether or not the host stops on the limit.
TEST_F(CodecheckSteelnl, ASlendernessAtTheRatioCapKeepsTheLimitFlag)
{
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stop on the limit" : "no stop");
        const std::string file =
            ChangedMember<json>(test_paths::FromBin(EXAMPLES_DIR) + "hea200_column_s235.json", [&](json& m) {
                for (const char* length : {"lengthY", "lengthZ", "referenceLength"}) m["definition"][length] = 300.0;
                m["state"]["stopOnLimit"] = stop;
            });
        const CliRun run = Codecheck("check '" + file + "'");
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.out.find("\n  status -2; flags 0x00000001 (slenderness reached the limit); unsupported 0\n"),
                  std::string::npos)
            << run.out;
    }
}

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
        EXPECT_TRUE(point.at("ratio").is_null()) << shape;  // as the printout, which shows none
    }
    CliRun text = Codecheck("check '" + ChangedExample([](json& m) { m["profile"]["shapeCode"] = 102; }) + "'");
    EXPECT_NE(text.out.find("point 1 at 0.5: not checkable\n"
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

// The code is the file's alone.
TEST_F(CodecheckSteelnl, OnlyItsOwnCodeIsTaken)
{
    CliRun other = Codecheck("check --code 'AIJ-ASD 05' '" + kExample + "'");
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_EQ(other.err, "codecheck: " + kExample + ": a member file of steelnl is checked to it alone, not to "
                                                    "'AIJ-ASD 05'\n");
    CliRun own = Codecheck("check --code steelnl '" + kExample + "'");
    EXPECT_EQ(own.exitCode, 1) << own.err;
    EXPECT_NE(own.out.find("code: steelnl\n"), std::string::npos) << own.out;
}

// --items: every line of the presentation from 0 to its last, each with whether it is shown,
// its type and five columns; the host's results dialog, its own fields (2400 + the slot of
// the operation that fills each) and then the module's. --report: every field of steelnl.rtf
// in its order. Whatever the presentation answers, the shape of the printout is this.
TEST_F(CodecheckSteelnl, ItemsAndReportReadThePresentation)
{
    CliRun run = Codecheck("check --format json --items --report '" + kExample + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err, "");
    const auto point = json::parse(run.out).at("points").at(0);
    EXPECT_EQ(point.at("status"), 0);
    const auto& items = point.at("items");
    ASSERT_FALSE(items.empty());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].at("item"), i);
        EXPECT_TRUE(items[i].at("active").is_number()) << i;
        EXPECT_EQ(items[i].at("columns").size(), 5u) << i;
    }
    const auto& dialog = point.at("dialog");
    ASSERT_EQ(dialog.size(), 84u);
    // L / iy = 6000 / √(8.356e7 / 5381) = 6000 / 124.61 = 48.1
    EXPECT_EQ(dialog.at(0), json::parse(R"({"control": 2462, "field": "SlendY", "text": "48.1"})"));
    EXPECT_EQ(dialog.at(3).at("field"), "Object_N");
    EXPECT_EQ(dialog.at(42).at("control"), 1996);
    EXPECT_FALSE(dialog.at(42).contains("field"));
    EXPECT_EQ(dialog.at(83).at("control"), 1933);

    std::vector<std::string> fields;
    for (const codecheck::ReportField& field : codecheck::LoadReportTemplate(test_paths::BinDir() + "steelnl.rtf").fields)
        fields.push_back(std::string(codecheck::ReportFieldKindName(field.kind)) + " " + field.key);
    const auto& report = point.at("report");
    ASSERT_EQ(report.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(report[i].at("kind").get<std::string>() + " " + report[i].at("key").get<std::string>(), fields[i]);

    CliRun text = Codecheck("check --items --report '" + kExample + "'");
    EXPECT_EQ(text.exitCode, 1) << text.err;
    const std::size_t place = text.out.find("  place x = 0.5 L = 3 m;");
    const std::size_t itemsAt = text.out.find("\n  items:\n      0 [");
    const std::size_t dialogAt = text.out.find("\n  results dialog:\n    2462 SlendY: ");
    const std::size_t reportAt = text.out.find("\n  report:\n    value Material: ");
    ASSERT_NE(itemsAt, std::string::npos) << text.out;
    ASSERT_NE(dialogAt, std::string::npos) << text.out;
    ASSERT_NE(reportAt, std::string::npos) << text.out;
    EXPECT_LT(place, itemsAt);
    EXPECT_LT(itemsAt, dialogAt);
    EXPECT_LT(dialogAt, reportAt);
    EXPECT_NE(text.out.find("\n    1933: "), std::string::npos) << text.out;
    EXPECT_TRUE(text.out.ends_with("\n    value MsgForcAct: " + report.back().at("text").get<std::string>() +
                                   "\nmessage (note): The bending moments about y are divided by the lateral buckling "
                                   "factor\ngoverning: point 1 at 0.5 (x = 3 m), ratio 1.1313, failed; check Nc;s;d / "
                                   "Nc;u;d + ny / (ny - 1) χz My;equ;s;d / (ωkip My;u;d) + nz / (nz - 1) (Nc;s;d e0;z "
                                   "+ Mz;equ;s;d) / Mz;u;d [NEN 6771, Flexural buckling with bending]\n"
                                   "verdict: failed\n"))
        << text.out;
}

// The tie of the examples (500 kN tension at mid-span) with the moments along the member of a
// beam: the library checks the section at the member's span with its moment, and that check fails
// the member while the calculation point, in tension alone, passes. The printout, the summary and
// the JSON name the bending check and its ratio; lateral buckling, never computed for the tie
// (the point's fibres are all in tension), shows no factors.
TEST_F(CodecheckSteelnl, AMemberFailingAtItsSpanNamesTheCheckThatFailsIt)
{
    const std::string member = ChangedMember<json>(test_paths::FromBin(EXAMPLES_DIR) + "ipe300_tension_s235.json",
                                                   [](json& m) {
                                                       m["forces"]["momentsY"] = {{"start", 0.0}, {"quarter1", 112.5},
                                                                                  {"span", 150.0}, {"quarter3", 112.5},
                                                                                  {"end", 0.0}};
                                                   });
    // Mu,y = fy Wel,y = 235 · 8.356e7 / 150 = 1.3091067e8 N·mm; 150e6 / 1.3091067e8 = 1.145820
    const double bending = 1.145820;
    CliRun text = Codecheck("check --items '" + member + "'");
    EXPECT_EQ(text.exitCode, 1) << text.err;
    EXPECT_NE(text.out.find("point 1 at 0.5: failed, ratio 1.1458\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("| Clause | Bending |"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(" 36 [7] active 0 | C1 |"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(" 40 [7] active 0 | Mke |"), std::string::npos) << text.out;
    EXPECT_TRUE(text.out.ends_with("governing: point 1 at 0.5 (x = 3 m), ratio 1.1458, failed; check M;s;d / M;u;d "
                                   "[NEN 6770, Bending]\nverdict: failed\n"))
        << text.out;

    CliRun summary = Codecheck("check --summary '" + member + "'");
    EXPECT_NE(summary.out.find(" | steelnl | point 1 at 0.5 | M;s;d / M;u;d [NEN 6770, Bending] | 1.1458 | failed\n"),
              std::string::npos)
        << summary.out;

    CliRun document = Codecheck("check --format json '" + member + "'");
    const json out = json::parse(document.out);
    EXPECT_NEAR(out.at("ratio").get<double>(), bending, bending * 2e-6);
    EXPECT_EQ(out.at("governingCheck"), json::parse(R"({"text": "M;s;d / M;u;d", "clause": "NEN 6770, Bending"})"));
    EXPECT_EQ(out.at("verdict"), "failed");
}

// A 30 x 15 x 1 mm welded I beam, 5.8 m, with a central point load of 0.08 kN·m at mid-span:
// lateral buckling fails it at a critical moment below 0.01 kN·m, and the values of that check
// show in the table, the report and the dialog. By hand (Iy 8139 mm⁴, Iz 564.8 mm⁴, It 19.33 mm⁴):
// C1 1.35 (point load alone), Mke = √(E Iz G It) C1 π / l √(1 + (π k / l)²) = 9991 N·mm with
// k = √(E Iz / (G It)) h / 2 = 130.5 mm; Mu = 235 · 8139 / 15 = 127516 N·mm, λ = √(Mu / Mke)
// = 3.5726, ωkip (curve a) 0.07392; 0.08e6 / (127516 · 0.07392) = 8.48709.
TEST_F(CodecheckSteelnl, ALateralBucklingCheckThatFailsShowsItsValuesHoweverSmallItsCriticalMoment)
{
    const std::string member = ChangedMember<json>(
        test_paths::FromBin(EXAMPLES_DIR) + "ipe300_end_moment_ltb_s235.json", [](json& m) {
            json& d = m["definition"];
            d["lengthY"] = d["lengthZ"] = d["referenceLength"] = 5.8;
            m["profile"] = {{"sectionName", "I 30x15x1"}, {"shapeCode", 20},      {"depth", 0.03},
                            {"webDepth", 0.028},         {"width", 0.015},       {"width2", 0.015},
                            {"webThickness", 0.001},     {"flangeThickness", 0.001}, {"flangeThickness2", 0.001},
                            {"radius", 0.0},             {"fibreY1", 0.015},     {"fibreY2", 0.015},
                            {"fibreZ1", 0.0075},         {"fibreZ2", 0.0075},    {"It", 1.9333e-11},
                            {"Iy", 8.1393e-09},          {"Iz", 5.6483e-10},     {"area", 5.8e-05},
                            {"wplY", 6.31e-07},          {"wplZ", 1.195e-07},    {"unitWeight", 78.5}};
            m["forces"]["point"]["My"] = 0.08;
            m["forces"]["momentsY"] = {{"start", 0.0}, {"quarter1", 0.04}, {"span", 0.08}, {"quarter3", 0.04},
                                       {"end", 0.0}};
        });
    const CliRun text = Codecheck("check --items --report '" + member + "'");
    EXPECT_EQ(text.exitCode, 1) << text.err;
    for (const char* shown : {" 32 [1] active 1 | Lateral-torsional buckling\n", " 36 [7] active 1 | C1 | 1.35 |",
                              " 40 [7] active 1 | Mke | 0.009991 | kNm |", " 43 [7] active 1 | ωkip | 0.0739 |",
                              "    2490 Object_LATERBUCK: 1\n", "    value LatBuckMke: Mke=0.009991 kNm\n",
                              "    value LatBuckOmegaBuc: ωkip=0.0739\n"})
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown << "\n" << text.out;
    EXPECT_TRUE(text.out.ends_with(", failed; check M;s;d / (ωkip M;u;d) [NEN 6771, Lateral-torsional buckling]\n"
                                   "verdict: failed\n"))
        << text.out;
    const json out = json::parse(Codecheck("check --format json '" + member + "'").out);
    EXPECT_NEAR(out.at("points").at(0).at("ratio").get<double>(), 8.48709, 8.48709 * 2e-4);
}

// The end-moment beam of the examples shortened to 1.2 m: its lateral-buckling length over its
// depth, 1200 / 300 = 4, lies below 5, so the compression chord checks it, and the case line says
// so in words (it showed the library's status, "-2"); the critical moment's lines stay hidden.
TEST_F(CodecheckSteelnl, ALateralBucklingCheckByTheCompressionChordNamesItsCaseInWords)
{
    const std::string member = ChangedMember<json>(
        test_paths::FromBin(EXAMPLES_DIR) + "ipe300_end_moment_ltb_s235.json", [](json& m) {
            json& d = m["definition"];
            d["lengthY"] = d["lengthZ"] = d["referenceLength"] = 1.2;
        });
    const CliRun text = Codecheck("check --items '" + member + "'");
    EXPECT_EQ(text.exitCode, 0) << text.err;
    for (const char* shown : {" 41 [7] active 1 | Case | Compression chord |  | Lateral buckling case |",
                              " 40 [7] active 0 | Mke |", " 43 [7] active 0 | ωkip |",
                              "Lateral-torsional buckling is checked by the compression chord method\n"})
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown << "\n" << text.out;
}

// A note of the check (its check coefficient below 1) is no reason it stopped: the summary names
// the one that stopped it (a material that is not steel), and the printout says which is a note.
TEST_F(CodecheckSteelnl, ANoteIsNoReasonTheCheckStopped)
{
    const std::string member =
        ChangedMember<json>(test_paths::FromBin(EXAMPLES_DIR) + "ipe300_tension_s235.json", [](json& m) {
            m["definition"]["checkCoefficient"] = 0.9;
            m["material"]["kind"] = 2;
        });
    const CliRun text = Codecheck("check '" + member + "'");
    EXPECT_EQ(text.exitCode, 1) << text.err;
    EXPECT_TRUE(text.out.ends_with("message (note): The check coefficient of the member definition is below 1\n"
                                   "message: The material is not steel\n"
                                   "governing: none, no point was checked\n"
                                   "not checked: 1 point (1), because: The material is not steel\n"
                                   "verdict: not checked\n"))
        << text.out;
}

// A member whose section the module rejects still has a presentation to read.
TEST_F(CodecheckSteelnl, AnUnsupportedSectionStillGivesItsPresentation)
{
    CliRun run = Codecheck("check --format json --items --report '" +
                           ChangedExample([](json& m) { m["profile"]["shapeCode"] = 102; }) + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const auto point = json::parse(run.out).at("points").at(0);
    EXPECT_EQ(point.at("status"), -2);
    EXPECT_EQ(point.at("dialog").size(), 84u);
    EXPECT_FALSE(point.at("report").empty());
}

// The results dialog comes from the host's text library beside codecheck and the report template
// lies beside it: without either, nothing is printed and the error names the file.
TEST_F(CodecheckSteelnl, WithoutTheHostsTextLibraryOrTemplateItIsAnError)
{
    const fs::path folder = dir_ / "bin";
    fs::create_directories(folder);
    for (const char* file :
         {"codecheck", "codecheck_load_probe", "steelnl.dll", "dsn.dll", "dsnc.dll", "libplatform.so", "steelnl.rtf"})
        fs::copy_file(fs::path(test_paths::BinDir()) / file, folder / file);
    CliRun run = Run("'" + (folder / "codecheck").string() + "' --registry '" + registry_.string() + "' check --items '" +
                     kExample + "' >'" + Out().string() + "' 2>'" + Err().string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("codecheck: cannot load the host's text library " + (folder / "dsn_001.dll").string()),
              std::string::npos)
        << run.err;

    // The same for the report template.
    fs::copy_file(fs::path(test_paths::BinDir()) / "dsn_001.dll", folder / "dsn_001.dll");
    fs::remove(folder / "steelnl.rtf");
    CliRun report = Run("'" + (folder / "codecheck").string() + "' --registry '" + registry_.string() +
                        "' check --items --report '" + kExample + "' >'" + Out().string() + "' 2>'" + Err().string() +
                        "'");
    EXPECT_EQ(report.exitCode, 2);
    EXPECT_EQ(report.out, "");
    EXPECT_EQ(report.err, "codecheck: cannot read the report template '" + (folder / "steelnl.rtf").string() + "'\n");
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

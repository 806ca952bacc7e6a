// codecheck check on the deflection checks of timber members as a member file asks them: the
// final deflections, the displacements and the precamber beside the instantaneous checks, in each
// Eurocode 5 module, and what the load cases give each check: a check no case adds to is 0 and
// says so, a check that cannot be evaluated is not checkable, every other one is weighed and can
// fail.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using Json = nlohmann::json;

// The glulam roof beam: L = 10 m, service class 1, G (permanent, class 1) 12.8 mm and S (snow,
// variable, class 3) 10.2 mm at mid-span; CO1 = 1.35 G + 1.5 S, CO2 = 1.0 G + 1.0 S; the
// instantaneous check in y against L/300 = 33.3333 mm; its strength passes at 0.6292.
Json RoofBeam()
{
    return Json::parse(std::ifstream(test_paths::FromBin(TIMBER_FIXTURES) + "glulam_roof_beam_deflection_limit.json"));
}

// G alone in its combination.
void PermanentAlone(Json& member)
{
    member["loadCases"]["combinations"] = Json::array({{{"name", "CO3 1.0G"}, {"components", {{{"case", 1}}}}}});
}

// G as a simple load case: its whole deflection, 1.0 (1 + 0.6) 12.8 = 20.48 mm, as the final one.
void SimpleCase(Json& member)
{
    member["loadCases"].erase("combinations");
    member["loadCases"]["cases"] = Json::array({member["loadCases"]["cases"][0]});
    member["loadCases"]["cases"][0]["deflections"]["wholeY"] = 0.02048;
}

class TimberDeflectionLimits : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        for (const std::string& module : {Module(), test_paths::BinDir() + "woodfi.dll",
                                          test_paths::BinDir() + "woodfr.dll", test_paths::BinDir() + "steeljp.dll"}) {
            CliRun reg = Codecheck("register '" + module + "'");
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
    }

    CliRun Check(const Json& member, const std::string& options = "")
    {
        const std::string path = (dir_ / "member.json").string();
        std::ofstream(path) << member.dump(2);
        return Codecheck("check --language 1 " + options + " '" + path + "'");
    }
};

void ExpectLines(const CliRun& run, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << '\n' << run.out;
}

// What the load cases give each check decides that check alone (woodeu, kdef 0.6 of a permanent
// case in service class 1):
//  - G alone in its combination: no variable case, so the instantaneous deflection is 0, and the
//    report says why; the member passes on its strength.
//  - with the final check L/2500 = 4 mm beside it: 1.0 (1 + 0.6) 12.8 = 20.48 mm, 5.12 times its
//    limit: failed, never "not checked".
//  - G as a simple case (20.48 mm as a whole, no creep): the instantaneous check has no value and
//    is not checkable; the final one fails beside it at 5.12, and passes at L/400 = 25 mm (20.48 /
//    25 = 0.8192), which leaves the deflections not checkable.
TEST_F(TimberDeflectionLimits, WhatTheLoadCasesGiveEachCheck)
{
    const struct {
        const char* name;
        void (*change)(Json&);
        double finalLimit;  // 0: not asked
        int exitCode;
        std::vector<std::string> lines;
    } cases[] = {
        {"permanent load alone", PermanentAlone, 0.0, 0,
         {"  deflections over load-case set 1: ratio 0.0000; ratio limit passed; limits L/n passed\n",
          "    value DeflInstLineY: u inst,y = 0 mm  <  u inst,max,y = L/300 = 33.3333 mm\n",
          "    value DeflInstYCaseNo: none: no variable load case, so no instantaneous deflection\n",
          "verdict: passed\n"}},
        {"final 5.12 times its limit beside it", PermanentAlone, 2500.0, 1,
         {"  deflections over load-case set 1: ratio 5.1200; ratio limit failed; limits L/n failed\n",
          "    value DeflLineY: u fin,y = 20.48 mm  >  u fin,max,y = L/2500 = 4 mm\n",
          "    value DeflYCaseNo: 1(1+0.6)*1\n",
          "    value DeflInstLineY: u inst,y = 0 mm  <  u inst,max,y = L/300 = 33.3333 mm\n",
          "governing: point 1 at 0 (x = 0 m), ratio 5.1200, failed; check deflections over load-case set 1\n",
          "verdict: failed\n"}},
        {"a simple case, the final failing", SimpleCase, 2500.0, 1,
         {"  deflections over load-case set 1: ratio 5.1200; ratio limit failed; limits L/n failed; besides, not "
          "checkable (a limit L/n or a deflection that cannot be evaluated)\n",
          "    value DeflLineY: u fin,y = 20.48 mm  >  u fin,max,y = L/2500 = 4 mm\n", "verdict: failed\n"}},
        {"a simple case, the final passing", SimpleCase, 400.0, 1,
         {"  deflections over load-case set 1: not checkable (a limit L/n or a deflection that cannot be "
          "evaluated)\n",
          "    value DeflLineY: u fin,y = 20.48 mm  <  u fin,max,y = L/400 = 25 mm\n", "verdict: not checked\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json member = RoofBeam();
        c.change(member);
        if (c.finalLimit > 0.0) member["definition"]["deflectionLimits"] = {{"finalY", c.finalLimit}};
        const CliRun run = Check(member, "--report");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err << run.out;
        ExpectLines(run, c.lines);
    }
}

// The final deflection, both displacements and the precamber asked from the member file, in each
// module: final y L/200 = 50 mm, displacement x L/150 = 66.6667 mm, displacement y L/500 = 20 mm,
// precamber mode 3 with -5.3 mm in y; CO1 moves 50 mm in x, CO2 -12 mm in y (0.75 and 0.6, not
// scaled, not creeping); the snow's psi0 0.5 and psi2 0.2. Instantaneous: 1.5 x 10.2 = 15.3 mm,
// less 5.3: 10 mm. Final of CO1 (CO2 gives less):
//   woodeu: 1.35 (1 + 0.6) 12.8 + 1.5 (1 + 0.2) 10.2 = 27.648 + 18.36 = 46.008; 40.708 / 50 = 0.81416
//   woodfr: 27.648 + 1.5 (1 + 0.2 x 0.6) 10.2 = 27.648 + 17.136 = 44.784; 39.484 / 50 = 0.78968
TEST_F(TimberDeflectionLimits, EveryCheckOfEachModuleFromTheMemberFile)
{
    const struct {
        const char* code;
        std::string ratio;
        std::string finalLine;
        std::string finalCase;
    } cases[] = {
        {"EC5", "0.8142", "u fin,y = ut fin,y - u0,y = 46.008 - 5.3 = 40.708 mm  <  u fin,max,y = L/200 = 50 mm",
         "1.35(1+0.6)*1 + 1.5(1+0.2)*2"},
        {"EC5 - Finnish NAD", "0.8142",
         "u fin,y = ut fin,y - u0,y = 46.008 - 5.3 = 40.708 mm  <  u fin,max,y = L/200 = 50 mm",
         "1.35(1+0.6)*1 + 1.5(1+0.2)*2"},
        {"EC5_FR_12_05_2003", "0.7897",
         "u fin,y = ut fin,y - u0,y = 44.784 - 5.3 = 39.484 mm  <  u fin,max,y = L/200 = 50 mm",
         "1.35(1+0.6)*1 + 1.5(1+0.2*0.6)*2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Json member = RoofBeam();
        member["code"] = c.code;
        member["definition"]["deflectionLimits"] = {{"finalY", 200.0},
                                                    {"displacementX", 150.0},
                                                    {"displacementY", 500.0},
                                                    {"precamber", {{"mode", 3}, {"y", -0.0053}}}};
        member["loadCases"]["combinationFactors"] = {{{"nature", 2}, {"psi0", 0.5}, {"psi2", 0.2}}};
        member["loadCases"]["combinations"][0]["deflections"] = {{"displacementX", 0.05}};
        member["loadCases"]["combinations"][1]["deflections"] = {{"displacementY", -0.012}};
        const CliRun run = Check(member, "--report");
        EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
        ExpectLines(run, {"deflection limits: final y L/200, displacement x L/150, displacement y L/500, precamber "
                          "mode 3: y -0.0053 m, z 0 m\n",
                          "  deflections over load-case set 1: ratio " + c.ratio +
                              "; ratio limit passed; limits L/n passed\n",
                          "    value DeflLineY: " + c.finalLine + "\n", "    value DeflYCaseNo: " + c.finalCase + "\n",
                          "    value DeflInstLineY: u inst,y = ut inst,y - u0,y = 15.3 - 5.3 = 10 mm  <  u inst,max,y "
                          "= L/300 = 33.3333 mm\n",
                          "    value DispLineX: u x = 50 mm  <  u max,x = L/150 = 66.6667 mm\n",
                          "    value DispXCaseNo: CO1\n",
                          "    value DispLineY: u y = 12 mm  <  u max,y = L/500 = 20 mm\n",
                          "    value DispYCaseNo: CO2\n", "verdict: passed\n"});
    }
}

// Limits the member file cannot give are refused where it is read, naming the field, and so is a
// precamber beyond any length of a member (naming its range) or a check the module has not; a
// code whose checks of a member file ask no deflections refuses them too (exit code 2).
TEST_F(TimberDeflectionLimits, LimitsThatCannotBeGivenAreRefused)
{
    const std::string steeljpMember = test_paths::FromBin(WOODEU_EXAMPLES) + "../steeljp/beam_column_h300.json";
    const struct {
        const char* name;
        Json member;
        Json limits;
        std::string error;
    } cases[] = {
        {"a mode outside 1 to 3", RoofBeam(), {{"precamber", {{"mode", 4}}}},
         "definition.deflectionLimits.precamber.mode: a mode outside 1 to 3"},
        {"values beside mode 1", RoofBeam(), {{"precamber", {{"mode", 1}, {"y", -0.005}}}},
         "definition.deflectionLimits.precamber.y: mode 1 adds no precamber; leave the values out, or take mode 2"},
        {"a precamber without its mode", RoofBeam(), {{"precamber", {{"y", -0.005}}}},
         "definition.deflectionLimits.precamber: missing field \"mode\""},
        {"a precamber beyond any length", RoofBeam(), {{"precamber", {{"mode", 2}, {"y", 1e308}}}},
         "definition.deflectionLimits.precamber.y: a precamber of 1e+308 m: it takes -1e+12 to 1e+12 m"},
        {"an instantaneous limit", RoofBeam(), {{"instantY", 300.0}},
         "definition.deflectionLimits.instantY: unknown field"},
        {"a resultant, which the Eurocode 5 modules have not", RoofBeam(), {{"finalYZ", 250.0}},
         "definition.deflectionLimits.finalYZ: the module has no such check; leave it out"},
        {"a steel member", Json::parse(std::ifstream(steeljpMember)), {{"finalY", 300.0}},
         "definition.deflectionLimits: AIJ-ASD 05 checks no deflections from a member file; leave the field out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json member = c.member;
        member["definition"]["deflectionLimits"] = c.limits;
        const CliRun run = Check(member);
        EXPECT_EQ(run.exitCode, 2) << run.err << run.out;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("verdict"), std::string::npos) << run.out;
    }
}

// A point is headed with what all its checks say: its strength passes and its deflections fail, so
// the point fails in the text, the JSON and the report file, in both timber frameworks:
//   woodeu, woodfr: G alone against L/2500 = 4 mm: 1.0 (1 + 0.6) 12.8 = 20.48 mm, 5.12 times it;
//   woodpol: Q alone, instantaneous: 1.0 x 6.8 = 6.8 mm against L/800 = 5 mm, 1.36 times it.
TEST_F(TimberDeflectionLimits, APointIsHeadedByEveryCheckItMade)
{
    RegisterFromBin({"woodpol.dll"});
    const auto roofBeam = [](const char* code) {
        Json member = RoofBeam();
        member["code"] = code;
        PermanentAlone(member);
        member["definition"]["deflectionLimits"] = {{"finalY", 2500.0}};
        return member;
    };
    Json floorBeam = Json::parse(std::ifstream(test_paths::FromBin(WOODEU_EXAMPLES) + "../woodpol/c24_floor_beam_deflections.json"));
    floorBeam["definition"]["parameters"]["DeflInstY"] = {{"longs", {1}}, {"doubles", {800.0}}};
    const struct {
        const char* name;
        Json member;
        std::string deflections;
        Json finalLine;  // the JSON's line of the final deflection in y, of framework B
    } cases[] = {
        {"woodeu", roofBeam("EC5"), "  deflections over load-case set 1: ratio 5.1200; ratio limit failed; limits L/n failed\n",
         {{"line", "u fin,y = 20.48 mm  >  u fin,max,y = L/2500 = 4 mm"}, {"verdict", "failed"}}},
        {"woodfr", roofBeam("EC5_FR_12_05_2003"),
         "  deflections over load-case set 1: ratio 5.1200; ratio limit failed; limits L/n failed\n",
         {{"line", "u fin,y = 20.48 mm  >  u fin,max,y = L/2500 = 4 mm"}, {"verdict", "failed"}}},
        {"woodpol", floorBeam, "  deflections over load-case set 1: ratio 1.3600; ratio limit failed; limits L/n failed\n",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rtf = (dir_ / "report.rtf").string();
        const CliRun text = Check(c.member, "--report-file '" + rtf + "'");
        EXPECT_EQ(text.exitCode, 1) << text.err << text.out;
        ExpectLines(text, {"point 1 at 0: failed, ratio ", c.deflections, "verdict: failed\n"});
        std::ifstream file(rtf, std::ios::binary);
        const std::string report((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(report.find("Point 1 at 0 L (x = 0 m): failed, ratio "), std::string::npos) << report;
        const CliRun json = Check(c.member, "--format json");
        const Json point = Json::parse(json.out).at("points").at(0);
        EXPECT_EQ(point.at("verdict"), "failed");
        EXPECT_EQ(point.at("outcome"), "failed");
        if (c.finalLine.is_null()) continue;
        const Json& line = point.at("deflections").at("lines").at(0);
        EXPECT_EQ(line.at("line"), c.finalLine.at("line"));
        EXPECT_EQ(line.at("verdict"), c.finalLine.at("verdict"));
    }
}

// A check asked that the load cases give no value is shown as not checkable, with its reason
// naming the case (by its number and its combination) and the field, in the items, the lines, the
// report and the member's verdict of
// the module, and once in codecheck's printout of its line; its partial sum is no value. The
// strength passes and the other checks pass, so the member is not checked:
//  - S of a load-duration class outside 1 to 5: no kdef, so no final deflection (L/400 = 25 mm);
//    the sum of G's terms alone is no value of it;
//    the instantaneous one is 1.5 x 10.2 = 15.3 mm < 33.3333 mm, which needs no class.
//  - G as a simple load case: no instantaneous deflection of its own (rows 113 to 115).
TEST_F(TimberDeflectionLimits, ACheckTheLoadCasesGiveNoValueIsNotCheckableEverywhere)
{
    const auto outsideClass = [](Json& m) {
        m["loadCases"]["cases"][1]["durationClass"] = 9;
        m["definition"]["deflectionLimits"] = {{"finalY", 400.0}};
    };
    const struct {
        const char* name;
        void (*change)(Json&);
        std::string why;
        const char* symbol;
        std::string valueRow;
        std::string verdictRow;
        std::string lineKey;
        std::string passKey;
        std::string shownKey;
        std::string passingLine;  // the check beside it, or none
    } cases[] = {
        {"a load-duration class outside 1 to 5", outsideClass,
         "load case 2 of the combination CO1 has a load-duration class outside 1 to 5 (durationClass), so its kdef is "
         "not known",
         "u fin,y", "[6] | u_fin,y |  | mm |",
         "[2] | Not checkable: ", "DeflLineY", "DefYPass", "Dis_DefY=ON",
         "    u inst,y = 15.3 mm  <  u inst,max,y = L/300 = 33.3333 mm: passed; governing load case "},
        {"an instantaneous check over a simple case", SimpleCase,
         "a simple load case gives no instantaneous deflection: the check needs load combinations", "u inst,y",
         "[6] | u_inst,y |  | mm |",
         "[2] | Not checkable: ", "DeflInstLineY", "DefInstYPass", "Dis_DefInstY=ON", ""},
    };
    for (const char* code : {"EC5", "EC5_FR_12_05_2003"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(code) + ": " + c.name);
            Json member = RoofBeam();
            member["code"] = code;
            // the French annex weighs S's final deflection with psi2 of its nature
            member["loadCases"]["combinationFactors"] = {{{"nature", 2}, {"psi0", 0.5}, {"psi2", 0.0}}};
            c.change(member);
            const CliRun run = Check(member, "--items --report");
            EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
            const std::string& why = c.why;
            const std::string notCheckable = std::string(c.symbol) + ": not checkable (" + why + ")";
            ExpectLines(run, {"point 1 at 0: not checked, ratio ", c.valueRow, c.verdictRow + why + "\n",
                              "    condition " + c.shownKey + ": 1\n",
                              "    value " + c.lineKey + ": " + notCheckable + "\n",
                              "    value " + c.passKey + ": Not checkable: " + why + "\n",
                              "    value MemPassOrFail: Not checkable: " + why + "\n",
                              "\n    " + notCheckable + "\n", "verdict: not checked\n"});
            ExpectLines(run, {c.passingLine});
            // the partial final sum of G alone, 1.35 (1 + 0.6) 12.8 = 27.648 mm, is no value
            EXPECT_EQ(run.out.find("27.648"), std::string::npos) << run.out;
        }
    }
}

// The C24 floor beam 100 x 200 of 4 m of woodfi's precamber example, its instantaneous deflection
// in y against L/300 = 13.3333 mm, its strength 9.9 kN·m / (0.1 x 0.2² / 6 m³) = 14.85 MPa against
// 0.9 x 24 / 1.3 = 16.615 MPa (0.89375, passed). G (permanent) deflects 8 mm at mid-span and Q
// (variable) qShare times as much, in y; every case deflects z at mid-span in z (an analysis's
// rounding of a beam loaded in y); precamber values in m.
struct FloorBeamLoads {
    bool withQ = true;
    double qShare = 1.0;
    double z = 0.0;
};

Json FloorBeam(const char* code, double precamberY, double precamberZ, const FloorBeamLoads& loads)
{
    Json m = Json::parse(std::ifstream(test_paths::FromBin(WOODEU_EXAMPLES) + "../woodfi/solid_beam_precamber_c24.json"));
    m["code"] = code;
    if (m["code"] == "PN-B-03150") m["definition"]["parameters"].erase("SystemCoeff");
    m["definition"]["deflectionLimits"] = {{"precamber", {{"mode", 2}, {"y", precamberY}, {"z", precamberZ}}}};
    Json& cases = m["loadCases"]["cases"];
    cases = Json::array({cases[0], cases[1]});
    cases[1]["deflections"] = cases[0]["deflections"];
    for (Json& y : cases[1]["deflections"]["y"]) y = y.get<double>() * loads.qShare;
    if (loads.z != 0.0)
        for (Json& c : cases) c["deflections"]["z"] = {0.0, 0.7 * loads.z, loads.z, 0.7 * loads.z, 0.0};
    m["loadCases"]["combinationFactors"] = {{{"nature", 1}, {"psi0", 0.7}, {"psi2", 0.3}}};
    m["loadCases"]["combinations"] =
        loads.withQ ? Json::parse(R"([{"name": "CO1 1.0G + 1.0Q", "components": [{"case": 1}, {"case": 2}]}])")
                    : Json::parse(R"([{"name": "CO1 1.0G", "components": [{"case": 1}]}])");
    return m;
}

// The value of the point's result item whose symbol is given, in mm; "(no item)" without one.
std::string ItemValue(const Json& point, const std::string& symbol)
{
    for (const Json& row : point.at("items"))
        if (row.at("columns").at(0) == symbol && row.at("columns").at(2) == "mm") return row.at("columns").at(1);
    return "(no item)";
}

// The text of the point's report field by its key; "(not asked)" without one.
std::string ReportText(const Json& point, const std::string& key)
{
    for (const Json& field : point.at("report"))
        if (field.at("key") == key) return field.value("text", "");
    return "(not asked)";
}

// A precamber is added only to a sum some load case reached, in each timber module and in every
// form: the printout's line, the point's and the member's verdict and the exit code, the report
// key of the line, the result item of the value and the JSON. With Q in "CO1 1.0G + 1.0Q" a term
// reaches the instantaneous sum, 1.0 x 8 = 8 mm, and the precamber of 20 mm is added: |8 - 20| =
// 12 mm (0.9, passed), |8 + 20| = 28 mm (2.1, failed). G alone in "CO1 1.0G" adds nothing to it:
// 0 mm, passed, either way, never the 20 mm of the precamber alone (1.5 times the limit). A z
// precamber of 20 mm on the beam loaded in y alone, final z asked at L/300: every case leaves the
// final z sum at 0, so it is 0 and passed; the deflections' ratio is the instantaneous y's, 8 mm
// with no precamber in y, 8 / 13.3333 = 0.6.
// A sum below 1e-6 of its limit, 1e-6 x 4 m / 300 = 1.3333e-8 m, is noise no load case reached:
// Q of 1e-9 m beside the precamber of 20 mm is 0 and passed (it was |1e-9 + 0.02| / 0.0133333 =
// 1.5, failed), and so is the final z sum of cases deflecting 1e-12 m in z, (1 + kdef) x 1e-12 m
// each. Q of 2e-8 m, just above the noise, reaches it: |2e-8 + 0.02| = 20.00002 mm, 1.5000015.
TEST_F(TimberDeflectionLimits, APrecamberIsAddedOnlyToASumALoadCaseReached)
{
    RegisterFromBin({"woodpol.dll"});
    const struct {
        const char* code;
        const char* passed;
        const char* failed;
        const char* instY;  // the symbols of the items' values
        const char* finalZ;
        std::string line12;
        std::string line28;
        std::string lineAbove;
    } modules[] = {
        {"EC5", "passed", "failed", "u_inst,y", "u_fin,z", "u inst,y = ut inst,y - u0,y = 8 - 20 = 12 mm",
         "u inst,y = ut inst,y + u0,y = 8 + 20 = 28 mm", "u inst,y = ut inst,y + u0,y = 2e-05 + 20 = 20 mm"},
        {"EC5 - Finnish NAD", "passed", "failed", "u_inst,y", "u_fin,z", "u inst,y = ut inst,y - u0,y = 8 - 20 = 12 mm",
         "u inst,y = ut inst,y + u0,y = 8 + 20 = 28 mm", "u inst,y = ut inst,y + u0,y = 2e-05 + 20 = 20 mm"},
        {"EC5_FR_12_05_2003", "passed", "failed", "u_inst,y", "u_fin,z", "u inst,y = ut inst,y - u0,y = 8 - 20 = 12 mm",
         "u inst,y = ut inst,y + u0,y = 8 + 20 = 28 mm", "u inst,y = ut inst,y + u0,y = 2e-05 + 20 = 20 mm"},
        {"PN-B-03150", "Deflection check satisfied", "Deflection check not satisfied", "u inst,y", "u fin,z",
         "u inst,y = u 0,y - ut inst,y = 20 - 8 = 12 mm", "u inst,y = ut inst,y + u 0,y = 8 + 20 = 28 mm",
         "u inst,y = ut inst,y + u 0,y = 2e-05 + 20 = 20 mm"},
    };
    const std::string noVariable = "none: no variable load case, so no instantaneous deflection";
    const std::string noCase = "none: no load case adds to it";
    enum Line { Twelve, TwentyEight, Above, Zero };
    const struct {
        const char* name;
        double y, z;
        FloorBeamLoads loads;
        bool finalZ;
        Line line;
        std::string governing;
        const char* value;
        double ratio;
        bool fails;
    } cases[] = {
        {"a term reached, -20 mm", -0.02, 0.0, {}, false, Twelve, "1*2", "12", 0.9, false},
        {"a term reached, +20 mm", 0.02, 0.0, {}, false, TwentyEight, "1*2", "28", 2.1, true},
        {"G alone, +20 mm", 0.02, 0.0, {false}, false, Zero, noVariable, "0", 0.0, false},
        {"G alone, -20 mm", -0.02, 0.0, {false}, false, Zero, noVariable, "0", 0.0, false},
        {"a z precamber, loaded in y", 0.0, 0.02, {}, true, Zero, noCase, "0", 0.6, false},
        {"Q of noise size, +20 mm", 0.02, 0.0, {true, 1e-9 / 0.008}, false, Zero, noCase, "0", 0.0, false},
        {"Q just above the noise, +20 mm", 0.02, 0.0, {true, 2e-8 / 0.008}, false, Above, "1*2", "20", 1.5000015,
         true},
        {"a z precamber, z of noise size", 0.0, 0.02, {true, 1.0, 1e-12}, true, Zero, noCase, "0", 0.6, false},
    };
    // Under the sanitizers each case runs in one module, and every module runs once.
    const auto sweep =
        codecheck_test::Swept(codecheck_test::InTurns(cases, modules),
                              [](const auto& pair) { return std::string(pair.first.name); },
                              [](const auto& pair) { return codecheck_test::ChecksOf(pair.second.code); });
    for (const auto& [c, module] : sweep) {
        SCOPED_TRACE(std::string(c.name) + ", " + module.code);
        Json member = FloorBeam(module.code, c.y, c.z, c.loads);
        if (c.finalZ) member["definition"]["deflectionLimits"]["finalZ"] = 300.0;
        const std::string word = c.fails ? module.failed : module.passed;
        // The check of the case: its formula line, its item's symbol and key.
        const std::string instLimit = std::string(c.fails ? "  >" : "  <") + "  u inst,max,y = L/300 = 13.3333 mm";
        const std::string lines[] = {module.line12, module.line28, module.lineAbove, "u inst,y = 0 mm"};
        std::string line = lines[c.line] + instLimit;
        std::string symbol = module.instY;
        std::string key = "DeflInstLineY";
        if (c.finalZ) {
            line = "u fin,z = 0 mm  <  u fin,max,z = L/300 = 13.3333 mm";
            symbol = module.finalZ;
            key = "DeflLineZ";
        }
        const CliRun text = Check(member, "--report");
        EXPECT_EQ(text.exitCode, c.fails ? 1 : 0) << text.err << text.out;
        ExpectLines(text, {"    " + line + ": " + word + "; governing load case " + c.governing + "\n",
                           "    value " + key + ": " + line + "\n",
                           std::string("verdict: ") + (c.fails ? "failed" : "passed") + "\n"});

        const Json out = Json::parse(Check(member, "--format json --items --report").out);
        EXPECT_EQ(out.at("verdict"), c.fails ? "failed" : "passed");
        const Json& point = out.at("points").at(0);
        EXPECT_EQ(point.at("verdict"), c.fails ? "failed" : "passed");
        const Json& deflections = point.at("deflections");
        EXPECT_NEAR(deflections.at("ratio").get<double>(), c.ratio, 1e-9);
        const Json expected = {{"line", line}, {"verdict", word}, {"governingCase", c.governing}};
        EXPECT_TRUE(std::ranges::find(deflections.at("lines"), expected) != deflections.at("lines").end())
            << deflections.dump(1);
        EXPECT_EQ(ItemValue(point, symbol), c.value);
        EXPECT_EQ(ReportText(point, key), line);
    }
}

// The echo of the limits says what the file switched off as off, beside the instantaneous check
// the roof beam asks in the same direction.
TEST_F(TimberDeflectionLimits, ALimitSwitchedOffIsEchoedOff)
{
    for (const char* code : {"EC5", "EC5 - Finnish NAD", "EC5_FR_12_05_2003"}) {
        SCOPED_TRACE(code);
        Json member = RoofBeam();
        member["code"] = code;
        member["definition"]["deflectionLimits"] = {{"finalY", false}, {"displacementX", 150.0}};
        const CliRun run = Check(member);
        EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
        ExpectLines(run, {"deflection limits: final y off, displacement x L/150\n"});
    }
}

}  // namespace

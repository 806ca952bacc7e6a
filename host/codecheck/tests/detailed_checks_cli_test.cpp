// codecheck check on timber members that ask for their module's detailed checks
// ("detailedChecks"): the example of each module checked to the ratios worked by hand in its
// README, input the module refuses named before anything is printed, a refusal that stops the run,
// no checked point to run them on, and the detailed report filled.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::ReadFile;
using DetailJson = nlohmann::ordered_json;

std::string Example(const std::string& member) { return test_paths::FromBin(EXAMPLES_DIR) + member + ".json"; }

const std::string kEu = "woodeu/solid_beam_detailed_checks_c24";
const std::string kFr = "woodfr/solid_beam_detailed_checks_c24";
const std::string kPol = "woodpol/glulam_apex_detailed_checks";

class DetailedChecksCli : public codecheck_test::CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodeu.dll", "woodfi.dll", "woodfr.dll", "woodpol.dll", "steeljp.dll"});
    }

    template <class Change>
    CliRun CheckChanged(const std::string& member, Change change, const std::string& options = "")
    {
        return Codecheck("check " + options + " '" + ChangedMember<DetailJson>(Example(member), change) + "'");
    }
};

struct WorkedCheck {
    const char* check;
    const char* outcome;
    double ratio;
};

struct WorkedMember {
    std::string member;
    int exitCode;
    const char* verdict;
    std::size_t point;  // the governing point the checks ran on, from 1
    std::vector<WorkedCheck> checks;
};

// The ratios of the README of each example, which the lines show to six figures.
const WorkedMember kWorked[] = {
    {kEu, 1, "failed", 2, {{"compression", "passed", 0.51}, {"openings", "passed", 0.936771}, {"notch", "failed", 1.297563}}},
    {kFr, 0, "passed", 1, {{"compression", "passed", 0.200722}, {"openings", "passed", 0.2925}, {"notch", "passed", 0.620883}}},
    {kPol, 0, "passed", 1, {{"compression", "passed", 0.664382}, {"apex", "passed", 0.860269}}},
};

TEST_F(DetailedChecksCli, ExamplesCheckToTheRatiosWorkedByHand)
{
    for (const WorkedMember& worked : kWorked) {
        SCOPED_TRACE(worked.member);
        const CliRun run = Codecheck("check --format json '" + Example(worked.member) + "'");
        ASSERT_EQ(run.exitCode, worked.exitCode) << run.err;
        const DetailJson out = DetailJson::parse(run.out);
        EXPECT_EQ(out["verdict"], worked.verdict);
        const DetailJson& detailed = out["detailedChecks"];
        EXPECT_EQ(detailed["point"], worked.point);
        EXPECT_EQ(detailed["verdict"], worked.verdict);
        ASSERT_EQ(detailed["checks"].size(), worked.checks.size()) << detailed.dump(2);
        for (std::size_t i = 0; i < worked.checks.size(); ++i) {
            const DetailJson& check = detailed["checks"][i];
            EXPECT_EQ(check["check"], worked.checks[i].check);
            EXPECT_EQ(check["outcome"], worked.checks[i].outcome) << check.dump();
            EXPECT_NEAR(check["ratio"].get<double>(), worked.checks[i].ratio, 5e-6 * worked.checks[i].ratio)
                << check.dump();
        }
    }
}

// Each refusal exits 2 before anything is printed, naming the member file's fields: those the
// module's condition is about, the member's own among them, and the module's message.
TEST_F(DetailedChecksCli, RefusedInputNamesItsFieldsBeforeAnythingIsPrinted)
{
    const struct {
        std::string member;
        const char* pointer;
        DetailJson value;
        const char* said;
    } cases[] = {
        {kEu, "/detailedChecks/notch/case", 2,
         "detailedChecks.notch.case: the module refused the value 2: it takes a whole number from 0 to 1"},
        {kEu, "/detailedChecks/notch/x", {0.1, 0.2},
         "detailedChecks.notch.x: the value [0.1,0.2] is a list: it takes one number, at most 1e+12 in magnitude"},
        {kEu, "/detailedChecks/compression/F", 1e13,
         "detailedChecks.compression.F: the module refused the value 1e+13: it takes one number, at most 1e+12 in "
         "magnitude"},
        {kEu, "/detailedChecks/apex", DetailJson::object(),
         "detailedChecks.apex: EC5 has no such detailed check (its checks: compression, openings, notch)"},
        {kEu, "/detailedChecks/notch/cutType", 1,
         "detailedChecks.notch.cutType: the check takes no such field (its fields: case, x, slopeLength, he)"},
        // he = 0.25 is not below the depth 0.2 at the notched end.
        {kEu, "/detailedChecks/notch/he", 0.25,
         "detailedChecks.notch.he, section.properties.h: the module refused the detailed input: The input of the "
         "detailed checks does not fit the member"},
        // L - l - l1 = 4 - 0.1 - 3.8 = 0.1 is not above a = 0.15.
        {kEu, "/detailedChecks/compression/a", 0.15,
         "detailedChecks.compression.a, detailedChecks.compression.l, detailedChecks.compression.l1, "
         "definition.memberLength: the module refused the detailed input"},
        {kEu, "/detailedChecks/openings/sizes", {0.05, 0.05},
         "detailedChecks.openings.sizes, detailedChecks.openings.positions: the module refused the detailed input"},
        {kFr, "/detailedChecks/compression/F", 0,
         "detailedChecks.compression.F: the module refused the detailed input: Compression perpendicular to the grain: "
         "the design load F must not be 0."},
        // The opening 0.08 m from the start: 0.08 - 0.025 is less than the depth 0.2.
        {kFr, "/detailedChecks/openings/positions", {0.02},
         "detailedChecks.openings.positions, detailedChecks.openings.sizes, section.properties.h, "
         "definition.memberLength: the module refused the detailed input: Openings: an opening must lie at least "
         "one member depth h from each end of the member."},
        // An apex shallower than its lamination is shallower than its section: the door refuses it before
        // the module (pn_detail_validate_test.cpp holds the module's own refusal).
        {kPol, "/detailedChecks/apex/hap", 0.03,
         "detailedChecks.apex.hap = 0.03 m cannot belong with section.properties.h = 0.9 m: no point of a pitched "
         "cambered beam (detailedChecks.apex.type 3) is deeper than its apex"},
        {kPol, "/detailedChecks/apex/type", 0,
         "detailedChecks.apex.type: the module refused the value 0: it takes a whole number from 1 to 3"},
        {kPol, "/detailedChecks/compression/l1", 0,
         "detailedChecks.compression.l1 = 0 m: a length along any member takes above 0 and up to 400 m"},
        // Between the door's 0 and the module's own bound: l = 12 m is not below L = 12 m.
        {kPol, "/detailedChecks/compression/l", 12.0,
         "detailedChecks.compression.l, definition.memberLength: the module refused the detailed input: Compression "
         "perpendicular to the grain: the length l of the loaded area must be shorter than the member."},
        {"steeljp/beam_column_h300", "/detailedChecks/notch", DetailJson::object(),
         "detailedChecks: AIJ-ASD 05 has no detailed checks"},
        {kEu, "/detailedChecks/notch/x", "0.1", "detailedChecks.notch.x: expected a number or a list of numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member + " " + c.pointer + " = " + c.value.dump());
        const CliRun run = CheckChanged(c.member, [&c](DetailJson& member) { member[DetailJson::json_pointer(c.pointer)] = c.value; });
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// woodfr's kc,90 has no case for loaded areas on both faces of a low section with a = 0.1 below
// h = 0.2, nor for a loaded length l = 0.25 not below max(h, 100 mm) = 0.2 m in a section deeper
// than 2.5 times its width (h = 0.2 > 2.5 x 0.06 = 0.15): the module stops the run there, no check
// is made, and the refusal is why the member is not checked.
TEST_F(DetailedChecksCli, ARefusalOfTheRunStopsTheChecks)
{
    const struct {
        const char* name;
        void (*change)(DetailJson&);
        std::string refusal;
    } cases[] = {
        {"both faces, a below h",
         [](DetailJson& member) {
             member["detailedChecks"]["compression"]["twoSided"] = 1;
             member["detailedChecks"]["compression"]["ls"] = 0.1;
         },
         "Compression perpendicular to the grain: with loaded areas on both faces, the distance a from the member end "
         "must be at least the member depth h."},
        {"a tall section's loaded length",
         [](DetailJson& member) {
             // b = 0.06, h = 0.2: A = 0.012, Iy = 0.06 x 0.2^3 / 12 = 4e-5, Iz = 0.2 x 0.06^3 / 12 = 3.6e-6
             member["section"]["properties"] = {{"h", 0.2},   {"b", 0.06},  {"A", 0.012},  {"Iy", 4e-5}, {"Iz", 3.6e-6},
                                                {"ez1", 0.1}, {"ez2", 0.1}, {"ey1", 0.03}, {"ey2", 0.03}};
             member["detailedChecks"]["compression"]["l"] = 0.25;
         },
         "Compression perpendicular to the grain: in a member deeper than 2.5 times its width, the length l of the "
         "loaded area must be shorter than the member depth h or 100 mm, whichever is larger."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = CheckChanged(kFr, c.change);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        const std::string expected = "detailed checks on the results of point 1 at 0: not checked\n"
                                     "  stopped: " + c.refusal + "\n"
                                     "  Compression perpendicular to the grain: not checkable (not made: the run "
                                     "stopped at a refusal)\n"
                                     "  Opening 1 (x = 1 m): not checkable (not made: the run stopped at a refusal)\n"
                                     "  Notch at a support: not checkable (not made: the run stopped at a refusal)\n";
        EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
        const std::string titles = "Compression perpendicular to the grain; Opening 1 (x = 1 m); Notch at a support";
        EXPECT_NE(run.out.find("not checked: the detailed checks (" + titles + "), because: the detailed checks "
                               "stopped: " + c.refusal + "\nverdict: not checked\n"),
                  std::string::npos)
            << run.out;
        const DetailJson json = DetailJson::parse(CheckChanged(kFr, c.change, "--format json").out);
        EXPECT_EQ(json["notChecked"]["reasons"], DetailJson::array({"the detailed checks stopped: " + c.refusal}));
        EXPECT_EQ(json["notChecked"]["detailedChecks"].size(), 3u);
        EXPECT_EQ(json["verdict"], "not checked");
    }
}

// woodpol's condition key of the openings answers for the largest of them: each opening is judged
// by its own line. The apex beam on supports carrying 36 kN, the shear force linear from them to
// the apex, fv,d = 0.8 * 2.7 / 1.3 = 1.661538 MPa, b = 0.14 (khol times (0.09/0.14)^2 = 0.413265):
// - 1 m from the start, V = 30 kN, d = 0.5: khol = 1.62 / (1.8 + 0.555556)^2 * 0.413265 =
//   0.120658, tau = 1.5 * 30e3 / (0.14 * 0.4) = 0.803571 MPa, ratio 4.00827;
// - 3 m, V = 18 kN, d = 0.1: khol = 1.62 / (1.8 + 0.111111)^2 * 0.413265 = 0.183304,
//   tau = 1.5 * 18e3 / (0.14 * 0.8) = 0.241071 MPa, ratio 0.791522.
// The notch on the side opposite the support (cutType 1) takes kv = 1: at the end (a tie of 36 kN),
// tau = 1.5 * 36e3 / (0.14 * 0.7) = 0.551020 MPa, ratio 0.331633.
TEST_F(DetailedChecksCli, WoodpolOpeningsEachByItsLineAndANotchOppositeTheSupport)
{
    const CliRun run = CheckChanged(kPol, [](DetailJson& member) {
        member["points"] = DetailJson::parse(R"([{"position": 0.0, "forces": {"Vz": 36.0e3}},
                                                 {"position": 0.5, "forces": {"My": 108.0e3}},
                                                 {"position": 1.0, "forces": {"Vz": -36.0e3}}])");
        member["detailedChecks"] = {{"openings", {{"positionMode", 1}, {"positions", {1.0, 3.0}}, {"sizes", {0.5, 0.1}}}},
                                    {"notch", {{"cutType", 1}, {"x", 0.1}, {"he", 0.7}}}};
    }, "--format json");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const DetailJson checks = DetailJson::parse(run.out)["detailedChecks"]["checks"];
    ASSERT_EQ(checks.size(), 3u) << run.out;
    EXPECT_EQ(checks[0]["outcome"], "failed");
    EXPECT_NEAR(checks[0]["ratio"].get<double>(), 4.00827, 5e-5);
    EXPECT_EQ(checks[1]["outcome"], "passed");
    EXPECT_NEAR(checks[1]["ratio"].get<double>(), 0.791522, 5e-6);
    EXPECT_EQ(checks[2]["outcome"], "passed");
    EXPECT_NEAR(checks[2]["ratio"].get<double>(), 0.331633, 5e-6);
}

// A check within the line's six figures of its limit: the JSON ratio is the module's full one,
// and the outcome compares it with 1. Compression alone, kc,90 = 1 (l1 = 0.1 <= 0.15),
// fc,90,d = kmod 0.8 * fc,90,k / 1.3:
// - woodeu (and woodfi, the same member under its code): b = 0.1, l = 0.13: b l fc,90,d =
//   0.013 * 2.0e6 / 1.3 = 20000 N; F = 20000.008 N gives 1.0000004, F = 19999.992 N 0.9999996;
// - woodpol: b = 0.14, l = 0.13: 0.0182 * 2.16e6 / 1.3 = 30240 N; F = 30240.012096 N gives
//   1.0000004, F = 30239.987904 N 0.9999996.
// Each line shows the ratio as 1.
TEST_F(DetailedChecksCli, ARatioWithinTheLinesFiguresOfOneIsJudgedByItsFullValue)
{
    const struct {
        std::string member;
        const char* code;  // none: the member's
        double a, F, ratio;
        const char* outcome;
        int exitCode;
    } cases[] = {
        {kEu, nullptr, 0.05, 20000.008, 1.0000004, "failed", 1},
        {kEu, nullptr, 0.05, 19999.992, 0.9999996, "passed", 0},
        {kEu, "EC5 - Finnish NAD", 0.05, 20000.008, 1.0000004, "failed", 1},
        {kPol, nullptr, 3.0, 30240.012096, 1.0000004, "failed", 1},
        {kPol, nullptr, 3.0, 30239.987904, 0.9999996, "passed", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member + " F = " + std::to_string(c.F));
        const CliRun run = CheckChanged(c.member, [&c](DetailJson& member) {
            if (c.code) member["code"] = c.code;
            member["detailedChecks"] = {{"compression", {{"a", c.a}, {"l", 0.13}, {"l1", 0.1}, {"F", c.F}}}};
        }, "--format json");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        const DetailJson detailed = DetailJson::parse(run.out)["detailedChecks"];
        ASSERT_EQ(detailed["checks"].size(), 1u) << run.out;
        const DetailJson& check = detailed["checks"][0];
        EXPECT_EQ(check["outcome"], c.outcome);
        EXPECT_EQ(detailed["verdict"], c.outcome);
        EXPECT_NEAR(check["ratio"].get<double>(), c.ratio, 1e-12);
        EXPECT_EQ(check["ratio"].get<double>() > 1.0, c.ratio > 1.0);
        EXPECT_EQ(check["verification"][0]["ratio"], 1.0) << check.dump();
    }
}

// 0 of a place along the member means one thing in the door's table and in each module.
// woodeu, woodfi and woodpol check a bearing and a notch only a length inside the member (a > 0, x >
// 0): 0 is refused at the door, naming the field, while 0.02 m is checked. woodfr takes a bearing
// at the member's end: the 100 x 200 C24 beam (fc,90,d = 0.8 * 2.5 / 1.3 = 1.538462 MPa),
// arrangement 1, a = 0: e1 = 0, e2 = d/3 = 0.066667, l_ef = 0.1 + 0.066667 = 0.166667, kc,90 =
// 1.98 * sqrt(1.666667) = 2.556169, ratio 9e3 / (0.1 * 0.1) / (2.556169 * 1.538462) = 0.228858; a
// notch's corner over its support only with an inclined cut, so its right-angled notch at x = 0 is
// refused by the module, naming notch.x.
TEST_F(DetailedChecksCli, APlaceAtZeroMeansWhatTheDoorsTableSays)
{
    const DetailJson kSupports = DetailJson::parse(R"([{"position": 0.0, "forces": {"Vz": 36.0e3}},
                                                      {"position": 0.5, "forces": {"My": 108.0e3}},
                                                      {"position": 1.0, "forces": {"Vz": -36.0e3}}])");
    const DetailJson kEuBearing = {{"a", 0.0}, {"l", 0.1}, {"l1", 3.8}, {"F", 9.0e3}};
    const DetailJson kEuNotch = {{"case", 0}, {"x", 0.0}, {"he", 0.15}};
    const struct {
        std::string member;
        const char* code;  // none: the member's
        const char* check;
        DetailJson input;
    } refusedAtZero[] = {
        {kEu, nullptr, "compression", kEuBearing},
        {kEu, "EC5 - Finnish NAD", "compression", kEuBearing},
        {kEu, nullptr, "notch", kEuNotch},
        {kEu, "EC5 - Finnish NAD", "notch", kEuNotch},
        {kPol, nullptr, "compression", {{"a", 0.0}, {"l", 0.1}, {"l1", 2.0}, {"F", 20.0e3}}},
        {kPol, nullptr, "notch", {{"x", 0.0}, {"he", 0.7}}},
    };
    for (const auto& c : refusedAtZero) {
        const std::string place = std::string(c.check) == "notch" ? "x" : "a";
        SCOPED_TRACE(c.member + " " + (c.code ? c.code : "") + " " + c.check);
        const auto withPlace = [&c, &kSupports, &place](double value) {
            return [&c, &kSupports, &place, value](DetailJson& member) {
                if (c.code) member["code"] = c.code;
                if (c.member == kPol) member["points"] = kSupports;
                member["detailedChecks"] = {{c.check, c.input}};
                member["detailedChecks"][c.check][place] = value;
            };
        };
        const CliRun inside = CheckChanged(c.member, withPlace(0.02), "--format json");
        ASSERT_NE(inside.exitCode, 2) << inside.err;
        EXPECT_EQ(DetailJson::parse(inside.out)["detailedChecks"]["checks"].size(), 1u) << inside.out;
        const CliRun atZero = CheckChanged(c.member, withPlace(0.0));
        EXPECT_EQ(atZero.exitCode, 2) << atZero.out;
        EXPECT_NE(atZero.err.find("detailedChecks." + std::string(c.check) + "." + place + " = 0"), std::string::npos)
            << atZero.err;
    }

    const CliRun bearingAtEnd = CheckChanged(
        kFr,
        [](DetailJson& member) {
            member["detailedChecks"] = {{"compression", {{"arrangement", 1}, {"a", 0.0}, {"l", 0.1}, {"F", 9.0e3}}}};
        },
        "--format json");
    ASSERT_NE(bearingAtEnd.exitCode, 2) << bearingAtEnd.err;
    const DetailJson checks = DetailJson::parse(bearingAtEnd.out)["detailedChecks"]["checks"];
    ASSERT_EQ(checks.size(), 1u) << bearingAtEnd.out;
    EXPECT_NEAR(checks[0]["ratio"].get<double>(), 0.228858, 5e-6);

    const CliRun rightAngledAtZero = CheckChanged(kFr, [](DetailJson& member) {
        member["detailedChecks"] = {{"notch", {{"case", 0}, {"x", 0.0}, {"he", 0.17}}}};
    });
    EXPECT_EQ(rightAngledAtZero.exitCode, 2) << rightAngledAtZero.out;
    EXPECT_NE(rightAngledAtZero.err.find("notch.x"), std::string::npos) << rightAngledAtZero.err;
}

// A load-duration class 6, which no case has, stops every point: no results give the detailed
// checks their design strengths.
TEST_F(DetailedChecksCli, WithoutACheckedPointTheyAreNotCheckable)
{
    const CliRun run = CheckChanged(kEu, [](DetailJson& member) { member["pointInfo"]["8"] = 6; }, "--format json");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const DetailJson out = DetailJson::parse(run.out);
    EXPECT_EQ(out["detailedChecks"]["notRun"],
              "no point of the member was checked, whose design strengths the detailed checks take");
    EXPECT_EQ(out["verdict"], "not checked");
}

// The detailed report is filled as the host fills it, beside the points' reports: with
// --report-file in the document, with --report in the printout too.
TEST_F(DetailedChecksCli, TheDetailedReportIsFilled)
{
    const std::string rtf = (dir_ / "report.rtf").string();
    const CliRun written = Codecheck("check --report-file '" + rtf + "' '" + Example(kEu) + "'");
    EXPECT_EQ(written.exitCode, 1) << written.err;
    EXPECT_EQ(written.out.find("detailed report:"), std::string::npos) << written.out;
    const std::string document = ReadFile(rtf);
    for (const char* text : {"Detailed checks on the results of point 2 at 0.5 L: failed", "Detailed checks of a timber member",
                             "Sig c,90,d/(Kc,90*f c,90,d) = 0.9/(1.14706*1.53846) = 0.51 < 1.0", "Opening 1",
                             "Tau z,d/(Kv*f v,d) = 0.9/(0.450845*1.53846) = 1.29756 > 1.0",
                             "The detailed checks do not pass"})
        EXPECT_NE(document.find(text), std::string::npos) << text;

    const CliRun printed = Codecheck("check --report '" + Example(kEu) + "'");
    for (const char* line : {"  detailed report:\n    text Title: Detailed checks of a timber member\n",
                             "    table OpeningsCount: 1\n    value OP_NumName: Opening 1\n",
                             "    condition MemberState=IsNotOK: 1\n    text NotOK: The detailed checks do not pass\n"})
        EXPECT_NE(printed.out.find(line), std::string::npos) << line << printed.out;
}

}  // namespace

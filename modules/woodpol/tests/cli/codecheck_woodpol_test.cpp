// codecheck with woodpol as a person runs it: each example member worked by hand in
// examples/woodpol/README.md checked to the ratios worked there, point by point; members that
// fail their deflections or reach the case's limit slenderness, and codes outside their maps.
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "modules/woodpol/tests/cli/pn_cli_examples.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using PnJson = nlohmann::json;

using woodpol_cli::PnExample;

struct PnWorkedMember {
    const char* file;
    std::vector<double> ratios;  // by point, as worked in the README
};

// The governing ratio of each point, worked by hand (examples/woodpol/README.md):
// - the beam: tau = 1.5 V / A over fv,d = 1.6 MPa; sigma = M / W over fm,y,d kcrit = 14.769 *
//   0.91798 MPa (lambda_rel,m = 0.85603 over l_d = 6.5 m);
// - the glulam column: 5.6122 MPa over kc fc,0,d, kc 0.62157 about y (lambda 74.23), 0.52720 about
//   z over 3.3 m (lambda 81.65);
// - the built-up column: 2.0 MPa over 0.18099 * 12.923 MPa (lambda_ef = 133.13);
// - the column in fire: 7.2338 MPa over 0.49891 * 24 MPa on the residual 144 x 144 mm;
// - the tapered beam: the straight edge, 11.161 (1 + 4 tan^2 8 deg) MPa over fm,y,d 15.443 MPa;
// - the 38 x 63 stud: 1.2531 MPa over kc,z fc,0,d = 0.26258 * 12.923 MPa (lambda_z 109.39) plus
//   km 5.9673 / 17.567 MPa.
// - the apex of the pitched cambered beam: 108 kN m / 18.9e6 mm3 = 5.7143 MPa over 14.769 MPa.
const PnWorkedMember kPnWorked[] = {
    {"c24_beam_lateral_buckling", {0.266667, 0.566463, 0.755284}},
    {"glulam_column_both_axes", {0.698679, 0.823749}},
    {"c24_built_up_column", {0.855080}},
    {"glulam_column_in_fire", {0.604134}},
    {"glulam_tapered_beam", {0.779788}},
    {"c24_stud_38x63", {0.607064}},
    {"glulam_apex_detailed_checks", {0.386905}},
};

TEST_F(RegisteredModuleCli, WoodpolExamplesCheckToTheRatiosWorkedByHand)
{
    for (const PnWorkedMember& member : kPnWorked) {
        const CliRun run = Codecheck("check --format json '" + PnExample(member.file) + "'");
        ASSERT_EQ(run.exitCode, 0) << member.file << ": " << run.err;
        const PnJson out = PnJson::parse(run.out);
        ASSERT_EQ(out["points"].size(), member.ratios.size()) << member.file;
        for (std::size_t i = 0; i < member.ratios.size(); ++i) {
            EXPECT_EQ(out["points"][i]["status"], 1) << member.file << " point " << i + 1;
            EXPECT_NEAR(out["points"][i]["ratio"].get<double>(), member.ratios[i], 1e-6)
                << member.file << " point " << i + 1;
        }
        EXPECT_EQ(out["verdict"], "passed") << member.file;
    }
}

// The floor beam of examples/woodpol/README.md with its deflections over two combinations: the
// strength ratios 0.3375, 0.73125, 0.3375; the deflections of CO1 govern each point, the
// instantaneous 6.8 mm against L/500 = 8 mm (0.85) above the final 15.7 mm against L/200 = 20 mm
// (0.785); their lines printed under the point, the final one in z, which no load case adds to,
// at 0 and saying so.
TEST_F(RegisteredModuleCli, WoodpolDeflectionsOfTheExampleAsWorkedByHand)
{
    const CliRun run = Codecheck("check --format json '" + PnExample("c24_floor_beam_deflections") + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PnJson out = PnJson::parse(run.out);
    const double ratios[] = {0.3375, 0.73125, 0.3375};
    ASSERT_EQ(out["points"].size(), std::size(ratios));
    for (std::size_t i = 0; i < std::size(ratios); ++i) {
        const PnJson& point = out["points"][i];
        EXPECT_NEAR(point["ratio"].get<double>(), ratios[i], 1e-6) << i;
        EXPECT_NEAR(point["deflections"]["ratio"].get<double>(), 0.85, 1e-9) << i;
        EXPECT_EQ(point["deflections"]["ratioLimit"], "passed") << i;
        EXPECT_EQ(point["deflections"]["limits"], "passed") << i;
        const PnJson& lines = point["deflections"]["lines"];
        ASSERT_EQ(lines.size(), 4u) << i;
        EXPECT_EQ(lines[0]["line"], "u fin,y = 15.7 mm  <  u fin,max,y = L/200 = 20 mm");
        EXPECT_EQ(lines[0]["governingCase"], "1(1+0.6)*1 + 1(1+0.25)*2");
        EXPECT_EQ(lines[1]["line"], "u inst,y = 6.8 mm  <  u inst,max,y = L/500 = 8 mm");
        EXPECT_EQ(lines[1]["governingCase"], "1*2");
        EXPECT_EQ(lines[2]["line"], "u fin,z = 0 mm  <  u fin,max,z = L/200 = 20 mm");
        EXPECT_EQ(lines[2]["verdict"], "Deflection check satisfied");
        EXPECT_EQ(lines[2]["governingCase"], "none: no load case adds to it");
        EXPECT_EQ(lines[3]["line"], "u fin,yz = 15.7 mm  <  u fin,max,yz = L/200 = 20 mm");
    }
    EXPECT_NEAR(out["ratio"].get<double>(), 0.85, 1e-9);
    EXPECT_EQ(out["verdict"], "passed");
    EXPECT_EQ(out["limitSlenderness"],
              "150 (PN-B-03150's own: the host holds no configuration of it), check off (case.integers.slendernessCheck 0)");
}

// The beam's deflections changed: each member fails on its deflections alone, its strength
// points passing, and codecheck exits 1. With L = 4 m:
// - the instantaneous deflection of Q 6 mm against L/800 = 5 mm: 1.2;
// - G's deflection 0.9125 m (mm read as m) in the final one, 1.6 * 912.5 + 1.25 * 6.8 = 1468.5 mm
//   against L/200 = 20 mm: 73.425;
// - a simple load case (G alone): no instantaneous deflection, so the instantaneous check it asks
//   is not checkable and the member is not checked.
TEST_F(RegisteredModuleCli, WoodpolMembersFailTheirDeflections)
{
    const struct {
        const char* name;
        void (*change)(PnJson&);
        double ratio;  // 0: not checkable
        const char* verdict;
    } rows[] = {
        {"instantaneous 1.2",
         [](PnJson& m) {
             m["definition"]["parameters"]["DeflInstY"] = {{"longs", {1}}, {"doubles", {800.0}}};
             m["loadCases"]["cases"][1]["deflections"]["y"] = {0.0, 0.006, 0.0};
         },
         1.2, "failed"},
        {"final 73 times",
         [](PnJson& m) { m["loadCases"]["cases"][0]["deflections"]["y"] = {0.0, 0.9125, 0.0}; }, 73.425, "failed"},
        {"simple case, instantaneous asked",
         [](PnJson& m) {
             m["loadCases"].erase("combinations");
             m["loadCases"]["cases"].erase(1);
         },
         0.0, "not checked"},
    };
    for (const auto& row : rows) {
        const std::string file = ChangedMember<PnJson>(PnExample("c24_floor_beam_deflections"), row.change);
        const CliRun run = Codecheck("check --format json '" + file + "'");
        ASSERT_EQ(run.exitCode, 1) << row.name << ": " << run.err;
        const PnJson out = PnJson::parse(run.out);
        const PnJson& deflections = out["points"][1]["deflections"];
        if (row.ratio > 0.0) {
            EXPECT_NEAR(deflections["ratio"].get<double>(), row.ratio, 1e-9) << row.name;
            EXPECT_EQ(deflections["limits"], "failed") << row.name;
        } else {
            EXPECT_EQ(deflections["state"], "not checkable") << row.name;
        }
        EXPECT_EQ(out["points"][1]["status"], 1) << row.name;
        EXPECT_EQ(out["verdict"], row.verdict) << row.name;
    }
}

// A C24 100 x 100 post in compression (i = 100 / sqrt(12) = 28.8675 mm), checked for its limit
// slenderness: 3.93 m gives lambda = 3930 / 28.8675 = 136.14, 5 m gives 173.21. The case's limit
// reaches the check whether or not the file gives a configuration; without a limit and without a
// configuration the module takes its own 150. The printout says which it used.
TEST_F(RegisteredModuleCli, WoodpolLimitSlendernessOfTheCase)
{
    const struct {
        double length;
        std::optional<double> limit;
        bool configuration;
        int exitCode;
        const char* word;
        const char* statement;
    } rows[] = {
        {3.93, 100.0, false, 1, "limit slenderness reached",
         "100 (case.reals.limitSlenderness), check on (case.integers.slendernessCheck 1)"},
        {3.93, 100.0, true, 1, "limit slenderness reached",
         "100 (case.reals.limitSlenderness), check on (case.integers.slendernessCheck 1)"},
        {5.0, 200.0, false, 0, "passed", "200 (case.reals.limitSlenderness), check on (case.integers.slendernessCheck 1)"},
        {3.93, std::nullopt, false, 0, "passed",
         "150 (PN-B-03150's own: the host holds no configuration of it), check on (case.integers.slendernessCheck 1)"},
        {5.0, std::nullopt, false, 1, "limit slenderness reached",
         "150 (PN-B-03150's own: the host holds no configuration of it), check on (case.integers.slendernessCheck 1)"},
    };
    for (const auto& row : rows) {
        const auto post = [&row](PnJson& m) {
            m["definition"] = {{"name", "post"}, {"memberLength", row.length}, {"memberType", 4},
                               {"bucklingLengthY", row.length}, {"bucklingLengthZ", row.length}};
            m["section"]["properties"] = {{"h", 0.1},       {"b", 0.1},       {"A", 0.01},  {"Iy", 8.3333333e-6},
                                          {"Iz", 8.3333333e-6}, {"ez1", 0.05}, {"ez2", 0.05}, {"ey1", 0.05},
                                          {"ey2", 0.05}};
            m["case"] = {{"kind", 1}, {"integers", {{"slendernessCheck", 1}}}, {"reals", {{"admissibleRatio", 1.0}}}};
            if (row.limit) m["case"]["reals"]["limitSlenderness"] = *row.limit;
            if (row.configuration) m["configuration"] = {{"longs", {1}}};
            m["points"] = {{{"position", 0.5}, {"forces", {{"N", 5.0e3}}}}};
            m.erase("loadCases");
        };
        const std::string file = ChangedMember<PnJson>(PnExample("c24_floor_beam_deflections"), post);
        const CliRun run = Codecheck("check '" + file + "'");
        const std::string label = std::to_string(row.length) + " m, limit " + std::to_string(row.limit.value_or(0.0));
        EXPECT_EQ(run.exitCode, row.exitCode) << label << ": " << run.err;
        EXPECT_NE(run.out.find(std::string("limit slenderness: ") + row.statement + "\n"), std::string::npos)
            << label << ":\n" << run.out;
        EXPECT_NE(run.out.find(std::string("point 1 at 0.5: ") + row.word + ","), std::string::npos)
            << label << ":\n" << run.out;
    }
}

// A case or definition code outside what it takes is refused where the file gives it: exit code
// 2 and the field named with its codes.
TEST_F(RegisteredModuleCli, WoodpolCodesOutsideTheirMapsAreRefused)
{
    const struct {
        void (*change)(PnJson&);
        const char* error;
    } rows[] = {
        {[](PnJson& m) { m["case"]["integers"] = {{"slendernessCheck", 99}}; },
         "case.integers.slendernessCheck: the value 99 is outside its codes (it takes 0 to 1)"},
        {[](PnJson& m) { m["case"]["integers"] = {{"fireDesign", 99}}; },
         "case.integers.fireDesign: the value 99 is outside its codes (it takes 0 to 1)"},
        {[](PnJson& m) { m["case"]["integers"] = {{"3", -1}}; },
         "case.integers.3: the value -1 is outside its codes (it takes 0 to 1)"},
        {[](PnJson& m) { m["definition"]["memberType"] = 99; }, "definition.memberType: expected 1 to 7"},
        {[](PnJson& m) { m["definition"]["parameters"]["TimbClass"] = 4; },
         "definition.parameters.TimbClass: the module refused the value 4: outside the key's codes (it takes 1 to 3)"},
    };
    for (const auto& row : rows) {
        const std::string file = ChangedMember<PnJson>(PnExample("c24_floor_beam_deflections"), row.change);
        const CliRun run = Codecheck("check '" + file + "'");
        EXPECT_EQ(run.exitCode, 2) << row.error;
        EXPECT_NE(run.err.find(row.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << row.error;
    }
}

}  // namespace

// codecheck with woodpol on members a user writes with a value that leaves a check without its
// data: a buckling length or factor of nothing on a compressed axis, a tapered beam of timber the
// check has no rule for, a taper angle below 0, a section the fire design cannot char. Each point
// is not checkable and names why, where it would have passed on the checks left; the members as
// written check to ratios worked by hand. The fire sides are named as the fire dialog names them.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "modules/woodpol/tests/cli/pn_cli_examples.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using PnJson = nlohmann::json;

using woodpol_cli::PnExample;

struct PnRefusal {
    const char* what;
    const char* example;
    std::function<void(PnJson&)> change;
    const char* reason;
};

// The built-up column of examples/woodpol/README.md under N = 70 kN in place of 40 kN: it fails
// at 3.5 / (0.180991 * 12.9231) = 1.49639 (sigma_c = 70000 / 20000 = 3.5 MPa, kc,z of the
// built-up member); without its length about z it would pass on kc,y alone.
void BuiltUpUnder70kN(PnJson& m) { m["points"][0]["forces"]["N"] = 70.0e3; }

const char* const kNoLengthZ =
    "buckling about z is checked under compression, and its reference length is not above 1e-12 m";
const char* const kNoLengthY =
    "buckling about y is checked under compression, and its reference length is not above 1e-12 m";
const char* const kNoFactorZ =
    "buckling about z is checked under compression, and its buckling-length coefficient is below 1e-6";
const char* const kNotGlulam = "the tapered-beam check is asked of timber that is not glued laminated";

// The C24 beam of the README with its edges' lengths as factors the user gives (`UppFlange` and
// `LowFlange` 5: type 3) and the load at the centroid (`LoadLevel` 2).
void EdgesByFactor(PnJson& m, double factor)
{
    PnJson& parameters = m["definition"]["parameters"];
    parameters["UppFlange"] = parameters["LowFlange"] = 5;
    parameters["UppFlangeCoef"] = parameters["LowFlangeCoef"] = factor;
    parameters["LoadLevel"] = 2;
}

// Its point at mid-span alone (My = 8 kN m), its edges by factor.
void MidSpanByFactor(PnJson& m, double factor)
{
    EdgesByFactor(m, factor);
    m["points"] = PnJson::array({m["points"][2]});
}

const PnRefusal kPnRefusals[] = {
    {"built-up column, length about z 0", "c24_built_up_column",
     [](PnJson& m) { BuiltUpUnder70kN(m), m["definition"]["bucklingLengthZ"] = 0.0; }, kNoLengthZ},
    {"built-up column, length about z 1e-13", "c24_built_up_column",
     [](PnJson& m) { BuiltUpUnder70kN(m), m["definition"]["bucklingLengthZ"] = 1e-13; }, kNoLengthZ},
    {"built-up column, length about z -1e-13", "c24_built_up_column",
     [](PnJson& m) { BuiltUpUnder70kN(m), m["definition"]["bucklingLengthZ"] = -1e-13; }, kNoLengthZ},
    {"glulam column, length about y 0", "glulam_column_both_axes",
     [](PnJson& m) { m["definition"]["bucklingLengthY"] = 0.0; }, kNoLengthY},
    {"glulam column, segment factor about z 1e-13", "glulam_column_both_axes",
     [](PnJson& m) {
         for (PnJson& segment : m["subjects"]["bucklingZ"]) segment["factor"] = 1e-13;
     },
     kNoFactorZ},
    {"tapered beam of solid timber", "glulam_tapered_beam",
     [](PnJson& m) { m["material"]["integers"]["materialKind"] = 0; }, kNotGlulam},
    {"tapered beam of other timber", "glulam_tapered_beam",
     [](PnJson& m) { m["material"]["integers"]["materialKind"] = 2; }, kNotGlulam},
    {"tapered beam of shape 55", "glulam_tapered_beam", [](PnJson& m) { m["section"]["shapeIndex"] = 51; },
     "the tapered-beam check has no rule for the shape of the section (rectangles and two pieces only)"},
    {"taper angle -0.35", "glulam_tapered_beam",
     [](PnJson& m) { m["definition"]["parameters"]["CurveAngle"] = -0.35; },
     "the taper angle of the tapered-beam check is negative, 90 degrees or more, or no number"},
    {"beam at mid-span, edge factor 0", "c24_beam_lateral_buckling", [](PnJson& m) { MidSpanByFactor(m, 0.0); },
     "the lateral-buckling length factor of the compressed upper edge (UppFlangeCoef, or its segment's factor) is "
     "below 1e-6"},
    {"beam at mid-span, edge factor 1e-13", "c24_beam_lateral_buckling", [](PnJson& m) { MidSpanByFactor(m, 1e-13); },
     "the lateral-buckling length factor of the compressed upper edge (UppFlangeCoef, or its segment's factor) is "
     "below 1e-6"},
    {"shape 55 in fire without width and depth", "glulam_column_in_fire",
     [](PnJson& m) {
         m["section"]["shapeIndex"] = 51;
         m["section"]["properties"].erase("b");
         m["section"]["properties"].erase("h");
     },
     "the fire design chars the width and depth of the section, and one of them is not a positive number"},
};

TEST_F(RegisteredModuleCli, WoodpolPointsWithoutTheDataOfACheckAreNotCheckableAndSayWhy)
{
    // Under the sanitizers, one member of each reason.
    for (const PnRefusal& c : codecheck_test::Swept(kPnRefusals, [](const PnRefusal& r) { return r.reason; })) {
        SCOPED_TRACE(c.what);
        // --trust-units: a length shorter than any member's reaches the module, whose defence this is.
        const std::string member = "--trust-units '" + ChangedMember<PnJson>(PnExample(c.example), c.change) + "'";
        // A member not checked is no pass: exit code 1.
        const CliRun text = Codecheck("check " + member);
        ASSERT_EQ(text.exitCode, 1) << text.err;
        EXPECT_NE(text.out.find("\n  Not checkable: " + std::string(c.reason) + "\n"), std::string::npos) << text.out;
        EXPECT_EQ(text.out.find(" < 1"), std::string::npos) << text.out;
        const CliRun json = Codecheck("check --format json " + member);
        ASSERT_EQ(json.exitCode, 1) << json.err;
        const PnJson out = PnJson::parse(json.out);
        for (const PnJson& point : out["points"]) EXPECT_EQ(point["status"], -2);
        EXPECT_EQ(out["verdict"], "not checked");
    }
}

// The members of the table as a user writes them: the built-up column under 70 kN fails at
// 1.49639; a segment factor of exactly 0 is none, and the definition's coefficient 1.0 holds
// (the glulam column's ratios of the README, 0.698679 and 0.823749); the beam with its edges'
// factor 1.0 and the load at the centroid: l_d = 6 m,
// lambda_rel,m = sqrt(3.99275 * 6000 * 250 * 14.7692 / (pi * 75^2 * 7400)) = 0.822448,
// kcrit = 1.56 - 0.75 * 0.822448 = 0.943164: 10.24 / (0.943164 * 14.7692) = 0.735114 at
// mid-span (7.68 MPa: 0.551336 a quarter in; the support's shear 0.266667).
TEST_F(RegisteredModuleCli, WoodpolMembersWithTheirLengthsCheckToTheRatiosWorkedByHand)
{
    const struct {
        const char* example;
        std::function<void(PnJson&)> change;
        std::vector<double> ratios;
        const char* verdict;
    } members[] = {
        {"c24_built_up_column", BuiltUpUnder70kN, {1.49639}, "failed"},
        {"glulam_column_both_axes",
         [](PnJson& m) {
             for (PnJson& segment : m["subjects"]["bucklingZ"]) segment["factor"] = 0.0;
         },
         {0.698679, 0.823749},
         "passed"},
        {"c24_beam_lateral_buckling", [](PnJson& m) { EdgesByFactor(m, 1.0); }, {0.266667, 0.551336, 0.735114},
         "passed"},
    };
    for (const auto& c : members) {
        SCOPED_TRACE(c.example);
        const CliRun run = Codecheck("check --format json '" + ChangedMember<PnJson>(PnExample(c.example), c.change) + "'");
        ASSERT_EQ(run.exitCode, std::string(c.verdict) == "passed" ? 0 : 1) << run.err;
        const PnJson out = PnJson::parse(run.out);
        ASSERT_EQ(out["points"].size(), c.ratios.size());
        for (std::size_t i = 0; i < c.ratios.size(); ++i)
            EXPECT_NEAR(out["points"][i]["ratio"].get<double>(), c.ratios[i], 1e-5) << i;
        EXPECT_EQ(out["verdict"], c.verdict);
    }
}

// The tapered beam of solid timber: the point is not checked, and the module's message of the
// tapered beam says so by the member.
TEST_F(RegisteredModuleCli, WoodpolTaperedBeamOfSolidTimberListsItsMember)
{
    const std::string member = ChangedMember<PnJson>(PnExample("glulam_tapered_beam"), [](PnJson& m) {
        m["material"]["integers"]["materialKind"] = 0;
    });
    const CliRun run = Codecheck("check --format json '" + member + "'");
    ASSERT_EQ(run.exitCode, 1) << run.err;
    const PnJson out = PnJson::parse(run.out);
    EXPECT_EQ(out["messages"], codecheck_test::MessagesWithoutKind<PnJson>(
                                   {"Tapered beam checks need glued laminated timber; not checked for members: 1"}));
    EXPECT_EQ(out["notChecked"]["reasons"], PnJson::array({"Not checkable: " + std::string(kNotGlulam)}));
}

// The fire column of the README with side 1 (Fire_side1) not exposed: the item and the report name
// it "Side 1", as the fire dialog's check box does, and the residual width keeps the 28 mm of that
// side: 200 - 28 = 172 mm (the depth 200 - 2 * 28 = 144 mm).
TEST_F(RegisteredModuleCli, WoodpolFireSidesAreNamedAsTheFireDialogNamesThem)
{
    const std::string member = ChangedMember<PnJson>(PnExample("glulam_column_in_fire"), [](PnJson& m) {
        m["definition"]["parameters"]["Fire_side1"] = 1;
    });
    const CliRun run = Codecheck("check --items --report '" + member + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"     19 [7] | Side 1 | Protected |  | Exposure of the side to fire",
                             "     16 [7] | Side 2 | Exposed |", "     17 [7] | Side 4 | Exposed |",
                             "     18 [7] | Side 3 | Exposed |", "     24 [7] | b fi | 172 | mm |",
                             "    value ProtSides: Protected sides : 1 \n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

}  // namespace

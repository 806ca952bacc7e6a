// steelnl's bending moments on light sections, through member files as a user writes them: the
// check library counts a moment from 50 N·m, a size meant for rolled sections, or from 1 % of
// the section's own elastic resistance Wel·fy where that is smaller, so a round bar or a flat
// bent flat-wise under a moment below 50 N·m is checked, and a rolled section keeps its rule.
#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kLightExample = test_paths::FromBin(EXAMPLES_DIR) + "ipe300_beam_column_s235.json";

constexpr double kPi = 3.14159265358979323846;

// A solid round bar of diameter d (m), as the host's profile gives it.
json RoundBar(double d)
{
    const double i = kPi * std::pow(d, 4) / 64.0;
    return {{"sectionName", "RD " + std::to_string(static_cast<int>(d * 1000.0 + 0.5))},
            {"shapeCode", 44}, {"depth", d}, {"webDepth", 0.0}, {"width", d}, {"width2", d},
            {"webThickness", d / 2.0}, {"flangeThickness", 0.0}, {"flangeThickness2", 0.0}, {"radius", 0.0},
            {"fibreY1", d / 2.0}, {"fibreY2", d / 2.0}, {"fibreZ1", d / 2.0}, {"fibreZ2", d / 2.0},
            {"It", 2.0 * i}, {"Iy", i}, {"Iz", i}, {"area", kPi * d * d / 4.0},
            {"wplY", d * d * d / 6.0}, {"wplZ", d * d * d / 6.0}, {"unitWeight", 78.5}};
}

// A flat bar b wide and t thick (m), bent about y flat-wise: its depth is its thickness.
json FlatBar(double b, double t)
{
    return {{"sectionName", "FL"}, {"shapeCode", 43}, {"depth", t}, {"webDepth", 0.0}, {"width", b},
            {"width2", b}, {"webThickness", 0.0}, {"flangeThickness", 0.0}, {"flangeThickness2", 0.0},
            {"radius", 0.0}, {"fibreY1", t / 2.0}, {"fibreY2", t / 2.0}, {"fibreZ1", b / 2.0}, {"fibreZ2", b / 2.0},
            {"It", b * t * t * t / 3.0}, {"Iy", b * t * t * t / 12.0}, {"Iz", t * b * b * b / 12.0},
            {"area", b * t}, {"wplY", b * t * t / 4.0}, {"wplZ", t * b * b / 4.0}, {"unitWeight", 78.5}};
}

// IPE 80 of the tables.
json Ipe80()
{
    return {{"sectionName", "IPE 80"}, {"shapeCode", 20}, {"depth", 0.08}, {"webDepth", 0.0692},
            {"width", 0.046}, {"width2", 0.046}, {"webThickness", 0.0038}, {"flangeThickness", 0.0052},
            {"flangeThickness2", 0.0052}, {"radius", 0.005}, {"fibreY1", 0.04}, {"fibreY2", 0.04},
            {"fibreZ1", 0.023}, {"fibreZ2", 0.023}, {"It", 6.98e-9}, {"Iy", 8.01e-7}, {"Iz", 8.49e-8},
            {"area", 7.64e-4}, {"wplY", 2.32e-5}, {"wplZ", 5.82e-6}, {"unitWeight", 78.5}};
}

class SteelnlLightSections : public CodecheckCli {
protected:
    // The example's definition in S235 without axial forces or lateral buckling (type 12), of
    // `length` m, with the profile (the example's IPE 300 when null) and, at the calculation point
    // at `position`, the shear Vz (kN) and the moment My (kN·m), whose diagram runs from `start`
    // at the member's start to `end` at its end.
    std::string Member(const json& profile, double length, double position, double vz, double my, double start,
                       double end)
    {
        return ChangedMember<json>(kLightExample, [&](json& m) {
            for (const char* l : {"lengthY", "lengthZ", "referenceLength"}) m["definition"][l] = length;
            m["definition"]["axialForceY"] = 0.0;
            m["definition"]["axialForceZ"] = 0.0;
            m["definition"]["latBuckType"] = 12;
            if (!profile.is_null()) m["profile"] = profile;
            m["state"]["pointPosition"] = position;
            m["forces"] = {{"point", {{"Fx", 0.0}, {"Fy", 0.0}, {"Fz", vz}, {"Mx", 0.0}, {"My", my}, {"Mz", 0.0}}},
                           {"momentsY", {{"start", start}, {"quarter1", 0.75 * start + 0.25 * end},
                                         {"span", 0.5 * (start + end)}, {"quarter3", 0.25 * start + 0.75 * end},
                                         {"end", end}}},
                           {"momentsZ", {{"start", 0.0}, {"span", 0.0}, {"end", 0.0}}},
                           {"verticalLoads", {{"y", 0.0}, {"z", 0.0}}}};
        });
    }
};

// Members at the moment My (kN·m, constant along 1 m), worked by hand in N and mm with fy 235:
//   round bar 10: Wel = pi 10³/32 = 98.174770 mm³, Wel fy = 23 071.07 N·mm, so a moment counts
//     from 230.7 N·mm: 45 N·m checked, M / (Wel fy) = 45 000 / 23 071.07 = 1.950495;
//   flat 40 x 4 flat-wise: Wel = 40·4²/6 = 106.666667 mm³: 45 000 / (106.666667·235) = 1.795213;
//   flat 75 x 4 flat-wise: Wel = 75·4²/6 = 200 mm³: 45 000 / 47 000 = 0.957447, checked and passed;
//   IPE 80: Wel = 801 000/40 = 20 025 mm³, 1 % of Wel fy = 47 058.75 N·mm, below 50 N·m: 48 N·m
//     counts, 48 000 / 4 705 875 = 0.010200; 45 N·m does not, and nothing is checked;
//   IPE 300: 1 % of Wel fy = 0.01 (83 560 000/150) 235 = 1 309 107 N·mm lies above 50 N·m, so
//     the library's 50 N·m stands: 45 N·m is nothing to check, as ever.
// Before, each moment below 50 N·m was nothing to check: "passed, ratio 0.0000".
TEST_F(SteelnlLightSections, AMomentBelowTheLibrarysSizeCountsAgainstTheSectionsOwnResistance)
{
    const struct {
        const char* what;
        json profile;
        double my;
        int exitCode;
        const char* verdict;
        double ratio;
        const char* governing;
    } cases[] = {
        {"round bar 10", RoundBar(0.01), 0.045, 1, "failed", 1.950495, "M;s;d / M;u;d"},
        {"flat 40 x 4", FlatBar(0.04, 0.004), 0.045, 1, "failed", 1.795213, "M;s;d / M;u;d"},
        {"flat 75 x 4", FlatBar(0.075, 0.004), 0.045, 0, "passed", 0.957447, "M;s;d / M;u;d"},
        {"IPE 80 at 48 N·m", Ipe80(), 0.048, 0, "passed", 0.010200, "M;s;d / M;u;d"},
        {"IPE 80 at 45 N·m", Ipe80(), 0.045, 0, "passed", 0.0, nullptr},
        {"IPE 300 at 45 N·m", nullptr, 0.045, 0, "passed", 0.0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string member = Member(c.profile, 1.0, 0.5, 0.0, c.my, c.my, c.my);
        const CliRun run = Codecheck("check --format json '" + member + "'");
        ASSERT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        const json out = json::parse(run.out);
        const json& point = out["points"][0];
        EXPECT_EQ(point["verdict"], c.verdict);
        EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 2e-6 * std::max(c.ratio, 1.0));
        if (c.governing) {
            EXPECT_EQ(point["governingCheck"]["text"], c.governing);
        } else {
            EXPECT_EQ(run.out.find("\"governingCheck\": {"), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("No verification: the member has nothing to check"), std::string::npos);
        }
    }
}

// The round bar 10 as a cantilever of 90 mm with 0.5 kN at its tip, checked at its fixed end:
// My = -0.5·90 = -45 N·m, Vz = 500 N. Worked by hand (N, mm, fy 235):
//   A = 78.539816 mm², the shear area 2A/3 = 52.359878 mm²: V / (Av fy/sqrt 3) = 500 / 7104.05
//   = 0.070382 (the only check before, which passed);
//   sigma = 45 000 / 98.174770 = 458.366236 N/mm², tau = 500 / 52.359878 = 9.549297 N/mm²;
//   sigma_id = sqrt(sigma² + 3 tau²) = 458.664555: sigma_id / fy = 1.951764 governs, beside
//   M / (Wel fy) = 1.950495.
// A stub shorter than any member the door takes as written is checked with --trust-units.
TEST_F(SteelnlLightSections, ACantileverBarFailsByItsBendingNotOnlyItsShear)
{
    const std::string member = Member(RoundBar(0.01), 0.09, 0.0, 0.5, -0.045, -0.045, 0.0);
    const CliRun run = Codecheck("check --trust-units --format json --items '" + member + "'");
    ASSERT_EQ(run.exitCode, 1) << run.out << run.err;
    const json point = json::parse(run.out)["points"][0];
    EXPECT_EQ(point["verdict"], "failed");
    EXPECT_NEAR(point["ratio"].get<double>(), 1.951764, 2e-6);
    EXPECT_EQ(point["governingCheck"]["text"], "σid;s;d / fy;d");
    const CliRun text = Codecheck("check --trust-units --items '" + member + "'");
    EXPECT_NE(text.out.find("Formula: V;s;d / V;u;d   0.0704"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Formula: M;s;d / M;u;d   1.95"), std::string::npos) << text.out;
}

}  // namespace

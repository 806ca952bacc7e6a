// steeluk's lateral-torsional check where it cannot be made or is left out, through member files:
// a demand on a buckling moment that has no value, and the reason the printout gives for a check
// left out.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "modules/steeluk/tests/cli/steeluk_cli.h"

namespace {

using steeluk_cli::SteelukCli;
using steeluk_cli::UkJson;

constexpr const char* kNotEvaluable =
    "Not checkable: the member-buckling or lateral-torsional buckling check could not be evaluated: a compression "
    "resistance, moment capacity or buckling moment it divides by is not above 0 or no number";
constexpr const char* kNoBucklingCheck = "No member-buckling check is required";
constexpr const char* kNoMoment =
    "No bending moment about the y axis: lateral-torsional buckling is not checked for: 1";
constexpr const char* kNoFreeFlange =
    "No flange in compression is free to buckle laterally: lateral-torsional buckling is not checked for: 1";
constexpr const char* kNotSusceptible =
    "The section does not buckle laterally (a hollow section no deeper than wide, a round section, or a tee bent "
    "about its weaker axis): lateral-torsional buckling is not checked for: 1";

// A beam's default support conditions 28 leave buckling about both axes out: said after the lines.
void ExpectNoBucklingType(const UkJson& lines, std::size_t from = 2)
{
    EXPECT_EQ(lines[from], "buckling about y: not asked (no buckling type)");
    EXPECT_EQ(lines[from + 1], "buckling about z: not asked (no buckling type)");
}

const UkJson kGradeS275 = {{"name", "S275"}, {"reals", {{"E", 2.05e11}, {"fy", 2.75e8}}}};

// Two PFC 200 x 90 x 30 back to back (shape 40): h 200, B 2 x 90, t 7, T 14 mm; A = 2 x 37.9 cm²,
// Iy = 2 x 2520 cm⁴, Iz = 2 (314 + 37.9 x 3.12²) = 1365.88 cm⁴, J = 2 x 19.4 cm⁴. A beam of 3 m
// (LaterBuck 0) under N = 100 kN and Mz = 5 kN·m at mid-length; both flanges' lateral segments run
// from +M at the start to -M at the end.
UkJson BackToBackChannels(double segmentMoment, double My)
{
    const UkJson segment = UkJson::array({codecheck_test::SegmentFromStart<UkJson>(
        1.0, 1.0, segmentMoment, segmentMoment / 2.0, 0.0, -segmentMoment / 2.0, -segmentMoment)});
    return {
        {"code", "BS 5950:2000"},
        {"definition",
         {{"name", "2 PFC 200 back to back"}, {"memberLength", 3.0}, {"memberType", 3}, {"parameters", {{"LaterBuck", 0}}}}},
        {"section",
         {{"shapeIndex", 40},
          {"properties",
           {{"h", 0.2}, {"b", 0.18}, {"tw", 0.007}, {"tf", 0.014}, {"r", 0.012}, {"ey1", 0.09}, {"ey2", 0.09},
            {"ez1", 0.1}, {"ez2", 0.1}, {"It", 3.88e-7}, {"Iy", 5.04e-5}, {"Iz", 1.36588e-5}, {"A", 7.58e-3},
            {"Wply", 5.82e-4}}}}},
        {"material", kGradeS275},
        {"subjects", {{"upperFlange", segment}, {"lowerFlange", segment}}},
        {"points", {{{"position", 0.5}, {"forces", {{"N", 1.0e5}, {"Mz", 5.0e3}, {"My", My}}}}}},
    };
}

// The pair has no warping constant H of its own, so u = (Sy² Iz gamma / (A² H))^0.25 and with it
// lambdaLT have no value, nor Mb. The check divides mLT MLT by Mb: mLT = 1.0 (no factor given),
// MLT = 150 kN·m, the segment's extreme, whatever the moment at the point (0 or 1 kN·m), so the
// point is not checkable; py Sy never stands in for Mb. Without a moment on the segment nor at the
// point the check has no demand: nothing divides by Mb, no lateral line, and the point passes.
TEST_F(SteelukCli, BackToBackChannelsRefuseOnTheSegmentsLateralMoment)
{
    const struct {
        const char* what;
        double segmentMoment;
        double My;
        int exitCode;
    } cases[] = {
        {"segment +-150 kN·m, no My at the point", 1.5e5, 0.0, 1},
        {"segment +-150 kN·m, My 1 kN·m at the point", 1.5e5, 1.0e3, 1},
        {"no moment about y", 0.0, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UkJson out = Checked(Written(BackToBackChannels(c.segmentMoment, c.My)), c.exitCode);
        ASSERT_TRUE(out.contains("points"));
        const UkJson& point = out["points"][0];
        if (c.exitCode == 1) {
            EXPECT_EQ(point["status"], -2);
            EXPECT_EQ(point["lines"][0], kNotEvaluable);
            continue;
        }
        EXPECT_EQ(point["status"], 1);
        EXPECT_EQ(point["lines"].size(), 4u);
        EXPECT_EQ(point["lines"][1], kNoBucklingCheck);
        ExpectNoBucklingType(point["lines"]);
        EXPECT_EQ(out["messages"], codecheck_test::MessagesWithoutKind<UkJson>({kNoMoment}));
    }
}

// The same pair with a shear beyond its capacity: Av = h t = 1400 mm², Pv = 0.6 x 275 x 1400 =
// 231 kN, and Fvz = 242.55 kN is 1.05 Pv. The section fails in shear (4.2.3), so the point fails at
// 1.05 beside the lateral-torsional check that cannot be evaluated, which says so in its line;
// member buckling is not asked (neither axis buckles), and the section strength (N and Mz, a moment
// capacity about z the shear along z leaves whole) stands.
TEST_F(SteelukCli, AShearBeyondItsCapacityFailsBesideABucklingCheckThatCannotBeEvaluated)
{
    UkJson member = BackToBackChannels(1.5e5, 0.0);
    member["points"][0]["forces"]["Vz"] = 2.4255e5;
    const UkJson out = Checked(Written(member), 1);
    ASSERT_TRUE(out.contains("points"));
    const UkJson& point = out["points"][0];
    EXPECT_EQ(point["status"], 0);
    EXPECT_NEAR(point["ratio"].get<double>(), 1.05, 5e-6);
    ASSERT_EQ(point["lines"].size(), 6u) << point["lines"].dump() << out["messages"].dump();
    EXPECT_NE(point["lines"][0].get<std::string>().find(" < 1 "), std::string::npos) << point["lines"].dump();
    EXPECT_EQ(point["lines"][1], "Fvz/Pvz = 1.05 > 1   (4.2.3)");
    EXPECT_EQ(point["lines"][2], kNoBucklingCheck);
    EXPECT_EQ(point["lines"][3], kNotEvaluable);
    ExpectNoBucklingType(point["lines"], 4);
    EXPECT_EQ(out["verdict"], "failed");
    EXPECT_EQ(out["messages"].dump().find("lateral-torsional buckling is not checked"), std::string::npos)
        << out["messages"].dump();
}

// The UB 457 x 191 x 67 of the examples as a beam (LaterBuck 0) under N = 100 kN and Mz = 5 kN·m,
// its lateral segments from +150 to -150 kN·m: with no My at the point the check still divides
// mLT MLT by Mb, and the ratio counts in the verdict, so the check is shown as made, never as left
// out for want of a moment.
TEST_F(SteelukCli, ALateralRatioFromTheSegmentIsShownAsChecked)
{
    const UkJson segment =
        UkJson::array({codecheck_test::SegmentFromStart<UkJson>(1.0, 1.0, 1.5e5, 7.5e4, 0.0, -7.5e4, -1.5e5)});
    const std::string member = ChangedMember<UkJson>(Example("minimal_ub457_beam"), [&](UkJson& m) {
        m["definition"]["parameters"] = {{"LaterBuck", 0}};
        m["subjects"] = {{"upperFlange", segment}, {"lowerFlange", segment}};
        m["points"] = {{{"position", 0.5}, {"forces", {{"N", 1.0e5}, {"Mz", 5.0e3}}}}};
    });
    const UkJson out = Checked(member, 0);
    ASSERT_TRUE(out.contains("points"));
    const UkJson& lines = out["points"][0]["lines"];
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].get<std::string>().rfind("mlt*Mlt/Mb = ", 0), 0u) << lines[1];
    ExpectNoBucklingType(lines);
    EXPECT_EQ(out["messages"], UkJson::array());
}

// The UB 457 x 191 x 67 of the examples as a beam (LaterBuck 0), and a square hollow section
// 200 x 200 x 8 (shape 31): the printout names the reason that holds where the check is left out,
// and a group of checks none of which applies by its name.
// - My = 150 kN·m compresses the upper flange of the I, which is held along its length (case 4,
//   host value 12); the lower flange is in tension: no flange in compression is free to buckle.
//   The box's flanges are free (case 2, host value 10).
// - Vz alone: no moment about y (and so no flange compressed, which is not named besides).
// - A square box bent about y: h / B = 1, no lateral-torsional buckling.
// - The box in tension under Mz: no moment about y, a box that does not buckle laterally, and no
//   compression, so no member-buckling check.
TEST_F(SteelukCli, ACheckLeftOutNamesItsReason)
{
    const UkJson shs = {{"shapeIndex", 31},
                        {"properties",
                         {{"h", 0.2}, {"b", 0.2}, {"tw", 0.008}, {"tf", 0.008}, {"r", 0.0}, {"ey1", 0.1}, {"ey2", 0.1},
                          {"ez1", 0.1}, {"ez2", 0.1}, {"It", 6.0e-5}, {"Iy", 3.9e-5}, {"Iz", 3.9e-5}, {"A", 6.1e-3}}}};
    const struct {
        const char* what;
        bool box;
        UkJson forces;
        std::vector<std::string> messages;
    } cases[] = {
        {"held upper flange under My", false, {{"My", 1.5e5}}, {kNoFreeFlange}},
        {"shear alone", false, {{"Vz", 1.0e5}}, {kNoMoment}},
        {"square box under My", true, {{"My", 5.0e4}}, {kNotSusceptible}},
        {"box in tension under Mz", true, {{"N", -1.0e5}, {"Mz", 2.0e4}}, {kNoMoment, kNotSusceptible}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string member = ChangedMember<UkJson>(Example("minimal_ub457_beam"), [&](UkJson& m) {
            m["definition"]["parameters"] = {{"LaterBuck", 0}, {"UppFlange", c.box ? 10 : 12}};
            if (c.box) m["section"] = shs;
            m["points"] = {{{"position", 0.5}, {"forces", c.forces}}};
        });
        const UkJson out = Checked(member, 0);
        ASSERT_TRUE(out.contains("points"));
        const UkJson& lines = out["points"][0]["lines"];
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[1], kNoBucklingCheck);
        ExpectNoBucklingType(lines);
        EXPECT_EQ(out["messages"], codecheck_test::MessagesWithoutKind<UkJson>(c.messages));
    }
}

}  // namespace

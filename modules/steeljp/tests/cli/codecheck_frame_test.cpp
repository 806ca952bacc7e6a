// codecheck check of members whose buckling length about y comes from the frame around them:
// the host's adjoining-members model offered, the factor asked for once before the points, and
// the factor the check used shown in the printout.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

class CodecheckFrame : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }
    static std::string Example(const std::string& name) { return test_paths::FromBin(EXAMPLES_DIR) + name + ".json"; }

    nlohmann::json BucklingAboutY(const std::string& member)
    {
        CliRun run = Codecheck("check --format json '" + member + "'");
        EXPECT_NE(run.exitCode, 2) << member << ": " << run.err;
        if (run.exitCode == 2) return {};
        return nlohmann::json::parse(run.out)["points"][0]["bucklingY"];
    }
};

// frame_column_type13: H-400x200x8x13 column, L = 4 m, Iy = 2.35e-4 m4, braced, all E equal
// (every modulus ratio 1), so own stiffness kc = 2.35e-4 / 4 = 5.875e-5.
// Start node (0, 0):
//   column below, parallel, 4 m, I 2.35e-4:          column 4 x 2.35e-4 / 4 = 2.35e-4
//   beam to (-8, 0), I 4e-4, far end fixed (F 4):     beam   4 x 4e-4 / 8     = 2.0e-4
//   beam to (8, 0), I 4e-4, pinned support (F 3):     beam   3 x 4e-4 / 8     = 1.5e-4
//   rStart = 3.5e-4 / (2.35e-4 + 5.875e-5) = 1.191489
// End node (0, 4):
//   column above, parallel, 4 m, I 1e-4:              column 4 x 1e-4 / 4    = 1.0e-4
//   beam in two equal elements to (-8, 4), fixed:     beam   4 x 4e-4 / 8     = 2.0e-4
//   beam to (8, 4), far end fixed:                    beam   4 x 4e-4 / 8     = 2.0e-4
//   rEnd = 4e-4 / (1e-4 + 5.875e-5) = 2.519685
// Braced chart at column r = 1.191489 (band 1..2) and row r = 2.519685 (band 2..5):
//   row 2: 0.77 + (2 - 1.191489) x (0.81 - 0.77) = 0.802340
//   row 5: 0.71 + (2 - 1.191489) x (0.75 - 0.71) = 0.742340
//   factor = 0.742340 + (5 - 2.519685) / 3 x (0.802340 - 0.742340) = 0.791947
//   l,ky = 0.791947 x 4 m = 3.16779 m
// With it the column buckles about y (braced about z at 0.8 m, Lam,z = 17.511):
//   i,y = sqrt(2.35e-4 / 8.337e-3) = 0.167892 m, Lam,y = 3.16779 / 0.167892 = 18.868
//   Lam = pi sqrt(E / 0.6 F) = 119.789, nu = 1.5 + 2/3 (18.868 / 119.789)^2 = 1.516540
//   f,cy = (1 - 0.4 (18.868 / 119.789)^2) 235 / 1.516540 = 153.420 MPa
//   Sig,c / f,cy = (5e5 / 8.337e-3) / 153.420e6 = 59.9736 / 153.420 = 0.390911
TEST_F(CodecheckFrame, ColumnInABracedFrameTakesItsFactorFromTheAdjoiningMembers)
{
    CliRun run = Codecheck("check --format json '" + Example("frame_column_type13") + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json point = nlohmann::json::parse(run.out)["points"][0];
    const nlohmann::json& y = point["bucklingY"];
    ASSERT_TRUE(y.is_object()) << point;
    EXPECT_EQ(y["length"], "4 m");
    EXPECT_EQ(y["effective"], "3.16779 m");
    EXPECT_NEAR(y["factor"].get<double>(), 0.791947, 5e-6);
    EXPECT_NEAR(point["ratio"].get<double>(), 0.390911, 5e-6);
}

// tool_column_type6: the same column, braced, fixed at its top (type 6: the end ratio is 1000),
// its base as entered in the tool: kc = 2.35e-4 / 4 = 5.875e-5
//   beam 8 m, I 4e-4, far end fixed:   4 x 4e-4 / 8 = 2.0e-4
//   beam 8 m, I 4e-4, far end pinned:  3 x 4e-4 / 8 = 1.5e-4
//   column 4 m, I 2.35e-4:             4 x 2.35e-4 / 4 = 2.35e-4
//   r = 3.5e-4 / (5.875e-5 + 2.35e-4) = 1.191489
// Braced chart at column 1000 (999.9999, band 50..1000: 0.67 and 0.66 on row 1, 0.64 and 0.63
// on row 2, at the upper column to 1e-9) and row r (band 1..2):
//   factor = 0.63 + (2 - 1.191489) x (0.66 - 0.63) = 0.654255, l,ky = 2.61702 m
TEST_F(CodecheckFrame, ColumnTakesItsFactorFromTheToolsItems)
{
    const nlohmann::json y = BucklingAboutY(Example("tool_column_type6"));
    ASSERT_TRUE(y.is_object()) << y;
    EXPECT_EQ(y["effective"], "2.61702 m");
    EXPECT_NEAR(y["factor"].get<double>(), 0.654255, 5e-6);
}

// The host collects the messages after each point, which makes the next point read the whole
// definition again; the factor from the adjoining members (0.791947, above) stays the column's at
// every point, not the definition's marker -1.
TEST_F(CodecheckFrame, EveryPointKeepsTheFactorFromTheAdjoiningMembers)
{
    nlohmann::json member = nlohmann::json::parse(codecheck_test::ReadFile(Example("frame_column_type13")));
    nlohmann::json point = member["points"][0];
    member["points"] = {point, point, point};
    std::ofstream(dir_ / "three_points.json") << member.dump();
    CliRun run = Codecheck("check --format json '" + (dir_ / "three_points.json").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json points = nlohmann::json::parse(run.out)["points"];
    ASSERT_EQ(points.size(), 3u);
    for (const nlohmann::json& p : points) {
        EXPECT_EQ(p["bucklingY"]["effective"], "3.16779 m") << p;
        EXPECT_NEAR(p["ratio"].get<double>(), 0.390911, 5e-6) << p;
    }
}

// Ends that are both fixed, pinned or one of each take the fixed factors of a braced frame.
TEST_F(CodecheckFrame, FixedPinnedAndMixedEndsTakeTheFixedFactors)
{
    const struct {
        const char* member;
        const char* effective;
        double factor;
    } cases[] = {
        {"frame_column_type13_fixed", "2 m", 0.5},   // both ends fixed supports
        {"frame_column_type13_pinned", "4 m", 1.0},  // both ends hinged
        {"frame_column_type13_mixed", "2.8 m", 0.7}, // fixed base, hinged top
    };
    for (const auto& c : cases) {
        const nlohmann::json y = BucklingAboutY(Example(c.member));
        ASSERT_TRUE(y.is_object()) << c.member << ": " << y;
        EXPECT_EQ(y["effective"], c.effective) << c.member;
        EXPECT_NEAR(y["factor"].get<double>(), c.factor, 1e-12) << c.member;
    }
}

TEST_F(CodecheckFrame, FactorLineOnlyForMembersWithAFrame)
{
    CliRun run = Codecheck("check '" + Example("frame_column_type13") + "'");
    EXPECT_NE(run.out.find("\n  buckling about y: l,y = 4 m, l,ky = 3.16779 m, factor 0.7919\n"), std::string::npos)
        << run.out;
    run = Codecheck("check '" + Example("aij_beam_column_h400") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("buckling about y"), std::string::npos) << run.out;
}

// A frame that does not model the plane the module asks for makes the factor fail: an error, as
// any failed host call of the check.
TEST_F(CodecheckFrame, FailedFactorIsAnError)
{
    std::string text = codecheck_test::ReadFile(Example("frame_column_type13"));
    const std::size_t plane = text.find("\"y\": {", text.find("\"frame\""));
    ASSERT_NE(plane, std::string::npos);
    text.replace(plane, 6, "\"z\": {");
    std::ofstream(dir_ / "no_plane_y.json") << text;
    CliRun run = Codecheck("check '" + (dir_ / "no_plane_y.json").string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("computing the buckling lengths from the adjoining members failed"), std::string::npos)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// A made-up member (the column's modulus beyond any steel, which scales every adjoining member's
// stiffness to nothing, or an adjoining beam of a modulus beyond any material) gives no factor: the point
// is not checkable with its reason, never checked with a factor from nothing. (The member file
// itself refuses a second moment of 0, and codecheck a modulus that far off unless told to trust the
// units, as here, where the module's own answer is under test.) So does an adjoining member of no
// length: the column below, 4 long, with its far node 1e-13 from the joint (the file refuses only
// a far node exactly on it), would otherwise drop out and leave the joint less restrained.
TEST_F(CodecheckFrame, MadeUpMembersGiveNoFactor)
{
    using nlohmann::json;
    const auto columnE = [](json& m) { m["material"]["reals"]["E"] = 1e308; };
    const auto beamE = [](json& m) { m["frame"]["y"]["end"]["members"][2][0]["E"] = 1e39; };
    const auto columnOnJoint = [](json& m) { m["frame"]["y"]["start"]["members"][0][0]["y"] = 1e-13; };
    const std::string member[] = {
        ChangedMember<json>(Example("frame_column_type13"), columnE, "column_e.json"),
        ChangedMember<json>(Example("frame_column_type13"), beamE, "beam_e.json"),
        ChangedMember<json>(Example("frame_column_type13"), columnOnJoint, "column_on_joint.json")};
    for (const std::string& file : member) {
        CliRun run = Codecheck("check --trust-units '" + file + "'");
        EXPECT_EQ(run.exitCode, 1) << file << run.err;
        EXPECT_NE(run.out.find("buckling about y from the adjoining members: no factor reported"), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("point 1 at 0: not checkable"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Not checkable: the adjoining members give no buckling length factor"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("factor 0."), std::string::npos) << run.out;
    }
}

}  // namespace

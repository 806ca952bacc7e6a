// steelru members at the edges of its checks, written as a user writes them and worked by hand:
// the relative eccentricity of a tee bent about both axes, and an axial force within 1e-6 N of
// zero under the limit slenderness of tension members.
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::FirstPointItemValue;
using RuEdgeJson = nlohmann::json;

class SteelruEdges : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    RuEdgeJson Checked(const std::string& member, int exitCode)
    {
        const CliRun run = Codecheck("check --items --format json '" + member + "'");
        EXPECT_EQ(run.exitCode, exitCode) << run.err;
        return run.exitCode == 2 ? RuEdgeJson{} : RuEdgeJson::parse(run.out);
    }

    static std::string Example(const std::string& name) { return test_paths::FromBin(EXAMPLES_DIR) + name + ".json"; }
};

// A welded tee (shape 32, family 6, group 7) of a 300 x 20 flange and a 130 x 12 stem, h 150 mm,
// laid with its flange on fibre 2, as welded tees are:
//   A = 6000 + 1560 = 7560 mm², centroid (6000 x 10 + 1560 x 85)/7560 = 25.476190 mm below the
//   flange's face (ez2), 124.523810 mm above the stem's tip (ez1);
//   Iy = 300 x 20³/12 + 6000 x 15.476190² + 12 x 130³/12 + 1560 x 59.523810² = 9 361 285.7 mm⁴,
//   Iz = 20 x 300³/12 + 130 x 12³/12 = 45 018 720 mm⁴ (above Iy).
// C245 with T = 20 mm > 10 mm: Ry = 245 - 10 = 235 MPa; Ry/E = 235/206000, sqrt = 0.0337754.
// Pinned over 3 m: i_y = sqrt(Iy/A) = 35.188994 mm, lambda_y = 85.253929, lambdabar_y = 2.879484.
// N = 500 kN, Mz = 10 kN·m and My = -/+15 kN·m, a simple load case (M is the point's moment):
// - state 7, Iz > Iy and family 6: M about y is raised 1.25 times, |M| = 18.75 kN·m;
// - W about y is the fibre My compresses: My < 0 the flange's face, W2 = Iy/25.476190 = 367 452.34
//   mm³; My > 0 the stem's tip, W1 = Iy/124.523810 = 75 176.67 mm³;
// - m = A |M|/(N W) = 141.75 N·m / (5e5 x W): 0.771529 and 3.771117;
// - eta, table-73 set T with the moment that compresses the flange positive; rho = Af/Aw =
//   300 x 20/((150 - 2 x 20) x 12) = 4.545455; lambdabar <= 5 and m <= 5. My < 0, the flange
//   compressed, rho > 2: eta = 3.0 + 0.25 m + 0.1 lambdabar = 3.480831, m_ef = 2.685560. My > 0,
//   the stem's tip compressed, rho above 1 holds eta_b = (1.5 - 0.1 m) + 0.02 (5 - m) lambdabar
//   = 1.193659, m_ef = 4.501429.
TEST_F(SteelruEdges, TeeRelativeEccentricityAsWorkedByHand)
{
    const struct {
        double My;
        int exitCode;
        double m, mef;
    } cases[] = {
        {-1.5e4, 1, 0.771529, 2.685560},
        {1.5e4, 1, 3.771117, 4.501429},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.My);
        const std::string member = ChangedMember<RuEdgeJson>(Example("rolled_column_both_axes"), [&](RuEdgeJson& m) {
            m["definition"] = {{"name", "welded tee 300 x 20 / 130 x 12"},
                               {"memberLength", 3.0},
                               {"bucklingLengthY", -1},
                               {"bucklingLengthZ", -1},
                               {"parameters", {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", 3}}}};
            m["section"] = {{"shapeIndex", 32},
                            {"properties",
                             {{"h", 0.15}, {"b", 0.3}, {"tw", 0.012}, {"tf", 0.02}, {"ez1", 0.124523809524},
                              {"ez2", 0.025476190476}, {"ey1", 0.15}, {"ey2", 0.15}, {"Iy", 9.361285714e-6},
                              {"Iz", 4.501872e-5}, {"A", 7.56e-3}}}};
            m["case"] = {{"kind", 1}};
            m["points"] = {{{"position", 0.5}, {"forces", {{"N", 5.0e5}, {"My", c.My}, {"Mz", 1.0e4}}}}};
        });
        const RuEdgeJson out = Checked(member, c.exitCode);
        ASSERT_TRUE(out.contains("points"));
        EXPECT_NEAR(FirstPointItemValue(out, 67, "Lamb,y"), 2.879484, 5e-6);
        EXPECT_NEAR(FirstPointItemValue(out, 69, "my"), c.m, 5e-6);
        EXPECT_NEAR(FirstPointItemValue(out, 70, "mef,y"), c.mef, 5e-6);
    }
}

// The column of rolled_column_both_axes with the user's limit 100 for tension members, which
// lambda_z = 2.5/sqrt(1.42e-6/2.849e-3) = 111.98 exceeds. The force case counts |N| <= 1e-6 N as no
// axial force, and so does the limit: N = -1e-6 N passes as N = 0 does; -2e-6 N is tension.
TEST_F(SteelruEdges, AnAxialForceWithinOneMillionthIsNoTension)
{
    const struct {
        double N;
        int exitCode;
        const char* verdict;
    } cases[] = {
        {-3.0e5, 1, "limit slenderness reached"},
        {-2.0e-6, 1, "limit slenderness reached"},
        {-1.0e-6, 0, "passed"},
        {0.0, 0, "passed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.N);
        const std::string member = ChangedMember<RuEdgeJson>(Example("rolled_column_both_axes"), [&](RuEdgeJson& m) {
            m["configuration"] = {{"TensionLimitKind", 7}, {"TensionLimitValue", 100}};
            m["points"] = {{{"position", 0.5}, {"forces", {{"N", c.N}}}}};
        });
        const RuEdgeJson out = Checked(member, c.exitCode);
        ASSERT_TRUE(out.contains("points"));
        EXPECT_EQ(out["points"][0]["verdict"], c.verdict);
    }
}

// The same column as a tie, N = -300 kN, its limit 100 for tension members: lambda_y = 3/sqrt(1.943e-5
// /2.849e-3) = 36.3271 and lambda_z = 111.98 shown as they are for a column, and the point named by
// the axis beyond the limit, as every module names it.
TEST_F(SteelruEdges, ATieBeyondItsLimitSlendernessIsNamedByItsSlenderness)
{
    const std::string member = ChangedMember<RuEdgeJson>(Example("rolled_column_both_axes"), [](RuEdgeJson& m) {
        m["configuration"] = {{"TensionLimitKind", 7}, {"TensionLimitValue", 100}};
        m["points"] = {{{"position", 0.5}, {"forces", {{"N", -3.0e5}}}}};
    });
    const RuEdgeJson out = Checked(member, 1);
    ASSERT_TRUE(out.contains("points"));
    EXPECT_EQ(out["points"][0]["verdict"], "limit slenderness reached");
    EXPECT_NEAR(FirstPointItemValue(out, 65, "Lam,y"), 36.3271, 5e-4);
    EXPECT_NEAR(FirstPointItemValue(out, 77, "Lam,z"), 111.98, 5e-3);
    const CliRun summary = Codecheck("check --summary '" + member + "'");
    EXPECT_NE(summary.out.find("| limit slenderness: \u03bbz 111.98 > 100 |"), std::string::npos) << summary.out;
}

}  // namespace

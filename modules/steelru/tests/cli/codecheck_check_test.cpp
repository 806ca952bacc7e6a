// codecheck check of steelru members as a person runs it: the buckling length factor the module
// computes from the adjoining members, printed once before the points, and the points checked
// with it.
//
// The example column (examples/steelru/README.md): L = 4 m, Iy = 2.35e-4 m4, Iz = 1.74e-5 m4, every
// modulus the same. Beams 6 m, I = 3.0e-4 m4, far ends fixed: I / l = 5.0e-5 m3 each; two at the
// base, one at the top. About y, c = Iy / L = 5.875e-5: base 1.702128, top 0.851064.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using MemberJson = nlohmann::json;


class SteelruCheck : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    static std::string Example(const std::string& name) { return test_paths::FromBin(EXAMPLES_DIR) + name + ".json"; }

    // The "adjoiningFactors" of the JSON printout of member; null when there are none.
    MemberJson AdjoiningFactors(const std::string& member)
    {
        CliRun run = Codecheck("check --format json '" + member + "'");
        EXPECT_NE(run.exitCode, 2) << member << ": " << run.err;  // passed or not, never an error
        if (run.exitCode == 2) return {};
        const MemberJson printout = MemberJson::parse(run.out);
        return printout.contains("adjoiningFactors") ? printout["adjoiningFactors"] : MemberJson();
    }

    // The member with its y buckling factor marker and, where the file has a frame, its spans.
    std::string WithSwayAndSpans(const std::string& example, double coefY, int spans, int suppCondY)
    {
        return ChangedMember<MemberJson>(Example(example), [&](MemberJson& member) {
            member["definition"]["parameters"]["CoefY"] = coefY;
            member["definition"]["parameters"]["SuppCondY"] = suppCondY;
            if (member.contains("frame")) member["frame"]["y"]["spans"] = spans;
        });
    }
};

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// With that factor the column passes in flexural buckling about z (README): 0.284475.
TEST_F(SteelruCheck, FrameColumnPrintsItsFactorAndPassesWithIt)
{
    CliRun run = Codecheck("check '" + Example("frame_column_type14") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* line : {"buckling about y from the adjoining members: factor 0.743696\n",
                             "point 1 at 0: passed, ratio 0.2845\n", "point 2 at 1: passed, ratio 0.2845\n",
                             "verdict: passed\n"})
        EXPECT_TRUE(Holds(run.out, line)) << line << run.out;
    // z keeps its fixed factor: no line of its own.
    EXPECT_FALSE(Holds(run.out, "buckling about z")) << run.out;
}

// In a braced frame (CoefY -1) both ratios stand and the spans do not count:
//   n = 0.851064, p = 1.702128: mu = sqrt(2.435219 / 4.402988) = 0.743696.
// In a sway frame (any other CoefY) with both ends from members (F = 0, e = 2): one span halves
// the base's ratio, two spans take 2/3 of each and double the top's:
//   1 span:  n = p = 0.851064; mu = sqrt(n + 0.28) (p + 0.63) / sqrt(n p (p + 0.9) + 0.1 n)
//            = 1.063515 x 1.481064 / sqrt(1.268313 + 0.085106) = 1.353946
//   2 spans: n = p = 1.134752; mu = 1.189434 x 1.764752 / sqrt(2.620074 + 0.113475) = 1.269581
TEST_F(SteelruCheck, FrameFactorFollowsTheSwayMarkerAndTheSpans)
{
    const struct {
        double coefY;
        int spans;
        double factor;
    } cases[] = {{-1.0, 1, 0.743696}, {-1.0, 2, 0.743696}, {1.0, 1, 1.353946}, {1.0, 2, 1.269581}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CoefY " << c.coefY << ", spans " << c.spans);
        const MemberJson factors = AdjoiningFactors(WithSwayAndSpans("frame_column_type14", c.coefY, c.spans, 29));
        ASSERT_TRUE(factors.is_object()) << factors;
        EXPECT_NEAR(factors["y"].get<double>(), c.factor, 5e-6);
        EXPECT_FALSE(factors.contains("z"));
    }
}

// The same frame about z (SuppCondZ 29, braced): c = Iz / L = 4.35e-6, so the base's ratio is
// 1.0e-4 / 4.35e-6 = 22.988506 and the top's 11.494253, both below the cap of 50:
//   mu = sqrt((1 + 0.46 x 34.482759 + 0.18 x 264.235698) / (1 + 0.93 x 34.482759 + 0.71 x 264.235698))
//      = sqrt(64.424495 / 220.676311) = 0.540316
TEST_F(SteelruCheck, FrameFactorAboutZTakesTheSecondMomentAboutZ)
{
    const std::string member = ChangedMember<MemberJson>(Example("frame_column_type14"), [](MemberJson& m) {
        m["definition"]["parameters"]["SuppCondZ"] = 29;
        m["definition"]["parameters"]["CoefZ"] = -1.0;
        m["frame"]["z"] = m["frame"]["y"];
    });
    CliRun run = Codecheck("check '" + member + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_TRUE(Holds(run.out, "buckling about y from the adjoining members: factor 0.743696\n"
                               "buckling about z from the adjoining members: factor 0.540316\n"))
        << run.out;
}

// The tool's items: beams 5.0e-5 + 5.0e-5 and a column 5.875e-5 at the start, a beam 5.0e-5 at
// the end; the column's own c = 5.875e-5. Frame kind, spans and end code are the host's defaults
// (one frame, one span, e = 0), so n = 1.0e-4 / 1.175e-4 = 0.851064 and p = 5.0e-5 / 5.875e-5 =
// 0.851064, unchanged in a braced frame and in a sway frame held at its far end.
//   type 10 (SuppCondY 14), braced: sqrt(1.913355 / 3.097239) = 0.785978
//   type 8 (10), far end pinned, braced (p = 0): sqrt((1 + 0.46 n) / (1 + 0.93 n)) = 0.881318;
//     sway: 2 sqrt(1 + 0.38 / n) = 2 sqrt(1.446500) = 2.405411
//   type 9 (11), far end fixed, braced (p = 50): sqrt(32.051064 / 78.504255) = 0.638961;
//     sway: sqrt((n + 0.56) / (n + 0.14)) = sqrt(1.411064 / 0.991064) = 1.193225
TEST_F(SteelruCheck, ToolFactorByBucklingTypeAndSwayMarker)
{
    const struct {
        int suppCondY;
        double coefY;
        double factor;
    } cases[] = {{14, -1.0, 0.785978}, {10, -1.0, 0.881318}, {10, 1.0, 2.405411},
                 {11, -1.0, 0.638961}, {11, 1.0, 1.193225}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SuppCondY " << c.suppCondY << ", CoefY " << c.coefY);
        const MemberJson factors = AdjoiningFactors(WithSwayAndSpans("tool_column_type10", c.coefY, 1, c.suppCondY));
        ASSERT_TRUE(factors.is_object()) << factors;
        EXPECT_NEAR(factors["y"].get<double>(), c.factor, 5e-6);
    }
}

// A member whose buckling lengths have fixed factors prints no factor from adjoining members;
// each of its points is checked.
TEST_F(SteelruCheck, SimpleBeamHasNoAdjoiningFactorAndEveryPointIsChecked)
{
    CliRun run = Codecheck("check '" + Example("simple_beam_i296") + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_FALSE(Holds(run.out, "from the adjoining members")) << run.out;
    EXPECT_FALSE(Holds(run.out, "not checkable")) << run.out;
    EXPECT_FALSE(Holds(run.out, "not checked:")) << run.out;
    EXPECT_TRUE(AdjoiningFactors(Example("simple_beam_i296")).is_null());
}

}  // namespace

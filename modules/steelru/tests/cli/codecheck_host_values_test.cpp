// The moments of eccentric compression reach the checks through codecheck: each value the checks
// read, fed distinct through a member file, found where the eccentric-compression rules put it
// (the design moment My,d, item 32, and the factor c, item 85).
//
// Section H-400x200x8x13: A = 8.337e-3 m², Iy = 2.35e-4 m⁴, ez = 0.2 m, so Wy = 1.175e-3 m³;
// N = 1000 kN. m = A·M / (N·Wy) = 7.095319e-6·M (M in N·m).
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "host/codecheck/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using MemberJson = nlohmann::json;

class SteelruHostValues : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    static std::string Example(const std::string& name)
    {
        return test_paths::FromBin(EXAMPLES_DIR) + name + ".json";
    }

    // The column's last point alone (N = 1000 kN, My = 50 kN·m) in a load combination, with the
    // moment-diagram code and the moments of its segments.
    std::string Combination(int coeffNoY, const MemberJson& inPlane, const MemberJson& outOfPlane)
    {
        return ChangedMember<MemberJson>(Example("eccentric_column_h400"), [&](MemberJson& m) {
            m["definition"]["parameters"]["CoeffNoY"] = coeffNoY;
            m["case"]["kind"] = 2;
            m["points"] = MemberJson::array({{{"position", 1.0}, {"forces", {{"N", 1.0e6}, {"My", 5.0e4}}}}});
            if (!inPlane.is_null()) m["subjects"]["bucklingY"] = {{{"from", 0.0}, {"to", 1.0}, {"moments", inPlane}}};
            if (!outOfPlane.is_null())
                m["subjects"]["outOfPlaneMy"] = {{{"from", 0.0}, {"to", 1.0}, {"moments", outOfPlane}}};
        });
    }

    // The value column of the item of symbol in the printout of member; empty when none.
    std::string Item(const std::string& member, const std::string& symbol)
    {
        CliRun run = Codecheck("check --items '" + member + "'");
        EXPECT_NE(run.exitCode, 2) << run.err;
        last_ = run.out;
        std::smatch found;
        const std::regex item("\\[7\\] \\| " + symbol + " \\| ([^ |]+) \\|");
        return std::regex_search(run.out, found, item) ? found[1].str() : std::string();
    }

    std::string last_;
};

MemberJson Moments(double start, double quarter, double mid, double threeQuarter, double end)
{
    return {{"start", start}, {"quarter", quarter}, {"mid", mid}, {"threeQuarter", threeQuarter}, {"end", end}};
}

// In the default simple load case every moment is the point's own (the single moment), and the
// column fails out of plane (examples/steelru/README.md):
//   m = 7.095319e-6 x 180000 = 1.277157; alpha = 1 - (0.35 - 0.05 m) = 0.713858 (equal flanges,
//   m > 1), beta = 1 (Lamb,y = 0.81321); c = 1 / (1 + alpha m) = 0.523092
//   Lamb,z = (4 / 0.0456846) x sqrt(240e6 / 2.06e11) = 2.988562;
//   phi_z = 1.47 - 13 Ry/E - (0.371 - 27.3 Ry/E) Lamb + (0.0275 - 5.53 Ry/E) Lamb² = 0.629225
//   N / (c phi_z A Ry) = 1e6 / (0.523092 x 0.629225 x 8.337e-3 x 240e6) = 1.51843
TEST_F(SteelruHostValues, EccentricColumnFailsOutOfPlaneWithTheSingleMoment)
{
    CliRun run = Codecheck("check '" + Example("eccentric_column_h400") + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("point 3 at 1: failed, ratio 1.5184\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(N/(c*Fiz*A)) / (Ry*gc2/gn) = 1.51843 > 1"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("not given"), std::string::npos) << run.out;
    // point 2 (My = 90 kN·m): m = 0.638579 <= 1, alpha = 0.7, c = 1 / 1.447005 = 0.691083
    EXPECT_EQ(Item(Example("eccentric_column_h400"), "c"), "0.691083") << last_;
    EXPECT_NE(last_.find("[7] | c | 0.523092 |"), std::string::npos) << last_;
}

// The design moment by the moment-diagram code, from the segment of buckling about y
// (0.25 steps): start S, 70, 100, 60, -120 kN·m.
//   code 0: the larger of the segment's extremes, 100 and -120: -120
//   code 1 (cantilever): the larger of the moment a third along, 70 + (100 - 70)/3 = 80, and the
//     start moment S: 80 with S = 40, -95 with S = -95
//   code 2: the larger of the middle third's extremes: at 1/3 80, at 1/2 100, at 2/3
//     100 - 40 x 2/3 = 73.333: 100
TEST_F(SteelruHostValues, DesignMomentsComeFromTheInPlaneSegment)
{
    const struct {
        int code;
        double start;
        const char* designMoment;
    } cases[] = {{0, 4.0e4, "-120"}, {1, 4.0e4, "80"}, {1, -9.5e4, "-95"}, {2, 4.0e4, "100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CoeffNoY " << c.code << ", start " << c.start);
        const std::string member = Combination(c.code, Moments(c.start, 7.0e4, 1.0e5, 6.0e4, -1.2e5), {});
        EXPECT_EQ(Item(member, "My,d"), c.designMoment) << last_;
    }
}

// The moment for c from the segment held out of the plane of My: Ma the larger of its middle
// third's extremes, Mb the larger of its extremes; M = 0.5 Mb when that is larger, else Ma.
// m <= 1: alpha = 0.7, beta = 1, c = 1 / (1 + 0.7 m).
//   0, 30, 50, 30, 0: Ma = 50 (mid), Mb = 50; M = 50: m = 0.354766, c = 0.801066
//   160, 20, 10, 0, -40: Ma = 20 - 10/3 = 16.667, Mb = 160; M = 80: m = 0.567626, c = 0.715647
TEST_F(SteelruHostValues, MomentForCComesFromTheOutOfPlaneSegment)
{
    const struct {
        MemberJson moments;
        const char* c;
    } cases[] = {{Moments(0.0, 3.0e4, 5.0e4, 3.0e4, 0.0), "0.801066"},
                 {Moments(1.6e5, 2.0e4, 1.0e4, 0.0, -4.0e4), "0.715647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moments.dump());
        const std::string member = Combination(2, Moments(0.0, 0.0, 5.0e4, 0.0, 0.0), c.moments);
        EXPECT_EQ(Item(member, "c"), c.c) << last_;
    }
}

// A combination whose segments give no moments: each moment the checks read is reported as not
// given, never silently 0.
TEST_F(SteelruHostValues, MomentsNotGivenAreReported)
{
    CliRun run = Codecheck("check '" + Combination(2, {}, {}) + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    for (const char* note :
         {"  not given: no moments given for the segment of buckling about y: the largest moment in its middle "
          "third taken as 0\n",
          "  not given: no moments given for the segment held out of the plane of My: the largest moment taken as 0\n"})
        EXPECT_NE(run.out.find(note), std::string::npos) << note << run.out;
}

}  // namespace

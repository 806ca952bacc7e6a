// steelno's moment-diagram values through codecheck on member files: the host's segment moments
// reach the checks as the end-moment ratio ψ, and the moment factors they give show in the items.
//
// The IPE 300 of examples/steelno/ipe300_beam_column_ltb.json (S235, 6 m, γM0 = γM1 = 1.1, worked
// in examples/steelno/README.md) with the end-moment load type about y (LoadY 1: type 0).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::FirstPointItemValue;
using NoMemberJson = nlohmann::json;

struct NoDiagram {
    double start, quarter, mid, threeQuarter, end;  // N·m along every segment
};

// The moments the host holds of every segment of the buckling subject y and both flanges.
NoMemberJson NoSegmentsWith(const NoDiagram& d)
{
    const NoMemberJson segment = {
        {"from", 0.0},
        {"to", 1.0},
        {"moments",
         {{"start", d.start}, {"quarter", d.quarter}, {"mid", d.mid}, {"threeQuarter", d.threeQuarter}, {"end", d.end}}}};
    return {{"bucklingY", {segment}}, {"upperFlange", {segment}}, {"lowerFlange", {segment}}};
}

class SteelnoMomentDiagrams : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    // The example with laterBuck and the end-moment load type, one point at x with N and My,
    // and the diagram on its segments; codecheck's JSON, its exit code in exitCode.
    NoMemberJson Checked(int laterBuck, double x, double N, double My, const NoDiagram& diagram, int& exitCode)
    {
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "ipe300_beam_column_ltb.json";
        const std::string member = ChangedMember<NoMemberJson>(example, [&](NoMemberJson& m) {
            m["definition"]["parameters"]["LaterBuck"] = laterBuck;
            m["definition"]["parameters"]["LoadY"] = 1;
            m["points"] = {{{"position", x}, {"forces", {{"N", N}, {"My", My}}}}};
            m["subjects"] = NoSegmentsWith(diagram);
        });
        CliRun run = Codecheck("check --items --format json '" + member + "'");
        exitCode = run.exitCode;
        EXPECT_NE(run.exitCode, 2) << run.err;
        return run.exitCode == 2 ? NoMemberJson{} : NoMemberJson::parse(run.out);
    }
};

// A uniform moment of either sign has ψ = 1 (start over end of equal moments), so C1 = 1.88 −
// 1.40 + 0.52 = 1.0 with k = 1.0 > 0.95, C2 = 0 and zg = 0 (LoadLevel 2). With Iw = 1.263368e-7
// m⁶ (README): π²E·Iz/L² = π²·2.1e11·6.038e-6/36 = 347 624.0 N·m and √(Iw/Iz + L²G·It/(π²E·Iz))
// = √(0.0209236 + 0.0463029) = 0.259281, so Mcr = 90 132.2 N·m; λ̄LT = √(628.4e-6·235e6/90 132.2)
// = √(147 674/90 132.2) = 1.280006; φLT = 0.5(1 + 0.21·0.880006 + 1.638415) = 1.411608,
// χLT = 1/(1.411608 + √(1.992638 − 1.638415)) = 0.498312; MbD = 0.498312·147 674/1.1 =
// 66 897.95 N·m. UFB[My] = 70 000/66 897.95 = 1.046370 (fails), over UFS[My] = 70 000/134 249.09
// = 0.521419. +70 kN·m compresses the upper flange, −70 kN·m the lower one; each flange reads
// its own segment's ψ. (Had ψ been the largest moment itself, −70 000 clipped to −1 gives C1 =
// 2.7 and 0.608.)
TEST_F(SteelnoMomentDiagrams, UniformMomentOfEitherSignIsPsiOne)
{
    for (const double M : {70e3, -70e3}) {
        int exitCode = 0;
        const NoMemberJson out = Checked(0, 0.5, 0.0, M, {M, M, M, M, M}, exitCode);
        ASSERT_TRUE(out.contains("points")) << M;
        EXPECT_EQ(exitCode, 1) << M;
        EXPECT_EQ(out["points"][0]["status"], 0) << M;
        EXPECT_NEAR(out["points"][0]["ratio"].get<double>(), 1.046370, 5e-6) << M;
        EXPECT_NEAR(FirstPointItemValue(out, 47, "C1"), 1.0, 1e-9) << M;
        EXPECT_NEAR(FirstPointItemValue(out, 48, "C2"), 0.0, 1e-9) << M;
        EXPECT_NEAR(FirstPointItemValue(out, 49, "Mcr"), 90.1322, 5e-4) << M;
        EXPECT_NEAR(FirstPointItemValue(out, 51, "XLT"), 0.498312, 5e-6) << M;
    }
}

// The beam-column: N = 80 kN with lateral-torsional buckling off (LaterBuck 3), so UFB[N_My] =
// N/Nkd + ky·My/MplDY with Nkd = NkdZ = 261 899.5 N and MplDY = 134 249.09 N·m (README).
// λ̄y = 0.512694, χy = 0.920286, A·χy·fy = 1 163 734 N, (Wpl,y − Wel,y)/Wel,y = 0.128052;
// βM,y = 1.8 − 0.7ψ, μy = λ̄y(2βM,y − 4) + 0.128052, ky = 1 − μy·80 000/1 163 734.
// - uniform ±45 kN·m: ψ = 1, βM,y = 1.1, μy = −0.922849 + 0.128052 = −0.794797, ky = 1.054638;
//   UFB = 0.305461 + 1.054638·0.335198 = 0.658973.
// - linear from 22.5 kN·m at the start to −45 kN·m at the end, the point at the end: ψ is the
//   smaller end over the larger, 22.5/−45 = −0.5; βM,y = 2.15, μy = 0.153808 + 0.128052 =
//   0.281860, ky = 0.980624; UFB = 0.305461 + 0.980624·0.335198 = 0.634164.
TEST_F(SteelnoMomentDiagrams, BeamColumnTakesPsiFromItsEndMoments)
{
    const struct {
        const char* name;
        double x, My;
        NoDiagram diagram;
        double betaMY, ky, ratio;
    } cases[] = {
        {"uniform +45 kN·m", 0.5, 45e3, {45e3, 45e3, 45e3, 45e3, 45e3}, 1.1, 1.054638, 0.658973},
        {"uniform -45 kN·m", 0.5, -45e3, {-45e3, -45e3, -45e3, -45e3, -45e3}, 1.1, 1.054638, 0.658973},
        {"22.5 to -45 kN·m", 1.0, -45e3, {22.5e3, 5.625e3, -11.25e3, -28.125e3, -45e3}, 2.15, 0.980624, 0.634164},
    };
    for (const auto& c : cases) {
        int exitCode = 0;
        const NoMemberJson out = Checked(3, c.x, 80e3, c.My, c.diagram, exitCode);
        ASSERT_TRUE(out.contains("points")) << c.name;
        EXPECT_EQ(exitCode, 0) << c.name;
        EXPECT_NEAR(out["points"][0]["ratio"].get<double>(), c.ratio, 5e-6) << c.name;
        EXPECT_NEAR(FirstPointItemValue(out, 25, "BetaM,y"), c.betaMY, 1e-9) << c.name;
        EXPECT_NEAR(FirstPointItemValue(out, 27, "ky"), c.ky, 5e-6) << c.name;
    }
}

}  // namespace

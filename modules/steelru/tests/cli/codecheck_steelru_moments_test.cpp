// steelru's design moment through codecheck on member files: the host's smallest and largest
// moment along the buckling segment reach the eccentric-compression factors, shown in the items.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::FirstPointItemValue;
using RuMemberJson = nlohmann::json;

struct RuDiagram {
    double start, quarter, mid, threeQuarter, end;  // N·m along the buckling segment about y
};

class SteelruMomentDiagrams : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    // The rolled I 200x100 of examples/steelru/rolled_column_both_axes.json as a 6 m column
    // buckling about y over 5.5 m and held about z (SuppCondZ 28), with its second flange and web
    // depth, N = 200 kN and My at mid-length, moment-diagram code 0 about y; not a simple load
    // case (kind 2), so the design moment comes from the segment's moments.
    RuMemberJson Checked(double My, const RuDiagram& d)
    {
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "rolled_column_both_axes.json";
        const std::string member = ChangedMember<RuMemberJson>(example, [&](RuMemberJson& m) {
            m["definition"]["memberLength"] = 6.0;
            m["definition"]["bucklingLengthY"] = 5.5;
            m["definition"]["bucklingLengthZ"] = 5.5;
            m["definition"]["parameters"] = {{"SuppCondY", 0}, {"SuppCondZ", 28}, {"LaterBuck", 3}, {"CoeffNoY", 0}};
            m["section"]["properties"]["h4"] = 0.1915;
            m["section"]["properties"]["b2"] = 0.1;
            m["section"]["properties"]["tf2"] = 0.0085;
            m["case"] = {{"kind", 2}};
            m["points"] = {{{"position", 0.5}, {"forces", {{"N", 2e5}, {"My", My}}}}};
            const RuMemberJson moments = {{"start", d.start}, {"quarter", d.quarter}, {"mid", d.mid},
                                          {"threeQuarter", d.threeQuarter}, {"end", d.end}};
            m["subjects"] = {{"bucklingY", {{{"from", 0.0}, {"to", 1.0}, {"moments", moments}}}}};
        });
        CliRun run = Codecheck("check --items --format json '" + member + "'");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.exitCode == 2 ? RuMemberJson{} : RuMemberJson::parse(run.out);
    }
};

// Code 0 takes as design moment M whichever of the smallest and the largest moment along the
// segment is larger in magnitude, with its sign. In every case below that is 15 kN·m:
// - uniform +15 or −15 kN·m: smallest = largest = ±15 kN·m;
// - linear from −15 kN·m at the start to +7.5 kN·m at the end, the point at mid-length with
//   My = −3.75 kN·m: smallest −15, largest +7.5, M = −15 kN·m (the moment at the point, or at
//   mid-length or three quarters, would give a quarter of m and less).
// Ry/E = 245e6/2.06e11 = 1.189320e-3, √ = 0.0344865; i_y = √(1.943e-5/2.849e-3) = 0.0825829;
// λ_y = 5.5/0.0825829 = 66.59974, λ̄_y = 2.296793; φ_y = 1 − (0.073 − 5.53·1.189320e-3)·
// 2.296793^1.5 = 0.768793.
// m = A·|M/N|/W = 2.849e-3·15 000/(2e5·1.943e-4) = 1.099717.
// η, table 73 type 5, Af/Aw = 0.1·0.0085/(0.183·0.0056) = 0.829430, between the rows 0.5 and 1:
// (1.75 − 0.1m) − 0.02(5 − m)·λ̄ = 1.460865, (1.9 − 0.1m) − 0.02(6 − m)·λ̄ = 1.564930;
// η = 1.460865 + 0.104064·0.329430/0.5 = 1.529429; m_ef = η·m = 1.681939.
// φe, table 74 (×1000) rows λ̄ 2.0 and 2.5, columns m_ef 1.5 and 1.75: 457 425 / 410 383; along λ̄
// (t = 0.593587): 429.1014, 400.0693; along m_ef (u = 0.727756): 407.9731, φe = 0.407973.
// UFB[NMy] = N/(φe·A·Ry) = 2e5/(0.407973·2.849e-3·245e6) = 0.702328, which governs.
TEST_F(SteelruMomentDiagrams, DesignMomentIsTheExtremeOfLargerMagnitude)
{
    const struct {
        const char* name;
        double My;
        RuDiagram diagram;
    } cases[] = {
        {"uniform +15 kN·m", 15e3, {15e3, 15e3, 15e3, 15e3, 15e3}},
        {"uniform -15 kN·m", -15e3, {-15e3, -15e3, -15e3, -15e3, -15e3}},
        {"-15 to +7.5 kN·m", -3.75e3, {-15e3, -9.375e3, -3.75e3, 1.875e3, 7.5e3}},
    };
    for (const auto& c : cases) {
        const RuMemberJson out = Checked(c.My, c.diagram);
        ASSERT_TRUE(out.contains("points")) << c.name;
        EXPECT_EQ(out["points"][0]["status"], 1) << c.name;
        EXPECT_NEAR(out["points"][0]["ratio"].get<double>(), 0.702328, 5e-6) << c.name;
        EXPECT_NEAR(FirstPointItemValue(out, 69, "my"), 1.099717, 5e-6) << c.name;
        EXPECT_NEAR(FirstPointItemValue(out, 70, "mef,y"), 1.681939, 5e-6) << c.name;
        EXPECT_NEAR(FirstPointItemValue(out, 71, "eta,y"), 1.529429, 5e-6) << c.name;
        EXPECT_NEAR(FirstPointItemValue(out, 72, "Fiey"), 0.407973, 5e-6) << c.name;
    }
}

}  // namespace

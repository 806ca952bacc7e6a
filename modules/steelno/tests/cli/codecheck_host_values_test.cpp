// Each host value steelno's checks read, fed distinct through a member file checked by codecheck,
// found in the result item that shows the value the check used: the forces, the length factors
// of the buckling segments (Kb, Lk), and the end moments of each subject's segment through its ψ
// (βM,y, βM,z, and βM,LT of the compressed flange).
//
// The IPE 300 of examples/steelno/ipe300_beam_column_ltb.json (L = 6 m) with the end-moment load
// type about both axes, buckling and flange lengths from the segments (SuppCond 30, Flange 7).
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::FirstPointItemValue;
using codecheck_test::SegmentFromStart;
using NoValuesJson = nlohmann::json;

class SteelnoHostValues : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    // One point at 0.2 (inside every segment) of the given My and distinct other forces, and
    // segments whose every number differs; codecheck's JSON.
    NoValuesJson Checked(double My)
    {
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "ipe300_beam_column_ltb.json";
        const std::string member = ChangedMember<NoValuesJson>(example, [&](NoValuesJson& m) {
            m["definition"]["parameters"].update({{"LoadY", 1},
                                                  {"LoadZ", 1},
                                                  {"SuppCondY", 30},
                                                  {"SuppCondZ", 30},
                                                  {"UppFlange", 7},
                                                  {"LowFlange", 7}});
            m["subjects"] = {{"bucklingY", {SegmentFromStart<NoValuesJson>(0.5, 0.9, 3e4, 1e3, 2e3, 3e3, -1.5e4)}},
                             {"bucklingZ", {SegmentFromStart<NoValuesJson>(0.25, 0.7, -2e3, 4e3, 5e3, 6e3, 8e3)}},
                             {"upperFlange", {SegmentFromStart<NoValuesJson>(0.4, 0.6, 4e4, 7e3, 9e3, 1.1e4, 1e4)}},
                             {"lowerFlange", {SegmentFromStart<NoValuesJson>(0.3, 0.5, -5e3, 1.2e4, 1.3e4, 1.4e4, -2.5e4)}}};
            m["points"] = {{{"position", 0.2},
                            {"forces",
                             {{"N", 1.1e4}, {"Vy", 2.2e3}, {"Vz", 4.4e4}, {"Mx", 550.0}, {"My", My}, {"Mz", 3.3e3}}}}};
        });
        CliRun run = Codecheck("check --items --format json '" + member + "'");
        EXPECT_NE(run.exitCode, 2) << run.err;
        return run.exitCode == 2 ? NoValuesJson{} : NoValuesJson::parse(run.out);
    }
};

// The forces as given, in kN and kN·m: Nf 11, Mf,y ±45, Mf,z 3.3, Vf,y 2.2, Vf,z 44.
// Length factors of the segments: Kb,y = 0.9, Lk,y = 0.5·6·0.9 = 2.7 m; Kb,z = 0.7, Lk,z =
// 0.25·6·0.7 = 1.05 m. βM = 1.8 − 0.7ψ, ψ the smaller end moment over the larger:
// - about y: 30 and −15 kN·m, ψ = −0.5, βM,y = 2.15;
// - about z: −2 and 8 kN·m, ψ = −0.25, βM,z = 1.975;
// - My > 0 compresses the upper flange: 40 and 10 kN·m, ψ = 0.25, βM,LT = 1.625;
// - My < 0 the lower one: −5 and −25 kN·m, ψ = 0.2, βM,LT = 1.66.
// (Read from the quarter, middle or three-quarter moments, every ψ would differ.)
// C1 (`LoadY` 1 is load type 0, end moments; k the compressed flange's factor, kept below 0.95,
// so C1 comes from the stepped table of end-moment ratios, Eurocode 3 Annex F, table F.1.1):
// - upper flange: k = 0.6 <= 0.65 takes the column of k = 0.5; ψ = 10/40 = 0.25 lies below 0.26
//   and not below 0: the row ψ = +1/4, C1 = 1.788;
// - lower flange: k = 0.5, ψ = −5/−25 = 0.2: the same row, C1 = 1.788.
// (With k = 1 the formula 1.88 − 1.40ψ + 0.52ψ² would give 1.5625 and 1.6208; with k above 0.65
// the row gives 1.739.)
TEST_F(SteelnoHostValues, EachValueReachesItsItem)
{
    const struct {
        double My, betaMLT;
    } cases[] = {{4.5e4, 1.625}, {-4.5e4, 1.66}};
    for (const auto& c : cases) {
        const NoValuesJson out = Checked(c.My);
        ASSERT_TRUE(out.contains("points")) << c.My;
        EXPECT_NEAR(FirstPointItemValue(out, 56, "Nf"), 11.0, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 59, "Mf,y"), c.My / 1e3, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 60, "Mf,z"), 3.3, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 61, "Vf,y"), 2.2, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 62, "Vf,z"), 44.0, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 17, "Kb,y"), 0.9, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 18, "Lk,y"), 2.7, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 30, "Kb,z"), 0.7, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 31, "Lk,z"), 1.05, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 25, "BetaM,y"), 2.15, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 38, "BetaM,z"), 1.975, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 52, "BetaM,LT"), c.betaMLT, 1e-9) << c.My;
        EXPECT_NEAR(FirstPointItemValue(out, 47, "C1"), 1.788, 1e-9) << c.My;
    }
}

}  // namespace

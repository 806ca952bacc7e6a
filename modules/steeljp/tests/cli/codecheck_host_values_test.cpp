// Each host value steeljp's checks read, fed distinct through a member file checked by codecheck,
// found in the result item that shows the value the check used: the forces, the end moments of
// the compressed flange's lateral buckling segment (through C and p,Lam,b), and the segments'
// lengths and factors (through l,ky, l,kz and l,b).
//
// The H-400x200x8x13 beam of examples/steeljp/aij_beam_lateral_buckling_h400.json (L = 10 m,
// buckling lengths 6 m, load type 0: C from the end moments).
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::FirstPointItemValue;
using codecheck_test::SegmentFromStart;
using JpMemberJson = nlohmann::json;

class SteeljpHostValues : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    // The example with one point at 0 of the given My and distinct other forces, buckling and
    // flange lengths taken from the segments (support case 14, flange length 6), and segments
    // whose every number differs; codecheck's JSON.
    JpMemberJson Checked(double My)
    {
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "aij_beam_lateral_buckling_h400.json";
        const std::string member = ChangedMember<JpMemberJson>(example, [&](JpMemberJson& m) {
            m["definition"]["parameters"].update(
                {{"SuppCondY", 30}, {"SuppCondZ", 30}, {"UppFlange", 7}, {"LowFlange", 7}});
            m["subjects"] = {{"bucklingY", {SegmentFromStart<JpMemberJson>(0.5, 0.9, 1e3, 2e3, 3e3, 4e3, 5e3)}},
                             {"bucklingZ", {SegmentFromStart<JpMemberJson>(0.25, 0.7, 6e3, 7e3, 8e3, 9e3, 10e3)}},
                             {"upperFlange", {SegmentFromStart<JpMemberJson>(0.4, 0.6, 9e4, 1.1e5, 1.3e5, 1.5e5, -3e4)}},
                             {"lowerFlange", {SegmentFromStart<JpMemberJson>(0.3, 0.5, 2e4, 7e3, 5e3, 3e3, 8e4)}}};
            m["points"] = {{{"position", 0.0},
                            {"forces",
                             {{"N", 1.1e4}, {"Vy", 2.2e3}, {"Vz", 4.4e4}, {"Mx", 550.0}, {"My", My}, {"Mz", 3.3e3}}}}};
        });
        CliRun run = Codecheck("check --items --format json '" + member + "'");
        EXPECT_NE(run.exitCode, 2) << run.err;
        return run.exitCode == 2 ? JpMemberJson{} : JpMemberJson::parse(run.out);
    }
};

// The forces as given, in kN and kN·m: N 11, My ±120, Mz 3.3, Qy 2.2, Qz 44.
// Buckling lengths (case 14: the segment's share of the buckling length times its factor):
// l,ky = 0.5·6·0.9 = 2.7 m, l,kz = 0.25·6·0.7 = 1.05 m, l,y = l,z = 6 m as defined.
// My > 0 compresses the upper flange: its end moments 90 and −30 kN·m give r = −(−30/90) = 1/3,
// C = 1.75 + 1.05/3 + 0.3/9 = 2.133333, p,Lam,b = 0.6 + 0.3/3 = 0.7; l,b = 0.4·10·0.6 = 2.4 m.
// My < 0 compresses the lower flange: 20 and 80 kN·m give r = −0.25, C = 1.75 − 0.2625 +
// 0.01875 = 1.50625, p,Lam,b = 0.6 − 0.075 = 0.525; l,b = 0.3·10·0.5 = 1.5 m.
// (Read from the quarter or middle moments instead, C would differ: 110/130 gives r = −0.846.)
TEST_F(SteeljpHostValues, EachValueReachesItsItem)
{
    const struct {
        double My, C, pLamB, lb;
    } cases[] = {{1.2e5, 2.133333, 0.7, 2.4}, {-1.2e5, 1.50625, 0.525, 1.5}};
    for (const auto& c : cases) {
        const JpMemberJson out = Checked(c.My);
        ASSERT_TRUE(out.contains("points")) << c.My;
        EXPECT_NEAR(FirstPointItemValue(out, 43, "N,c"), 11.0, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 44, "M,y"), c.My / 1e3, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 45, "M,z"), 3.3, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 46, "Q,y"), 2.2, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 47, "Q,z"), 44.0, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 27, "l,y"), 6.0, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 28, "l,ky"), 2.7, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 35, "l,z"), 6.0, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 36, "l,kz"), 1.05, 1e-9);
        EXPECT_NEAR(FirstPointItemValue(out, 17, "l,b"), c.lb, 1e-9) << c.My;
        EXPECT_NEAR(FirstPointItemValue(out, 18, "C"), c.C, 5e-6) << c.My;
        EXPECT_NEAR(FirstPointItemValue(out, 21, "p,Lam,b"), c.pLamB, 1e-9) << c.My;
    }
}

}  // namespace

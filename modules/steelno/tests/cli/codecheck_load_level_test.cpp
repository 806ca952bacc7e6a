// A load above the top flange or under the bottom one reaches steelno's lateral-torsional buckling
// as its height: zg = LoadLevelValue · h/2, not held to the flanges, into Mcr's C2·zg.
//
// The IPE 300 of examples/steelno/ipe300_beam_column_ltb.json (S235, 6 m, uniform load: LoadY 0,
// C1 = 1.132 and C2 = 0.459 of table B.2, k = 1) with LoadLevel 1, its value the user's. As in
// codecheck_steelno_moments_test.cpp (worked in examples/steelno/README.md): π²E·Iz/L² =
// 347 624.0 N·m, Iw/Iz = 0.0209236 m², L²G·It/(π²E·Iz) = 0.0463029 m²;
// Mcr = C1·347 624.0·(√(0.0672265 + (C2·zg)²) − C2·zg).
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::FirstPointItemValue;
using LevelJson = nlohmann::json;

class SteelnoLoadLevel : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    LevelJson Checked(double level)
    {
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "ipe300_beam_column_ltb.json";
        const std::string member = ChangedMember<LevelJson>(example, [level](LevelJson& m) {
            m["definition"]["parameters"].update({{"LoadLevel", 1}, {"LoadLevelValue", level}});
        });
        CliRun run = Codecheck("check --items --format json '" + member + "'");
        EXPECT_NE(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err, "");
        return run.exitCode == 2 ? LevelJson{} : LevelJson::parse(run.out);
    }
};

// A crane wheel on a 65 mm rail, (150 + 65) / 150 = 1.43 half-depths above the shear centre: zg =
// 1.43 · 0.15 = 0.2145 m, C2·zg = 0.0984555, Mcr = 1.132 · 347 624.0 · (0.277345 − 0.0984555) =
// 70.3947 kN·m (held to the top flange, zg 0.15 m, it would be 78.47). A hanger 75 mm under the
// bottom flange, -1.5: zg = -0.225 m, C2·zg = -0.103275, Mcr = 1.132 · 347 624.0 · (0.279092 +
// 0.103275) = 150.465 kN·m.
TEST_F(SteelnoLoadLevel, ALoadAboveOrUnderTheFlangesTakesItsHeight)
{
    const struct {
        double level, zg, Mcr;
    } cases[] = {{1.43, 0.2145, 70.3947}, {-1.5, -0.225, 150.465}};
    for (const auto& c : cases) {
        const LevelJson out = Checked(c.level);
        ASSERT_TRUE(out.contains("points")) << c.level;
        EXPECT_NEAR(FirstPointItemValue(out, 44, "zg"), c.zg, 1e-9) << c.level;
        EXPECT_NEAR(FirstPointItemValue(out, 49, "Mcr"), c.Mcr, 5e-3) << c.level;
    }
}

}  // namespace

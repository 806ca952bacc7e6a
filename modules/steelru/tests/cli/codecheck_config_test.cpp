// steelru's calculation configuration from a member file: each setting, by name or by its place
// among the longs and doubles, changes the check as the SNiP rules say; a value outside what a
// setting takes is refused at the door, naming the field.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using ConfigJson = nlohmann::json;

class SteelruConfiguration : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    // The example with the configuration given; in tension when asked (N = -300 kN).
    std::string Configured(const std::string& example, const ConfigJson& configuration, bool tension = false)
    {
        return ChangedMember<ConfigJson>(test_paths::FromBin(EXAMPLES_DIR) + example + ".json", [&](ConfigJson& m) {
            m["configuration"] = configuration;
            if (tension)
                for (ConfigJson& point : m["points"]) point["forces"]["N"] = -3.0e5;
        });
    }

    CliRun Checked(const std::string& member) { return Codecheck("check --items '" + member + "'"); }
};

bool ConfigHas(const CliRun& run, const std::string& text)
{
    return run.out.find(text) != std::string::npos;
}

// rolled_beam_bending_shear (examples/steelru/README.md): the combined stress governs with
// sqrt(Sig² + 3 Tz,max²) / (1.15 Ry gc1) = 0.911822 and Tz,mid / (Rs gc1) = 0.709779. gn divides
// every resistance: with gn = 1.1 the ratios are 0.911822 x 1.1 = 1.003004 (the beam fails) and
// 0.709779 x 1.1 = 0.780757. Written by name or as the third double, the same.
TEST_F(SteelruConfiguration, GammaNDividesEveryResistance)
{
    for (const ConfigJson& configuration :
         {ConfigJson{{"GammaN", 1.1}}, ConfigJson{{"doubles", {200.0, 250.0, 1.1}}}}) {
        SCOPED_TRACE(configuration.dump());
        const CliRun run = Checked(Configured("rolled_beam_bending_shear", configuration));
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_TRUE(ConfigHas(run, "sqrt(Sig^2 + 3.0*Tz,max^2)/(1.15*Ry*gc1/gn) = 1.003 > 1")) << run.out;
        EXPECT_TRUE(ConfigHas(run, "Tz,mid / (Rs*gc1/gn) = 0.780757 < 1")) << run.out;
    }
    const CliRun plain = Checked(Configured("rolled_beam_bending_shear", ConfigJson::object()));
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_TRUE(ConfigHas(plain, "= 0.911822 < 1")) << plain.out;
}

// Plastic checks allowed: bending alone takes the plastic rows (UFS[Mypl], UFS[Qzpl]) instead of
// UFS[My] and UFS[Qz], and the flange overhang of a bent member is held to the plastic limit: the
// web's hef/tw = 28.3929 lies below 2.7 / sqrt(Ry/E) = 2.7 / 0.0344865 = 78.29, so the limit is
// 0.3 / 0.0344865 = 8.69905 (not 0.5 / 0.0344865 = 14.4984), and bef/tf = 4.14118 gives 0.476049.
TEST_F(SteelruConfiguration, PlasticAllowedTakesThePlasticRowsAndFlangeLimit)
{
    const CliRun plastic = Checked(Configured("rolled_beam_bending_shear", {{"PlasticAllowed", 1}}));
    EXPECT_EQ(plastic.exitCode, 0) << plastic.err;
    EXPECT_TRUE(ConfigHas(plastic, "[7] | (bef/tf),u | 8.69905 |")) << plastic.out;
    EXPECT_TRUE(ConfigHas(plastic, "Flange: (bef/tf)/Lam,uf = 0.476049 < 1.0")) << plastic.out;
    EXPECT_TRUE(ConfigHas(plastic, "| UFS[Mypl] |")) << plastic.out;
    EXPECT_FALSE(ConfigHas(plastic, "| UFS[My] |")) << plastic.out;

    const CliRun elastic = Checked(Configured("rolled_beam_bending_shear", {{"PlasticAllowed", 0}}));
    EXPECT_TRUE(ConfigHas(elastic, "[7] | (bef/tf),u | 14.4984 |")) << elastic.out;
    EXPECT_TRUE(ConfigHas(elastic, "| UFS[My] |")) << elastic.out;
    EXPECT_FALSE(ConfigHas(elastic, "| UFS[Mypl] |")) << elastic.out;
}

// rolled_column_both_axes: Lam,y = 36.3271, Lam,z = 2.5 / sqrt(1.42e-6 / 2.849e-3) = 111.980;
// the default kind 0 gives 180 - 60 alpha (123.846 about z). Kind 1: 120 about both axes; kind 8:
// 150; kind 9: the user's value truncated to a whole number, 100.7 -> 100, which Lam,z exceeds.
TEST_F(SteelruConfiguration, CompressionLimitKindChoosesTheLimitSlenderness)
{
    const struct {
        ConfigJson configuration;
        const char* line;
        int exitCode;
    } cases[] = {
        {{{"CompressionLimitKind", 1}}, "Lamy = 36.3271 < Lamy,max = 120          Lamz = 111.98 < Lamz,max = 120", 0},
        {{{"longs", {8}}}, "Lamy = 36.3271 < Lamy,max = 150          Lamz = 111.98 < Lamz,max = 150", 0},
        {{{"CompressionLimitKind", 9}, {"CompressionLimitValue", 100.7}},
         "Lamy = 36.3271 < Lamy,max = 100          Lamz = 111.98 > Lamz,max = 100", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configuration.dump());
        const CliRun run = Checked(Configured("rolled_column_both_axes", c.configuration));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_TRUE(ConfigHas(run, c.line)) << run.out;
    }
}

// The same column in tension (N = -300 kN): kind 0 allows 250 under dynamic loads (the default)
// and 400 without, so UFB[Lambda] = 111.980 / 250 = 0.447922 or / 400 = 0.279951; kind 7 takes
// the user's 100, which Lam,z exceeds (1.1198).
TEST_F(SteelruConfiguration, TensionLimitKindAndDynamicLoadsChooseTheLimitSlenderness)
{
    const struct {
        ConfigJson configuration;
        const char* ratio;
        int exitCode;
    } cases[] = {
        {{{"TensionLimitKind", 0}}, "| UFB[Lambda] | 0.447922 | Satisfied |", 0},
        {{{"TensionLimitKind", 0}, {"DynamicLoads", 0}}, "| UFB[Lambda] | 0.279951 | Satisfied |", 0},
        {{{"TensionLimitKind", 7}, {"TensionLimitValue", 100}}, "| UFB[Lambda] | 1.1198 | Limit reached |", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configuration.dump());
        const CliRun run = Checked(Configured("rolled_column_both_axes", c.configuration, true));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_TRUE(ConfigHas(run, c.ratio)) << run.out;
    }
}

// The case's limit slenderness is not one steelru reads: its limits are its configuration's. A
// file that gives one is warned, on stderr and in the JSON, and is checked as without it:
// lambda_z = 111.98 of the column in tension stays below kind 0's 250 (0.447922), the case's 100
// notwithstanding.
TEST_F(SteelruConfiguration, ACaseLimitSlendernessIsWarnedOfAsNotRead)
{
    const std::string member =
        ChangedMember<ConfigJson>(Configured("rolled_column_both_axes", ConfigJson::object(), true),
                                  [](ConfigJson& m) { m["case"]["reals"]["limitSlenderness"] = 100.0; });
    const std::string warning = "case.reals.limitSlenderness: SNiP II-23-81 takes its limit slenderness from its "
                                "configuration (configuration.CompressionLimitKind, configuration.CompressionLimitValue, "
                                "configuration.TensionLimitKind, configuration.TensionLimitValue, "
                                "configuration.DynamicLoads), and this value changes nothing";
    const CliRun run = Checked(member);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("codecheck: warning: " + member + ": " + warning + "\n"), std::string::npos) << run.err;
    EXPECT_TRUE(ConfigHas(run, "| UFB[Lambda] | 0.447922 | Satisfied |")) << run.out;
    const CliRun json = Codecheck("check --format json '" + member + "'");
    const ConfigJson warnings = ConfigJson::parse(json.out).at("warnings");
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), warning), warnings.end()) << json.out;
}

// Each setting refuses what it does not take, by name or by place, naming the field; nothing is
// checked.
TEST_F(SteelruConfiguration, ValuesOutsideTheSettingsAreRefused)
{
    const struct {
        ConfigJson configuration;
        const char* error;
    } cases[] = {
        {{{"GammaN", 0.5}}, "configuration.GammaN: the value 0.5 is outside what GammaN takes (0.8 to 1.2)"},
        {{{"GammaN", 0.0}}, "configuration.GammaN: the value 0 is outside what GammaN takes (0.8 to 1.2)"},
        {{{"doubles", {200.0, 250.0, -1.0}}},
         "configuration.doubles[2] (GammaN): the value -1 is outside what GammaN takes (0.8 to 1.2)"},
        {{{"CompressionLimitKind", 10}},
         "configuration.CompressionLimitKind: the value 10 is outside what CompressionLimitKind takes (0 to 9)"},
        {{{"longs", {0, 8}}},
         "configuration.longs[1] (TensionLimitKind): the value 8 is outside what TensionLimitKind takes (0 to 7)"},
        {{{"DynamicLoads", 2}}, "configuration.DynamicLoads: the value 2 is outside what DynamicLoads takes (0 or 1)"},
        {{{"PlasticAllowed", -1}},
         "configuration.PlasticAllowed: the value -1 is outside what PlasticAllowed takes (0 or 1)"},
        {{{"PlasticAllowed", 1.5}}, "configuration.PlasticAllowed: a whole number was expected"},
        {{{"CompressionLimitValue", 0.5}},
         "configuration.CompressionLimitValue: the value 0.5 is outside what CompressionLimitValue takes (1 to "
         "2147483647)"},
        {{{"TensionLimitValue", 1e12}},
         "configuration.TensionLimitValue: the value 1000000000000 is outside what TensionLimitValue takes (1 to 2147483647)"},
        {{{"longs", {0, 0, 1, 0, 1}}}, "configuration.longs[4]: the configuration holds no long there"},
        {{{"Gamma", 1.0}}, "configuration.Gamma: the configuration has no setting of that name; its settings: "
                           "CompressionLimitKind, TensionLimitKind, DynamicLoads, PlasticAllowed, "
                           "CompressionLimitValue, TensionLimitValue, GammaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configuration.dump());
        const CliRun run = Checked(Configured("rolled_beam_bending_shear", c.configuration));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("member.json: " + std::string(c.error)), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("point 1"), std::string::npos) << run.out;
    }
}

}  // namespace

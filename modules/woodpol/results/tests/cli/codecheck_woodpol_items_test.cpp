// codecheck prints woodpol's result items: the example beam-column checked with --items, as text
// and as JSON, each value worked by hand.
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using PnJson = nlohmann::json;

class WoodpolItemsCli : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }
    static std::string Beam() { return test_paths::FromBin(EXAMPLES_DIR) + "pn_value_ids_beam.json"; }
};

// C24 100 x 200 mm at its first point: N = 20 kN, My = 6 kNm, Mz = 1.5 kNm:
// sigma c = 20000 / 0.02 = 1 MPa; sigma m,y = 6000 0.1 / 6.6667e-5 = 9 MPa;
// sigma m,z = 1500 0.05 / 1.6667e-5 = 4.5 MPa.
TEST_F(WoodpolItemsCli, TextPrintsTheItemsOfEachPoint)
{
    const CliRun run = Codecheck("check --items '" + Beam() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("  items:\n      0 [5] | Symbol | Value | Unit | Description | Reference\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("     42 [7] | sigma c,0,d | 1 | MPa | Design compressive stress parallel to the grain | "
                           "[4.1.3]\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("     11 [7] | Service class | 1 |  | Service class of the member | [3.2.3]\n"),
              std::string::npos);
}

TEST_F(WoodpolItemsCli, JsonGivesTheColumnsOfEachItem)
{
    const CliRun run = Codecheck("check --items --format json '" + Beam() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PnJson out = PnJson::parse(run.out);
    const PnJson& items = out["points"][0]["items"];
    ASSERT_TRUE(items.is_array());
    auto columnsOf = [&items](int number) {
        for (const PnJson& item : items)
            if (item["item"] == number) return item["columns"];
        return PnJson();
    };
    EXPECT_EQ(columnsOf(35), (PnJson{"N", "20", "kN", "Axial force, positive in compression", ""}));
    EXPECT_EQ(columnsOf(43)[1], "9");
    EXPECT_EQ(columnsOf(44)[1], "4.5");
    EXPECT_EQ(columnsOf(94)[4], "Satisfied");
    // No fire, no tension: those items are not printed.
    EXPECT_TRUE(columnsOf(12).is_null());
    EXPECT_TRUE(columnsOf(61).is_null());
}

}  // namespace

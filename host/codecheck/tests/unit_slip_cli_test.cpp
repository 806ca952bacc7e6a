// A unit slipped in a member file cannot give a plausible pass: a strength or modulus more than
// 100 times outside its material's span is refused (exit 2, naming field, value and unit) unless
// the user trusts it; values merely unusual and forces all below 1000 N are warned of.
#include <string>

#include <nlohmann/json.hpp>

#include "host/codecheck/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace unit_slip {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";
const std::string kSteel = kExamples + "steeljp/beam_column_h300.json";
const std::string kNen = kExamples + "steelnl/ipe300_beam_column_s235.json";

class CodecheckUnits : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll"});
    }
    std::string Changed(const std::string& file, void (*change)(json&)) const { return ChangedMember<json>(file, change); }
};

// Steel fy lies within 1e8 to 1.5e9 N/m² (1e5 to 1.5e6 kPa), E of steel or timber within 5e9 to
// 2.5e11 N/m². Refused: fy 235 N/m² (< 1e8 / 100 = 1e6), E 210000 N/m² (< 5e9 / 100 = 5e7),
// steelnl's fy 2.35e8 kPa (> 1.5e6 * 100 = 1.5e8). Warned of only: fy 2e10 N/m² (above the
// plausible 1e10, below 1.5e9 * 100 = 1.5e11).
TEST_F(CodecheckUnits, AStrengthOrModulusFarOutsideItsMaterialIsRefused)
{
    const struct {
        const char* name;
        std::string file;
        void (*change)(json&);
        const char* said;
    } cases[] = {
        {"fy in N/mm²", kSteel, [](json& m) { m["material"]["reals"]["fy"] = 235.0; },
         ": material.reals.fy = 235 N/m² is more than 100 times outside steel (1e+08 to 1.5e+09 N/m²): the file "
         "takes N/m² (Pa): 235 N/mm² is written 2.35e8"},
        {"E in N/mm²", kSteel, [](json& m) { m["material"]["reals"]["E"] = 210000.0; },
         ": material.reals.E = 210000 N/m² is more than 100 times outside steel or timber (5e+09 to 2.5e+11 N/m²)"},
        {"steelnl fy in N/m²", kNen, [](json& m) { m["material"]["fy"] = 2.35e8; },
         ": material.fy = 2.35e+08 kPa is more than 100 times outside steel (100000 to 1.5e+06 kPa): a steelnl file "
         "takes kPa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Changed(c.file, c.change);
        const CliRun refused = Codecheck("check '" + file + "'");
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err.rfind("codecheck: " + file + c.said, 0), 0u) << refused.err;
        EXPECT_NE(refused.err.find("--trust-units checks it as written"), std::string::npos) << refused.err;
        const CliRun trusted = Codecheck("check --trust-units '" + file + "'");
        EXPECT_NE(trusted.exitCode, 2) << trusted.err;
        EXPECT_NE(trusted.err.find("codecheck: warning: " + file), std::string::npos) << trusted.err;
        EXPECT_NE(trusted.out.find("\nverdict: "), std::string::npos);
    }

    const std::string unusual = Changed(kSteel, [](json& m) { m["material"]["reals"]["fy"] = 2e10; });
    const CliRun warned = Codecheck("check '" + unusual + "'");
    EXPECT_NE(warned.exitCode, 2) << warned.err;
    EXPECT_EQ(warned.err.rfind("codecheck: warning: " + unusual + ": material.reals.fy = 2e+10 N/m² is far above", 0),
              0u)
        << warned.err;
}

// The beam-column's forces in kN written as N: N = 200, Vz = 10, My = 40 (its largest).
TEST_F(CodecheckUnits, ForcesAllBelow1000NAreWarnedOf)
{
    const std::string file = Changed(kSteel, [](json& m) {
        for (json& point : m["points"])
            for (auto& [name, value] : point["forces"].items()) value = value.get<double>() / 1000.0;
    });
    const CliRun run = Codecheck("check '" + file + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("codecheck: warning: " + file + ": every force of the member is below 1000 N and every "
                           "moment below 1000 N·m"),
              std::string::npos)
        << run.err;
    const CliRun plain = Codecheck("check '" + kSteel + "'");
    EXPECT_EQ(plain.err, "");
}

}  // namespace unit_slip

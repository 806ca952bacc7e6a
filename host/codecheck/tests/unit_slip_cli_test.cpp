// A unit slipped in a member file cannot give a plausible pass: a strength or modulus more than
// 2 times outside its material's span, and a section value no cross-section can have with the
// rest of its section, are refused (exit 2, naming field, value and unit) unless the user trusts
// them; values merely unusual and forces all below 1000 N are warned of.
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace unit_slip {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";
const std::string kSteel = kExamples + "steeljp/beam_column_h300.json";
const std::string kNen = kExamples + "steelnl/ipe300_beam_column_s235.json";
const std::string kGlulam = kExamples + "woodeu/glulam_beam_column_gl24h.json";
const std::string kStud = kExamples + "woodpol/c24_stud_38x63.json";

// A member file with one value changed, and the start of codecheck's refusal after its name.
struct SlipCase {
    const char* name;
    std::string file;
    void (*change)(json&);
    const char* said;
};

class CodecheckUnits : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "woodeu.dll", "woodpol.dll"});
    }
    std::string Changed(const std::string& file, void (*change)(json&)) const { return ChangedMember<json>(file, change); }

    // The changed member (written as file) refused: exit 2, nothing printed, the refusal on
    // stderr; with --trust-units checked as written. The trusted run.
    CliRun RefusedUnlessTrusted(const SlipCase& c, const std::string& file)
    {
        const CliRun refused = Codecheck("check '" + file + "'");
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err.rfind("codecheck: " + file + c.said, 0), 0u) << refused.err;
        EXPECT_NE(refused.err.find("--trust-units checks it as written"), std::string::npos) << refused.err;
        const CliRun trusted = Codecheck("check --trust-units '" + file + "'");
        EXPECT_NE(trusted.exitCode, 2) << trusted.err;
        EXPECT_NE(trusted.out.find("\nverdict: "), std::string::npos) << trusted.out;
        return trusted;
    }
};

// Steel fy lies within 1.5e8 to 1.2e9 N/m² (1.5e5 to 1.2e6 kPa), E of steel within 1.9e11 to
// 2.2e11 N/m². Refused: fy 235 N/m² (< 1.5e8 / 2 = 7.5e7), E 210000 N/m² (< 1.9e11 / 2 = 9.5e10),
// steelnl's fy 2.35e8 kPa (> 1.2e6 * 2 = 2.4e6), fy 2e10 N/m² (> 2.4e9: 200 N/mm² typed e10 for e8).
// Warned of only: fy 2e9 N/m² (above 1.2e9, below 2.4e9).
TEST_F(CodecheckUnits, AStrengthOrModulusFarOutsideItsMaterialIsRefused)
{
    const SlipCase cases[] = {
        {"fy in N/mm²", kSteel, [](json& m) { m["material"]["reals"]["fy"] = 235.0; },
         ": material.reals.fy = 235 N/m² is more than 2 times below the yield strength of any steel (1.5e+08 to "
         "1.2e+09 N/m²): the file takes N/m² (Pa): 235 N/mm² is written 2.35e8"},
        {"E in N/mm²", kSteel, [](json& m) { m["material"]["reals"]["E"] = 210000.0; },
         ": material.reals.E = 210000 N/m² is more than 2 times below the modulus of elasticity of any steel "
         "(1.9e+11 to 2.2e+11 N/m²)"},
        {"steelnl fy in N/m²", kNen, [](json& m) { m["material"]["fy"] = 2.35e8; },
         ": material.fy = 2.35e+08 kPa is more than 2 times above the yield strength of any steel (150000 to "
         "1.2e+06 kPa): a steelnl file takes kPa"},
        {"fy with e10 for e8", kSteel, [](json& m) { m["material"]["reals"]["fy"] = 2e10; },
         ": material.reals.fy = 2e+10 N/m² is more than 2 times above the yield strength of any steel (1.5e+08 to "
         "1.2e+09 N/m²)"},
    };
    for (const SlipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Changed(c.file, c.change);
        const CliRun trusted = RefusedUnlessTrusted(c, file);
        EXPECT_NE(trusted.err.find("codecheck: warning: " + file), std::string::npos) << trusted.err;
    }

    const std::string unusual = Changed(kSteel, [](json& m) { m["material"]["reals"]["fy"] = 2e9; });
    const CliRun warned = Codecheck("check '" + unusual + "'");
    EXPECT_NE(warned.exitCode, 2) << warned.err;
    EXPECT_EQ(warned.err.rfind("codecheck: warning: " + unusual + ": material.reals.fy = 2e+09 N/m² is above the yield "
                               "strength of any steel",
                               0),
              0u)
        << warned.err;
}

// steelno takes the yield strength of a plate over 40 mm by fu: S275 with fu 382 to 391 N/mm² is
// 235 N/mm², any other 255 (NS 3472 Table 3). The HE 200 B column with a 45 mm plate (t12, the
// thickest plate the strength takes, its flanges as rolled) in S275, fy
// 2.75e8 and fu 3.85e8 N/m², under N = 1.42 MN fails on 235 N/mm²; with fu typed in N/mm² (385)
// it would be checked on 255 and pass. It is refused naming fu and its unit; with --trust-units it
// is still refused: no steel has an ultimate strength below its yield strength.
TEST_F(CodecheckUnits, AnUltimateStrengthInNPerMm2IsRefused)
{
    RegisterFromBin({"steelno.dll"});
    const auto s275 = [this](double fu) {
        return ChangedMember<json>(kExamples + "steelno/heb200_column_both_axes.json", [fu](json& m) {
            m["section"]["properties"]["t12"] = 0.045;
            m["material"]["reals"] = {{"E", 2.1e11}, {"fy", 2.75e8}, {"7", fu}};
            m["points"] = {{{"position", 0.5}, {"forces", {{"N", 1.42e6}}}}};
        });
    };
    const CliRun failing = Codecheck("check '" + s275(3.85e8) + "'");
    EXPECT_EQ(failing.exitCode, 1) << failing.err;
    EXPECT_NE(failing.out.find("\nverdict: failed\n"), std::string::npos) << failing.out;

    const std::string slipped = s275(385.0);
    const CliRun refused = Codecheck("check '" + slipped + "'");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "codecheck: " + slipped +
                               ": material.reals.7 = 385 N/m² is more than 2 times below the ultimate strength of "
                               "any steel (2.8e+08 to 1.6e+09 N/m²): the file takes N/m² (Pa): 235 N/mm² is written "
                               "2.35e8; forces are in N, moments in N·m; --trust-units checks it as written\n");
    const CliRun trusted = Codecheck("check --trust-units '" + slipped + "'");
    EXPECT_EQ(trusted.exitCode, 2);
    EXPECT_EQ(trusted.out, "");
    EXPECT_NE(trusted.err.find("codecheck: " + slipped +
                               ": material.reals.7 = 385 N/m² is below material.reals.fy = 2.75e+08 N/m²: no steel "
                               "has an ultimate strength below its yield strength\n"),
              std::string::npos)
        << trusted.err;
}

// One section value written in a smaller unit, as users write it: beyond what any section has, the
// row of the value refuses it (second moments up to 2 m⁴, a factor 2 beyond; areas of steel up to 1
// m², of timber up to 5 m²); within that but beyond its section, a relation: the H-300x150's
// A·ez1·ez2 = 0.004678 * 0.15 * 0.15 = 0.000105255 m⁴, the IPE 300's area at most 0.15 * 0.3 = 0.045 m².
TEST_F(CodecheckUnits, ASectionValueNoCrossSectionCanHaveIsRefused)
{
    const SlipCase cases[] = {
        {"steeljp Iy in mm⁴", kSteel, [](json& m) { m["section"]["properties"]["Iy"] = 7.21e7; },
         ": section.properties.Iy = 7.21e+07 m⁴ is more than 2 times above the second moment of any steel section "
         "(1e-12 to 2 m⁴): written in mm⁴ or cm⁴? 7.21e+07 mm⁴ is 7.21e-05 m⁴, 7.21e+07 cm⁴ is 0.721 m⁴; "
         "--trust-units checks it as written\n"},
        {"steeljp Iy × 100", kSteel, [](json& m) { m["section"]["properties"]["Iy"] = 7.21e-3; },
         ": section.properties.Iy = 0.00721 m⁴ cannot belong with section.properties.A = 0.004678 m², "
         "section.properties.ez1 = 0.15 m and section.properties.ez2 = 0.15 m: no cross-section has a second moment "
         "about y above A·ez1·ez2 = 0.000105255 m⁴; the file takes m⁴; --trust-units checks it as written\n"},
        {"woodeu Iy in mm⁴", kGlulam, [](json& m) { m["section"]["properties"]["Iy"] = 5.4432e8; },
         ": section.properties.Iy = 5.4432e+08 m⁴ is more than 2 times above the second moment of any timber section "
         "(1e-08 to 2 m⁴): written in mm⁴? 5.4432e+08 mm⁴ is 0.00054432 m⁴; --trust-units checks it as written\n"},
        {"steelnl area of 1e13 m²", kNen, [](json& m) { m["profile"]["area"] = 1e13; },
         ": profile.area = 1e+13 m² is above the area of any steel section (1 m² at most); the file takes m²; "
         "--trust-units checks it as written\n"},
        {"steelnl area × 10", kNen, [](json& m) { m["profile"]["area"] = 0.05381; },
         ": profile.area = 0.05381 m² cannot belong with profile.fibreZ1 = 0.075 m, profile.fibreZ2 = 0.075 m, "
         "profile.fibreY1 = 0.15 m and profile.fibreY2 = 0.15 m: no cross-section has an area above (fibreZ1 + "
         "fibreZ2)·(fibreY1 + fibreY2) = 0.045 m²; the file takes m²; --trust-units checks it as written\n"},
        {"woodpol area of 2147483647", kStud, [](json& m) { m["section"]["properties"]["A"] = 2147483647; },
         ": section.properties.A = 2.14748e+09 m² is above the area of any timber section (5 m² at most); the file "
         "takes m²; --trust-units checks it as written\n"},
    };
    for (const SlipCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefusedUnlessTrusted(c, Changed(c.file, c.change));
    }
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

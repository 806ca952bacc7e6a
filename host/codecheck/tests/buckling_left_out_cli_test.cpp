// A framework-A column whose definition leaves buckling about y out on purpose (a factor of
// exactly 0, or the module's no-buckling type): the printout and the JSON say so in a
// verification line, and the other axis is still checked; a factor of 1 says nothing of the kind.
// steeluk's check of both axes says so in its own line too, Pcy being the section's Pc.
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kExamples = test_paths::FromBin(EXAMPLES_DIR);
const std::string kBin = test_paths::BinDir();

constexpr const char* kFactorZeroLine = "buckling about y: not asked (factor 0)";
constexpr const char* kNoTypeLine = "buckling about y: not asked (no buckling type)";
// The buckling type whose factor is the definition's own, in each module.
constexpr int kTypeOwnFactor = 31;

struct ModuleColumn {
    const char* dll;
    const char* member;       // under the examples folder
    int noBucklingType;       // the host's support condition of the module's no-buckling type
    const char* zChecked;     // a line part only buckling about z gives
    double ratioWithoutY;     // the governing ratio with buckling about z alone, by hand
};

// steeljp, point 1 (N = 200 kN, A = 4.678e-3 m², F = 235 MPa, E = 205000 MPa): l,z = 2 m,
//   i,z = sqrt(5.08e-6/4.678e-3) = 0.0329534 m, Lam,z = 60.6916; Lam,p = sqrt(pi²E/(0.6F)) =
//   119.789, (Lam/Lam,p)² = 0.256698, nu = 1.5 + 2/3·0.256698 = 1.671132, f,cz = (1 -
//   0.4·0.256698)·235/1.671132 = 126.184 MPa; Sig,c = 42.7533 MPa: Sig,c/f,cz = 0.338817.
// steelru: buckling about z governs the column (examples/steelru/README.md: 0.935904).
// steelno: n_z = N/NkdZ = 1 600 000/1 909 556 = 0.837891 (examples/steelno/README.md).
// steeluk: Fc/min(Pcy, Pcz) with Pcy the section's Pc = 2560.25 kN, its axis not buckling, and
//   Pcz = 2239.65 kN: 1800/2239.65 = 0.803698 (examples/steeluk/README.md); the line says Pcy is Pc.
const ModuleColumn kColumns[] = {
    {"steeljp.dll", "steeljp/beam_column_h300.json", 17, "Lam,z = 60.6916 < 200 = Lam,zmax", 0.338817},
    {"steelru.dll", "steelru/rolled_column_both_axes.json", 28, "Lamz = 111.98 < Lamz,max", 0.935904},
    {"steelno.dll", "steelno/heb200_column_both_axes.json", 28, "Nf/min(Nkd,y;Nkd,z)", 0.837891},
    {"steeluk.dll", "steeluk/uc254_column_both_axes.json", 28,
     "Fc/min(Pcy,Pcz) (Pcy is the section's Pc: buckling about y not asked) = 0.803698 < 1", 0.803698},
};

struct AxisCase {
    const char* what;
    int supportY;       // 0: the module's no-buckling type
    double factorY;     // the definition's and the segments' factor about y
    const char* line;   // the line said about y; null: none
};

const AxisCase kCases[] = {
    {"factor 0", kTypeOwnFactor, 0.0, kFactorZeroLine},
    {"no buckling type", 0, 1.0, kNoTypeLine},
    {"factor 1", kTypeOwnFactor, 1.0, nullptr},
};

class BucklingLeftOut : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    }

    std::string Column(const ModuleColumn& column, const AxisCase& c)
    {
        const int support = c.supportY == 0 ? column.noBucklingType : c.supportY;
        return ChangedMember<json>(kExamples + column.member, [&](json& m) {
            m["definition"]["parameters"]["SuppCondY"] = support;
            m["definition"]["parameters"]["CoefY"] = c.factorY;
            if (m.contains("subjects") && m["subjects"].contains("bucklingY"))
                for (json& segment : m["subjects"]["bucklingY"]) segment["factor"] = c.factorY;
        });
    }
};

TEST_F(BucklingLeftOut, AnAxisLeftOutOnPurposeIsSaidAndTheOtherStillChecked)
{
    // Under the sanitizers, each module and each case once at least.
    const auto moduleOf = [](const auto& run) { return run.first.dll; };
    const auto caseOf = [](const auto& run) { return run.second.what; };
    for (const auto& [column, c] : codecheck_test::Swept(codecheck_test::InTurns(kColumns, kCases), moduleOf, caseOf)) {
        SCOPED_TRACE(std::string(column.dll) + ", " + c.what);
        const std::string member = "'" + Column(column, c) + "'";
        const CliRun text = Codecheck("check " + member);
        ASSERT_EQ(text.exitCode, 0) << text.err;
        const CliRun run = Codecheck("check --format json " + member);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json point = json::parse(run.out)["points"][0];
        codecheck_test::ExpectBucklingLeftOutLine(text.out, point, c.line);
        if (c.line == nullptr) continue;
        EXPECT_NE(point["lines"].dump().find(column.zChecked), std::string::npos) << point.dump(1);
        EXPECT_NEAR(point["ratio"].get<double>(), column.ratioWithoutY, 1e-6);
    }
}

}  // namespace

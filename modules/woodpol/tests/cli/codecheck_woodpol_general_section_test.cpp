// codecheck with woodpol on a section of the general shape: framework A turns the host's shape
// index 51 into shape code 55, which the checks take with the host's torsion constant, and the
// index 55 into code 0, which they have no rule for.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using PnJson = nlohmann::json;

// A GL24h glued I-girder, flanges 160x80, web 60x440 (h 600): A = 0.052 m2, Iy = 2.170133e-3 m4,
// Iz = 6.25333e-5 m4, It = 6.6369e-5 m4 (each strip (1 - 0.63 t/b) b t^3/3); 8 m, load at the
// centroid (l_d = 8 m), My = 30 kN m at mid-span, service class 1, class 3 (kmod 0.8):
//   Wy = Iy/0.3 = 7.233777e-3 m3, Sig_m,y,d = 4.147211 MPa, f m,y,d = 0.8*24/1.3 = 14.769231 MPa;
//   Mcrit = pi/8 sqrt(9400e6 * 720e6 * Iz It / (1 - Iz/Iy)) = 66784.78 N m, sigma_m,crit =
//   9.232353 MPa, lambda_rel,m = sqrt(24/9.232353) = 1.612313, kcrit = 1/lambda^2 = 0.384681:
//   ratio 4.147211/(0.384681*14.769231) = 0.729957.
//   Half the torsion constant: lambda^2 times sqrt(2), ratio 0.729957*sqrt(2) = 1.032315.
constexpr const char* kGirder = R"({
  "code": "PN-B-03150",
  "definition": {"name": "GL24h glued I-girder", "memberLength": 8.0, "memberType": 3,
                 "parameters": {"LoadLevel": 2}},
  "pointInfo": {"8": 3},
  "section": {"shapeIndex": 51, "kind": 0,
              "properties": {"h": 0.6, "b": 0.16, "A": 0.052, "Iy": 2.170133e-3, "Iz": 6.25333e-5,
                             "It": 6.6369e-5, "ez1": 0.3, "ez2": 0.3, "ey1": 0.08, "ey2": 0.08}},
  "material": {"name": "GL24h",
               "reals": {"fmk": 24.0e6, "ft0k": 16.5e6, "fc0k": 24.0e6, "fvk": 2.7e6, "ft90k": 0.4e6,
                         "fc90k": 2.7e6, "E0mean": 11.6e9, "E005": 9.4e9, "Gmean": 0.72e9},
               "integers": {"materialKind": 1, "woodType": 1}},
  "case": {"kind": 1, "reals": {"admissibleRatio": 1.0}},
  "points": [{"position": 0.5, "forces": {"My": 3.0e4}}]
})";

struct GeneralCase {
    const char* what;
    int shapeIndex;
    std::optional<double> torsion;  // none: left out
    int status;
    double ratio;        // of a checked point
    const char* reason;  // of a point not checked
};

const GeneralCase kGeneralCases[] = {
    {"index 51 as written", 51, 6.6369e-5, 1, 0.729957, nullptr},
    {"index 51, half the torsion constant", 51, 3.31845e-5, 0, 1.032315, nullptr},
    {"index 51 without a torsion constant", 51, std::nullopt, -2, 0.0,
     "a section value is no number or beyond 1e12, or the width, depth, area or a second moment is not above 0"},
    {"index 55, shape code 0", 55, 6.6369e-5, -2, 0.0, "the PN-B-03150 checks have no rule for the shape of the section"},
};

class WoodpolGeneralSectionCli : public RegisteredModuleCli {
protected:
    std::string Member(const GeneralCase& c)
    {
        PnJson member = PnJson::parse(kGirder);
        member["section"]["shapeIndex"] = c.shapeIndex;
        PnJson& properties = member["section"]["properties"];
        if (c.torsion) {
            properties["It"] = *c.torsion;
        } else {
            properties.erase("It");
        }
        const std::filesystem::path path = dir_ / "girder.json";
        std::ofstream(path) << member.dump(2);
        return "'" + path.string() + "'";
    }
};

TEST_F(WoodpolGeneralSectionCli, Index51IsTheGeneralShapeByItsTorsionConstantAndIndex55IsNotChecked)
{
    for (const GeneralCase& c : kGeneralCases) {
        SCOPED_TRACE(c.what);
        const CliRun run = Codecheck("check --format json " + Member(c));
        ASSERT_NE(run.exitCode, 2) << run.err << run.out;
        const PnJson out = PnJson::parse(run.out);
        ASSERT_EQ(out["points"].size(), 1u);
        const PnJson& point = out["points"][0];
        EXPECT_EQ(point["status"], c.status) << point.dump(1);
        if (c.reason == nullptr) {
            EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 1e-6);
            EXPECT_EQ(out["verdict"], c.status == 1 ? "passed" : "failed");
        } else {
            EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
            EXPECT_EQ(out["verdict"], "not checked");
        }
    }
}

}  // namespace

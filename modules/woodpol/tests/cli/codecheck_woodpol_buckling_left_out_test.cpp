// codecheck with woodpol on a glulam column whose definition leaves buckling about an axis out on
// purpose (a factor of exactly 0, or the host type 28 without buckling): the printout and the JSON
// say so in a line of their own, and the buckling line, whose kc of that axis is 1, says so after
// its formula; the column as written says nothing of the kind.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using PnJson = nlohmann::json;

// GL24h 140x600, 10 m, net area 0.85, gamma_M 1.3, service class 1, load-duration class 3
// (kmod 0.8): f c,0,d = 0.8*24/1.3 = 14.7692 MPa; N = 120 kN: Sig_c,0,d = 120e3/(0.084*0.85) =
// 1.68067 MPa. E0,05 = 9400 MPa, beta_c 0.1.
//   About y, 0.8*10 m: lambda = 8/sqrt(2.52e-3/0.084) = 46.1880, lambda_rel = 0.742884, kc,y =
//   0.951351. About z, 0.5*10 m: lambda = 5/sqrt(1.372e-4/0.084) = 123.718, lambda_rel =
//   1.98987, kc,z = 0.240629.
//   Both axes: 1.68067/(0.240629*14.7692) = 0.472909; z left out (kc,z = 1): 1.68067/(0.951351*
//   14.7692) = 0.119615; both left out, no buckling: 1.68067/14.7692 = 0.113795.
constexpr const char* kColumn = R"({
  "code": "PN-B-03150",
  "definition": {
    "name": "GL24h 140x600 column, 10 m, net area 0.85",
    "memberLength": 10.0, "memberType": 3, "bucklingLengthY": 10.0, "bucklingLengthZ": 10.0,
    "parameters": {"TimbClass": 1, "gammaM0": 1.3, "Anetto": 0.85, "SuppCondY": 31, "CoefY": 0.8,
                   "SuppCondZ": 31, "CoefZ": 0.5, "LaterBuck": 0}
  },
  "pointInfo": {"8": 3},
  "section": {"shapeIndex": 31, "kind": 0,
              "properties": {"h": 0.6, "b": 0.14, "A": 0.084, "Iy": 2.52e-3, "Iz": 1.372e-4,
                             "ez1": 0.3, "ez2": 0.3, "ey1": 0.07, "ey2": 0.07}},
  "material": {"name": "GL24h",
               "reals": {"fmk": 24.0e6, "ft0k": 16.5e6, "fc0k": 24.0e6, "fvk": 2.7e6, "ft90k": 0.4e6,
                         "fc90k": 2.7e6, "E0mean": 11.6e9, "E005": 9.4e9, "Gmean": 0.72e9},
               "integers": {"materialKind": 1, "woodType": 1}},
  "case": {"kind": 1, "reals": {"admissibleRatio": 1.0}},
  "points": [{"position": 0.0, "forces": {"N": 1.2e5}}]
})";

struct LeftOutCase {
    const char* what;
    int supportY;
    double factorY;
    int supportZ;
    double factorZ;
    std::vector<std::string> said;  // the lines of the axes left out, y first
    const char* bucklingLine;       // the start of the line of column buckling; null: none
    double ratio;
};

const LeftOutCase kCases[] = {
    {"both axes as written", 31, 0.8, 31, 0.5, {}, "Sig_c,0,d/(kc*f c,0,d) = 1.68067/(0.240629*14.7692) = ",
     0.472909},
    {"z factor 0", 31, 0.8, 31, 0.0, {"buckling about z: not asked (factor 0)"},
     "Sig_c,0,d/(kc*f c,0,d) = 1.68067/(0.951351*14.7692) (kc,z = 1: buckling about z not asked) = ", 0.119615},
    {"z without buckling type (28)", 31, 0.8, 28, 0.5, {"buckling about z: not asked (no buckling type)"},
     "Sig_c,0,d/(kc*f c,0,d) = 1.68067/(0.951351*14.7692) (kc,z = 1: buckling about z not asked) = ", 0.119615},
    {"both factors 0", 31, 0.0, 31, 0.0,
     {"buckling about y: not asked (factor 0)", "buckling about z: not asked (factor 0)"}, nullptr, 0.113795},
};

class WoodpolLeftOutCli : public RegisteredModuleCli {
protected:
    std::string Member(const LeftOutCase& c)
    {
        PnJson member = PnJson::parse(kColumn);
        PnJson& parameters = member["definition"]["parameters"];
        parameters["SuppCondY"] = c.supportY;
        parameters["CoefY"] = c.factorY;
        parameters["SuppCondZ"] = c.supportZ;
        parameters["CoefZ"] = c.factorZ;
        const std::filesystem::path path = dir_ / "column.json";
        std::ofstream(path) << member.dump(2);
        return "'" + path.string() + "'";
    }
};

TEST_F(WoodpolLeftOutCli, BucklingAboutAnAxisLeftOutIsSaidAndItsBucklingLineSaysKcIsOne)
{
    for (const LeftOutCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string member = Member(c);
        const CliRun text = Codecheck("check " + member);
        ASSERT_EQ(text.exitCode, 0) << text.err << text.out;
        for (const std::string& line : c.said)
            EXPECT_NE(text.out.find("\n  " + line + "\n"), std::string::npos) << text.out;
        if (c.said.empty()) {
            EXPECT_EQ(text.out.find("not asked"), std::string::npos) << text.out;
        }
        const CliRun json = Codecheck("check --format json " + member);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const PnJson point = PnJson::parse(json.out)["points"][0];
        EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 1e-6);
        std::vector<std::string> said;
        bool bucklingLine = false;
        for (const PnJson& shown : point["verification"]) {
            const std::string line = shown["text"].get<std::string>();
            if (c.bucklingLine && line.rfind(c.bucklingLine, 0) == 0) bucklingLine = true;
            if (line.find("not asked") == std::string::npos || line.rfind("buckling about", 0) != 0) continue;
            said.push_back(line);
            // Never a line that reads as satisfied.
            EXPECT_TRUE(shown["ratio"].is_null());
            EXPECT_TRUE(shown["comparison"].is_null());
        }
        EXPECT_EQ(said, c.said) << point.dump(1);
        EXPECT_EQ(bucklingLine, c.bucklingLine != nullptr) << point.dump(1);
    }
}

}  // namespace

// codecheck with woodpol as a person runs it: each example member worked by hand in
// examples/woodpol/README.md checked to the ratios worked there, point by point.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::RegisteredModuleCli;
using PnJson = nlohmann::json;

std::string PnExample(const std::string& member) { return test_paths::FromBin(EXAMPLES_DIR) + member + ".json"; }

struct PnWorkedMember {
    const char* file;
    std::vector<double> ratios;  // by point, as worked in the README
};

// The governing ratio of each point, worked by hand (examples/woodpol/README.md):
// - the beam: tau = 1.5 V / A over fv,d = 1.6 MPa; sigma = M / W over fm,y,d kcrit = 14.769 *
//   0.91798 MPa (lambda_rel,m = 0.85603 over l_d = 6.5 m);
// - the glulam column: 5.6122 MPa over kc fc,0,d, kc 0.62157 about y (lambda 74.23), 0.52720 about
//   z over 3.3 m (lambda 81.65);
// - the built-up column: 2.0 MPa over 0.18099 * 12.923 MPa (lambda_ef = 133.13);
// - the column in fire: 7.2338 MPa over 0.49891 * 24 MPa on the residual 144 x 144 mm;
// - the tapered beam: the straight edge, 11.161 (1 + 4 tan^2 8 deg) MPa over fm,y,d 15.443 MPa;
// - the apex of the pitched cambered beam: 108 kN m / 18.9e6 mm3 = 5.7143 MPa over 14.769 MPa.
const PnWorkedMember kPnWorked[] = {
    {"c24_beam_lateral_buckling", {0.266667, 0.566463, 0.755284}},
    {"glulam_column_both_axes", {0.698679, 0.823749}},
    {"c24_built_up_column", {0.855080}},
    {"glulam_column_in_fire", {0.604134}},
    {"glulam_tapered_beam", {0.779788}},
    {"glulam_apex_detailed_checks", {0.386905}},
};

TEST_F(RegisteredModuleCli, WoodpolExamplesCheckToTheRatiosWorkedByHand)
{
    for (const PnWorkedMember& member : kPnWorked) {
        const CliRun run = Codecheck("check --format json '" + PnExample(member.file) + "'");
        ASSERT_EQ(run.exitCode, 0) << member.file << ": " << run.err;
        const PnJson out = PnJson::parse(run.out);
        ASSERT_EQ(out["points"].size(), member.ratios.size()) << member.file;
        for (std::size_t i = 0; i < member.ratios.size(); ++i) {
            EXPECT_EQ(out["points"][i]["status"], 1) << member.file << " point " << i + 1;
            EXPECT_NEAR(out["points"][i]["ratio"].get<double>(), member.ratios[i], 1e-6)
                << member.file << " point " << i + 1;
        }
        EXPECT_EQ(out["verdict"], "passed") << member.file;
    }
}

}  // namespace

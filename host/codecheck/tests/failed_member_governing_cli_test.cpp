// codecheck check on timber members that fail on a check other than their points' strength: the
// governing point, check and ratio name what failed in the printout, the --summary row and the
// JSON, and "not checked:" names the checks that were not made beside it.
#include <nlohmann/json.hpp>

#include <string>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {
namespace failed_member_governing {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using Json = nlohmann::json;

std::string Fixture(const char* name) { return test_paths::FromBin(TIMBER_FIXTURES) + name; }

class FailedMemberGoverning : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodeu.dll", "woodfi.dll", "woodfr.dll", "woodpol.dll"});
    }

    // The fixture under another code where one is given, written into the test's folder.
    std::string Member(const char* fixture, const char* code)
    {
        return ChangedMember<Json>(Fixture(fixture), [code](Json& m) {
            if (code) m["code"] = code;
        });
    }
};

// A point whose strength checks are not made (a load-duration class 7, outside the host's codes)
// while its deflections are, and fail. One case G, permanent, u inst = 17.5 mm at mid-span,
// service class 1: kdef = 0.6, u fin = 17.5 · 1.6 = 28 mm.
// - Eurocode 5 (woodeu, woodfi, woodfr): limit L/400 = 4000 / 400 = 10 mm, ratio 28 / 10 = 2.8;
//   the definition is refused as not valid.
// - woodpol: its own final limit L/200 = 20 mm, ratio 28 / 20 = 1.4; the point's strength is not
//   checkable for its class.
TEST_F(FailedMemberGoverning, DeflectionsThatFailBesideStrengthNotMadeGovernInEveryTimberModule)
{
    const char* ec5Reason = "Member definition not valid (a code outside its range, a length, limit, radius, angle "
                            "or fire value that is not positive, or a length relative to a member of length 0); not "
                            "checked: 1";
    const struct {
        const char* fixture;
        const char* code;  // none: the fixture's
        const char* codeName;
        double ratio;
        const char* ratioText;
        const char* reason;
    } cases[] = {
        {"invalid_member_failing_deflections_ec5.json", nullptr, "EC5", 2.8, "2.8000", ec5Reason},
        {"invalid_member_failing_deflections_ec5.json", "EC5 - Finnish NAD", "EC5 - Finnish NAD", 2.8, "2.8000",
         ec5Reason},
        {"invalid_member_failing_deflections_ec5.json", "EC5_FR_12_05_2003", "EC5_FR_12_05_2003", 2.8, "2.8000",
         ec5Reason},
        {"invalid_member_failing_deflections_pn.json", nullptr, "PN-B-03150", 1.4, "1.4000",
         "Not checkable: the load-duration class of the point is none of 1 to 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codeName);
        const std::string member = Member(c.fixture, c.code);

        const CliRun text = Codecheck("check '" + member + "'");
        EXPECT_EQ(text.exitCode, 1) << text.err;
        EXPECT_NE(text.out.find("\npoint 1 at 0.5: failed\n"), std::string::npos) << text.out;
        EXPECT_TRUE(text.out.ends_with(std::string("governing: point 1 at 0.5 (x = 2 m), ratio ") + c.ratioText +
                                       ", failed; check deflections over load-case set 1\n"
                                       "not checked: the strength checks of 1 point (1), because: " +
                                       c.reason + "\nverdict: failed\n"))
            << text.out;

        const CliRun summary = Codecheck("check --summary '" + member + "'");
        EXPECT_EQ(summary.exitCode, 1) << summary.err;
        EXPECT_NE(summary.out.find(std::string(" | ") + c.codeName +
                                   " | point 1 at 0.5 | deflections over load-case set 1 | " + c.ratioText +
                                   " | failed\n"),
                  std::string::npos)
            << summary.out;

        const CliRun json = Codecheck("check --format json '" + member + "'");
        EXPECT_EQ(json.exitCode, 1) << json.err;
        const Json out = Json::parse(json.out);
        EXPECT_NEAR(out.at("ratio").get<double>(), c.ratio, 1e-9);
        EXPECT_EQ(out.at("governingPoint"), Json::parse(R"({"point": 1, "position": 0.5, "status": "failed"})"));
        EXPECT_EQ(out.at("governingCheck").at("text"), "deflections over load-case set 1");
        EXPECT_EQ(out.at("notChecked"),
                  (Json{{"points", Json::array()}, {"strengthChecksOfPoints", {1}}, {"reasons", {c.reason}}}));
        EXPECT_EQ(out.at("verdict"), "failed");
    }
}

// The beam of the woodeu example with its detailed checks, its points only from the start to
// mid-span, and F = 18 kN on the bearing: compression perpendicular to the grain fails,
// 18e3 / (0.1 · 0.1) = 1.8e6 over kc,90 fc,90,d = 1.147059 · 1.538462e6 = 1.764706e6 is 1.02
// (examples/woodeu/README.md at 9 kN: 0.51), while the notch, which takes the shear at both
// member ends, is not checkable. The failing check governs; the one not made is named beside it.
TEST_F(FailedMemberGoverning, ADetailedCheckNotMadeBesideAFailingOneIsNamed)
{
    const std::string member =
        ChangedMember<Json>(test_paths::FromBin(WOODEU_EXAMPLES) + "solid_beam_detailed_checks_c24.json", [](Json& m) {
            m["points"] = Json::parse(R"([{"position": 0.0, "forces": {"Vz": 9000.0}},
                                          {"position": 0.5, "forces": {"My": 9000.0}}])");
            m["detailedChecks"]["compression"]["F"] = 18.0e3;
        });
    const std::string notch = "detailed check Notch at a support: host data could not be read; from the file: no "
                              "point at or beyond the member's end (position 1): the notch takes the shear force at "
                              "both member ends, where the points give it";

    const CliRun text = Codecheck("check '" + member + "'");
    EXPECT_EQ(text.exitCode, 1) << text.err;
    EXPECT_TRUE(text.out.ends_with("governing: point 2 at 0.5 (x = 2 m), ratio 1.0200, failed; check detailed "
                                   "checks: Compression perpendicular to the grain\n"
                                   "not checked: the detailed checks (Notch at a support), because: " +
                                   notch + "\nverdict: failed\n"))
        << text.out;

    const CliRun json = Codecheck("check --format json '" + member + "'");
    const Json out = Json::parse(json.out);
    EXPECT_NEAR(out.at("ratio").get<double>(), 1.02, 1e-5);
    EXPECT_EQ(out.at("notChecked"), (Json{{"points", Json::array()},
                                          {"detailedChecks", {"Notch at a support"}},
                                          {"reasons", {notch}}}));
    EXPECT_EQ(out.at("verdict"), "failed");
}

}  // namespace failed_member_governing
}  // namespace

// The load-duration class a timber check took and its kmod, beside the strength checks, through
// woodeu and its Finnish-annex build: a member file that gives no class is checked as permanent
// and says so.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using Json = nlohmann::ordered_json;

const std::string kWoodfiDll = test_paths::BinDir() + "woodfi.dll";

class CodecheckLoadDuration : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        CliRun reg = Codecheck("register '" + Module() + "' '" + kWoodfiDll + "'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }

    // The floor beam of the examples (service class 1, gammaM 1.3, f m,k 24 N/mm², kh 1, My
    // 7.2 kN·m at mid-span: sigma m,y,d 10.8 N/mm²) with its point item 8 as given (none:
    // removed), under code.
    std::string Beam(const char* code, const Json* durationClass) const
    {
        return ChangedMember<Json>(test_paths::FromBin(EXAMPLES_DIR) + "solid_beam_deflections_c24.json",
                                   [&](Json& m) {
                                       m["code"] = code;
                                       if (durationClass) m["pointInfo"]["8"] = *durationClass;
                                       else m.erase("pointInfo");
                                   });
    }
};

struct DurationCase {
    const char* code;
    bool given;
    int durationClass;      // the file's, when given
    const char* lineText;   // the printout's line of the class and kmod at the mid-span point
    double kmod;            // ENV 1995-1-1 table 3.1.7, service class 1
    double ratio;           // 10.8 / (kmod * 24 / 1.3)
};

// kmod 0.6: f m,y,d = 0.6 * 24 / 1.3 = 11.0769, ratio 10.8 / 11.0769 = 0.975;
// kmod 0.9: f m,y,d = 16.6154, ratio 0.65; kmod 0.8: f m,y,d = 14.7692, ratio 0.73125.
const DurationCase kDurationCases[] = {
    {"EC5", false, 0, "  load-duration class 1 (permanent; none given): kmod 0.6\n", 0.6, 0.975},
    {"EC5 - Finnish NAD", false, 0, "  load-duration class 1 (permanent; none given): kmod 0.6\n", 0.6, 0.975},
    {"EC5", true, 0, "  load-duration class 1 (permanent; class 0 given): kmod 0.6\n", 0.6, 0.975},
    {"EC5", true, 4, "  load-duration class 4 (short-term): kmod 0.9\n", 0.9, 0.65},
    {"EC5 - Finnish NAD", true, 3, "  load-duration class 3 (medium-term): kmod 0.8\n", 0.8, 0.73125},
};

constexpr const char* kNoClassNote = "  not given: no load-duration class given (pointInfo 8): permanent taken\n";

TEST_F(CodecheckLoadDuration, ThePrintoutShowsTheClassAndKmodTakenAndSaysWhenNoneIsGiven)
{
    for (const DurationCase& c : kDurationCases) {
        SCOPED_TRACE(std::string(c.code) + (c.given ? " class " + std::to_string(c.durationClass) : " no class"));
        const Json durationClass = c.durationClass;
        const std::string member = Beam(c.code, c.given ? &durationClass : nullptr);
        const CliRun text = Codecheck("check '" + member + "'");
        ASSERT_EQ(text.exitCode, 0) << text.err << text.out;
        EXPECT_NE(text.out.find(c.lineText), std::string::npos) << text.out;
        EXPECT_EQ(text.out.find(kNoClassNote) != std::string::npos, !c.given) << text.out;

        const CliRun json = Codecheck("check --format json '" + member + "'");
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const Json out = Json::parse(json.out);
        const Json& mid = out["points"][1];
        EXPECT_NEAR(mid["ratio"].get<double>(), c.ratio, 1e-4);
        EXPECT_EQ(mid["loadDuration"]["class"], c.given && c.durationClass != 0 ? c.durationClass : 1);
        EXPECT_DOUBLE_EQ(mid["loadDuration"]["kmod"].get<double>(), c.kmod);
        EXPECT_EQ(mid["loadDuration"]["given"], c.given ? Json(c.durationClass) : Json(nullptr));
        EXPECT_EQ(mid.contains("notGiven"), !c.given);
    }
}

// A check that stopped took no kmod: a class the checks do not take shows no class or kmod as
// taken. A partial factor of 0, which stopped it too, is refused where the file is read.
TEST_F(CodecheckLoadDuration, AStoppedCheckShowsNoKmod)
{
    const Json outsideTable = 7;
    const CliRun run = Codecheck("check '" + Beam("EC5", &outsideTable) + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
    EXPECT_NE(run.out.find(": not checked\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\n  load-duration class"), std::string::npos) << run.out;
    // The reason names the field behind it, at every point: the point value the check refused
    // before any line.
    const std::string named = "  from the file: pointInfo 8 = 7 (takes 0 to 5): member data not valid\n";
    std::size_t count = 0;
    for (std::size_t at = run.out.find(named); at != std::string::npos; at = run.out.find(named, at + 1)) ++count;
    EXPECT_EQ(count, 3u) << run.out;

    const Json medium = 3;
    const std::string noFactor = ChangedMember<Json>(
        Beam("EC5", &medium), [](Json& m) { m["definition"]["parameters"]["gammaM0"] = 0.0; }, "no_factor.json");
    const CliRun refused = Codecheck("check '" + noFactor + "'");
    EXPECT_EQ(refused.exitCode, 2) << refused.out;
    EXPECT_NE(refused.err.find("definition.parameters.gammaM0: a partial factor γM of 0: it takes 1 to 2"),
              std::string::npos)
        << refused.err;
}

}  // namespace

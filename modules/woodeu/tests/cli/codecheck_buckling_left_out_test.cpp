// A timber column whose definition and segments leave buckling about y out on purpose (a factor
// of exactly 0, or the support type without buckling), checked through woodeu and woodfi: the
// printout and the JSON say so in a verification line, and buckling about z is still checked; a
// factor of 1 says nothing of the kind.
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

constexpr const char* kFactorZeroLine = "buckling about y: not asked (factor 0)";
constexpr const char* kNoTypeLine = "buckling about y: not asked (no buckling type)";
constexpr int kSupportPinned = 0;
constexpr int kSupportNoBuckling = 28;

// examples/woodeu/README.md, the column in fire: kc,z = 0.503097 governs over kc,y = 0.872651,
// sigma_c,0,d / (kc,z f_c,0,d,fi) = 6.57433e6 / (0.503097 * 24e6) = 0.544489.
constexpr const char* kBucklingAboutZ = "Sig_c,0,d,fi/(kc*f c,0,d,fi) = 6.57433/(0.503097*24) = 0.544489 < 1";
constexpr double kRatioAboutZ = 0.544489;

const char* const kCodes[] = {"EC5", "EC5 - Finnish NAD"};

struct AxisCase {
    const char* what;
    int supportY;
    double factorY;     // the definition's and the segment's factor about y
    const char* line;   // the line said about y; null: none
};

const AxisCase kCases[] = {
    {"factor 0", kSupportPinned, 0.0, kFactorZeroLine},
    {"no buckling type", kSupportNoBuckling, 1.0, kNoTypeLine},
    {"factor 1", kSupportPinned, 1.0, nullptr},
};

class TimberBucklingLeftOut : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodeu.dll", "woodfi.dll"});
    }

    std::string Column(const char* code, const AxisCase& c)
    {
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "glulam_column_in_fire.json";
        return ChangedMember<json>(example, [&](json& m) {
            m["code"] = code;
            m["definition"]["parameters"]["SuppCondY"] = c.supportY;
            m["definition"]["parameters"]["CoefY"] = c.factorY;
            for (json& segment : m["subjects"]["bucklingY"]) segment["factor"] = c.factorY;
        });
    }
};

TEST_F(TimberBucklingLeftOut, AnAxisLeftOutOnPurposeIsSaidAndTheOtherStillChecked)
{
    // Under the sanitizers, each case and each module once at least.
    const auto caseOf = [](const auto& run) { return run.first.what; };
    const auto codeOf = [](const auto& run) { return run.second; };
    for (const auto& [c, code] : codecheck_test::Swept(codecheck_test::InTurns(kCases, kCodes), caseOf, codeOf)) {
        SCOPED_TRACE(std::string(code) + ", " + c.what);
        const std::string member = "'" + Column(code, c) + "'";
        const CliRun text = Codecheck("check " + member);
        ASSERT_EQ(text.exitCode, 0) << text.err;
        EXPECT_NE(text.out.find(kBucklingAboutZ), std::string::npos) << text.out;
        const CliRun run = Codecheck("check --format json " + member);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json point = json::parse(run.out)["points"][0];
        EXPECT_NEAR(point["ratio"].get<double>(), kRatioAboutZ, 1e-6);
        codecheck_test::ExpectBucklingLeftOutLine(text.out, point, c.line);
    }
}

}  // namespace

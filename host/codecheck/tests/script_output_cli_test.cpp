// Output for scripts: --summary gives one line per member (file, code, governing point and check,
// ratio, verdict) and no points; in JSON each member carries its file and each verification line
// its own ratio, comparison and clause beside its text, and a lone file that cannot be checked
// gives a document naming it and its error.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace script_output {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kOutputExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";
// Worked by hand in the examples' READMEs: the AIJ tension member Sig,t/f,t = 0.900730 at its
// start; the C24 beam My = wL²/8 = 9 kN·m, W = 0.1·0.2²/6 = 6.667e-4 m³, sigma = 13.5 N/mm²,
// f = 0.8·24/1.3 = 14.769 N/mm², 13.5/14.769 = 0.9140625 at mid-span; the NEN beam-column 1.131310.
const std::string kTension = kOutputExamples + "steeljp/aij_tension_net_area_h400.json";
const std::string kBeam = kOutputExamples + "woodeu/solid_beam_c24.json";
const std::string kNenColumn = kOutputExamples + "steelnl/ipe300_beam_column_s235.json";

class CodecheckForScripts : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "woodeu.dll"});
    }
};

TEST_F(CodecheckForScripts, SummaryIsOneLinePerMember)
{
    const std::string missing = (dir_ / "missing.json").string();
    const CliRun run = Codecheck("check --summary '" + kTension + "' '" + kBeam + "' '" + kNenColumn + "' '" +
                                 missing + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "members: file | code | governing point | governing check | ratio | verdict\n"
                       "  " + kTension + " | AIJ-ASD 05 | point 1 at 0 | Sig,t/f,t [5.5] | 0.9007 | passed\n"
                       "  " + kBeam + " | EC5 | point 2 at 0.5 | Sig_m,y,d/f m,y,d [5.1.6b] | 0.9141 | passed\n"
                       "  " + kNenColumn + " | steelnl | point 1 at 0.5 | Nc;s;d / Nc;u;d + ny / (ny - 1) χz "
                       "My;equ;s;d / (ωkip My;u;d) + nz / (nz - 1) (Nc;s;d e0;z + Mz;equ;s;d) / Mz;u;d [NEN 6771, "
                       "Flexural buckling with bending] | 1.1313 | failed\n"
                       "  " + missing + " | - | - | - | - | error\n");
    EXPECT_EQ(run.err, "codecheck: " + missing + ": no such file\n");

    const CliRun one = Codecheck("check --summary --format json '" + kBeam + "'");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    const json member = json::parse(one.out).at("members").at(0);
    EXPECT_EQ(member.at("file"), kBeam);
    EXPECT_EQ(member.at("point"), 2);
    EXPECT_EQ(member.at("check"), "Sig_m,y,d/f m,y,d");
    EXPECT_EQ(member.at("clause"), "5.1.6b");
    EXPECT_NEAR(member.at("ratio").get<double>(), 0.9140625, 1e-4);
    EXPECT_EQ(member.at("verdict"), "passed");
}

TEST_F(CodecheckForScripts, JsonMembersCarryTheirFileAndEachLineItsRatio)
{
    const CliRun run = Codecheck("check --format json '" + kTension + "' '" + kBeam + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json members = json::parse(run.out).at("members");
    EXPECT_EQ(members.at(0).at("file"), kTension);
    EXPECT_EQ(members.at(1).at("file"), kBeam);
    const json& midSpan = members.at(1).at("points").at(1);
    ASSERT_EQ(midSpan.at("verification").size(), midSpan.at("lines").size());
    const json& line = midSpan.at("verification").at(0);
    EXPECT_EQ(line.at("text"), midSpan.at("lines").at(0));
    EXPECT_NEAR(line.at("ratio").get<double>(), 0.9140625, 1e-5);
    EXPECT_EQ(line.at("comparison"), "< 1");
    EXPECT_EQ(line.at("clause"), "5.1.6b");
}

// A lone file checked gives its member's document; one that cannot be checked (not there, not
// JSON, of a code not installed, a value refused at the door) gives a document of its own naming
// it and its error, the row the table of several files gives it, with the error said on stderr
// and exit code 2.
TEST_F(CodecheckForScripts, ALoneFileThatCannotBeCheckedGivesAJsonDocumentNamingIt)
{
    const CliRun checked = Codecheck("check --format json '" + kBeam + "'");
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    const json member = json::parse(checked.out);
    EXPECT_EQ(member.at("file"), kBeam);
    EXPECT_EQ(member.at("verdict"), "passed");

    const std::string notJson = (dir_ / "not_json.json").string();
    std::ofstream(notJson) << "{\n";
    const std::string files[] = {
        (dir_ / "missing.json").string(),
        notJson,
        ChangedMember<json>(kBeam, [](json& beam) { beam["code"] = "EC9"; }, "other_code.json"),
        ChangedMember<json>(kBeam, [](json& beam) { beam["case"]["reals"]["admissibleRatio"] = 3.0; },
                            "refused.json"),
    };
    for (const std::string& file : files) {
        const CliRun lone = Codecheck("check --format json '" + file + "'");
        EXPECT_EQ(lone.exitCode, 2) << file;
        const json document = json::parse(lone.out, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << file << ": " << lone.out;
        EXPECT_EQ(document.at("file"), file);
        EXPECT_EQ(document.at("verdict"), "error");
        EXPECT_TRUE(lone.err.ends_with("codecheck: " + document.at("error").get<std::string>() + "\n")) << lone.err;

        const CliRun several = Codecheck("check --format json '" + kBeam + "' '" + file + "'");
        EXPECT_EQ(document, json::parse(several.out).at("table").at(1)) << file;
    }
}

}  // namespace script_output

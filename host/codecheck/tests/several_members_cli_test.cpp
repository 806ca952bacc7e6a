// codecheck as an engineer runs it over real members: several member files of three codes in one
// run with a table of their governing ratios, the keys of a code, the parameters a check used,
// the codes a key takes, and warnings and errors in words.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

const std::string kMemberExamples = test_paths::FromBin(EXAMPLES_DIR) + "../";
const std::string kBinFolder = test_paths::BinDir();

// Ratios worked by hand in the examples' READMEs: the AIJ tension member 0.900730, the C24 beam
// 0.9140625 at mid-span, the NEN beam-column 1.131310 in flexural buckling with bending.
const std::string kSteel = kMemberExamples + "steeljp/aij_tension_net_area_h400.json";
const std::string kTimber = kMemberExamples + "woodeu/solid_beam_c24.json";
const std::string kNen = kMemberExamples + "steelnl/ipe300_beam_column_s235.json";

class CodecheckEngineer : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        const CliRun reg = Codecheck("register '" + kBinFolder + "steeljp.dll' '" + kBinFolder + "woodeu.dll'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }

    // The member file changed one way, written into the test's folder.
    std::string Changed(const std::string& file, void (*change)(json&), const std::string& name = "member.json") const
    {
        return ChangedMember<json>(file, change, name);
    }

    static std::string Quoted(const std::string& path) { return "'" + path + "'"; }
};

TEST_F(CodecheckEngineer, SeveralFilesOfThreeCodesEndWithATableAndTheWorstExitCode)
{
    const std::string missing = (dir_ / "missing.json").string();
    CliRun run = Codecheck("check " + Quoted(kSteel) + " " + Quoted(kTimber) + " " + Quoted(kNen));
    EXPECT_EQ(run.exitCode, 1) << run.err;  // the NEN member fails
    EXPECT_TRUE(run.out.ends_with("members: file | code | governing ratio | verdict\n"
                                  "  " + kSteel + " | AIJ-ASD 05 | 0.9007 | passed\n"
                                  "  " + kTimber + " | EC5 | 0.9141 | passed\n"
                                  "  " + kNen + " | steelnl | 1.1313 | failed\n"))
        << run.out;
    // Each member printed as alone, its summary with it.
    EXPECT_NE(run.out.find("governing: point 2 at 0.5 (x = 2 m), ratio 0.9141, passed; check Sig_m,y,d/f m,y,d "
                           "[5.1.6b]\nverdict: passed\n"),
              std::string::npos)
        << run.out;

    CliRun worst = Codecheck("check " + Quoted(kTimber) + " " + Quoted(missing) + " " + Quoted(kNen));
    EXPECT_EQ(worst.exitCode, 2);
    EXPECT_EQ(worst.err, "codecheck: " + missing + ": no such file\n");
    EXPECT_NE(worst.out.find("  " + missing + " | - | - | error\n  " + kNen + " | steelnl"), std::string::npos)
        << worst.out;

    CliRun document = Codecheck("check --format json " + Quoted(kSteel) + " " + Quoted(kNen));
    EXPECT_EQ(document.exitCode, 1) << document.err;
    const json printed = json::parse(document.out);
    ASSERT_EQ(printed.at("members").size(), 2u);
    EXPECT_EQ(printed.at("members")[0].at("code"), "AIJ-ASD 05");
    EXPECT_EQ(printed.at("members")[1].at("verdict"), "failed");
    const json& table = printed.at("table");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].at("file"), kSteel);
    EXPECT_NEAR(table[0].at("ratio").get<double>(), 0.900730, 5e-6);
    EXPECT_EQ(table[0].at("verdict"), "passed");
    EXPECT_NEAR(table[1].at("ratio").get<double>(), 1.131310, 1.131310 * 2e-6);
    EXPECT_EQ(table[1].at("verdict"), "failed");
}

// A file name that is not UTF-8 is written in JSON with its byte E9 as \xE9, and stderr says so;
// no member's results are lost: the AIJ tension member 0.900730 and the C24 beam 0.9140625.
TEST_F(CodecheckEngineer, AFileNameNotUtf8IsWrittenEscapedAndEveryMemberKept)
{
    const std::string name = (dir_ / "beam\xE9.json").string();
    std::filesystem::copy_file(kSteel, name);
    const std::string escaped = (dir_ / "beam").string() + "\\xE9.json";
    for (const char* option : {"", "--summary "}) {
        const CliRun run =
            Codecheck("check --format json " + std::string(option) + Quoted(name) + " " + Quoted(kTimber));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "codecheck: not UTF-8, written in JSON with \\xHH for each byte outside UTF-8: " + escaped +
                               "\n");
        const json printed = json::parse(run.out);
        const json& table = *option ? printed.at("members") : printed.at("table");
        ASSERT_EQ(table.size(), 2u) << run.out;
        EXPECT_EQ(table[0].at("file"), escaped);
        EXPECT_NEAR(table[0].at("ratio").get<double>(), 0.900730, 5e-6);
        EXPECT_EQ(table[1].at("file"), kTimber);
        EXPECT_NEAR(table[1].at("ratio").get<double>(), 0.9140625, 5e-6);
        if (!*option) {
            EXPECT_EQ(printed.at("members")[0].at("file"), escaped);
        }
    }
}

// A file name that holds control characters (a line break, an escape that would colour the
// terminal, a carriage return) is shown with each written \xHH in the table, the summary and on
// stderr, never breaking a line or steering the terminal; the member is checked all the same.
TEST_F(CodecheckEngineer, AFileNameWithControlCharactersIsShownEscaped)
{
    const std::string name = (dir_ / "beam\n\x1B[31m.json").string();
    std::filesystem::copy_file(kSteel, name);
    const std::string missing = (dir_ / "gone\r.json").string();
    const std::string shown = (dir_ / "beam").string() + "\\x0A\\x1B[31m.json";
    const std::string shownMissing = (dir_ / "gone").string() + "\\x0D.json";
    const CliRun table = Codecheck("check " + Quoted(name) + " " + Quoted(missing));
    EXPECT_EQ(table.exitCode, 2) << table.err;
    EXPECT_TRUE(table.out.ends_with("members: file | code | governing ratio | verdict\n"
                                    "  " + shown + " | AIJ-ASD 05 | 0.9007 | passed\n"
                                    "  " + shownMissing + " | - | - | error\n"))
        << table.out;
    EXPECT_EQ(table.err, "codecheck: " + shownMissing + ": no such file\n");
    const CliRun summary = Codecheck("check --summary " + Quoted(name) + " " + Quoted(missing));
    EXPECT_NE(summary.out.find("\n  " + shown + " | AIJ-ASD 05 | point "), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("\n  " + shownMissing + " | - | - | - | - | error\n"), std::string::npos) << summary.out;
    for (const CliRun& run : {table, summary}) {
        EXPECT_EQ(run.out.find('\x1B'), std::string::npos) << run.out;
        EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
    }
}

// The keys the module names, which a member file's definition.parameters takes.
TEST_F(CodecheckEngineer, InfoKeysListsTheModulesParameterKeys)
{
    const CliRun keys = Codecheck("info 'AIJ-ASD 05' --keys");
    ASSERT_EQ(keys.exitCode, 0) << keys.err;
    for (const char* key : {"LaterBuck", "LoadY", "SuppCondY", "SuppCondZ", "LowFlange", "UppFlange", "Anetto"})
        EXPECT_NE(("\n" + keys.out).find("\n" + std::string(key) + "\n"), std::string::npos) << key << keys.out;
    const CliRun timber = Codecheck("info EC5 --keys");
    ASSERT_EQ(timber.exitCode, 0) << timber.err;
    for (const char* key : {"TimbClass", "gammaM0", "SystemCoeff", "DeflInstY", "IntBracesY"})
        EXPECT_NE(("\n" + timber.out).find("\n" + std::string(key) + "\n"), std::string::npos) << key;
    const CliRun nen = Codecheck("info steelnl --keys");
    EXPECT_EQ(nen.exitCode, 2);
    EXPECT_NE(nen.err.find("steelnl is not registered and has no parameter keys"), std::string::npos) << nen.err;
}

// The parameters line shows what the definition held for the check: the file's values, which
// move with the file, and the module's defaults beside them.
TEST_F(CodecheckEngineer, TheParametersTheCheckUsedAreEchoedOnce)
{
    const std::string file = kMemberExamples + "steeljp/beam_column_h300.json";  // LaterBuck 0, UppFlange 7, LowFlange 7
    const CliRun run = Codecheck("check " + Quoted(file));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t at = run.out.find("\nparameters: ");
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\nparameters: ", at + 1), std::string::npos);
    const std::string line = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
    for (const char* value : {"LaterBuck 0", "UppFlange 7", "LowFlange 7", "SuppCondY 0"})
        EXPECT_NE(line.find(value), std::string::npos) << value << ": " << line;
    // The module answers a key by its own map of codes (LaterBuck 0 to 2 all read back 0, lateral
    // buckling checked; 3 not checked), a number as it holds it.
    const CliRun changed = Codecheck("check " + Quoted(Changed(file, [](json& m) {
                                         m["definition"]["parameters"]["LaterBuck"] = 3;
                                         m["definition"]["parameters"]["Anetto"] = 0.85;
                                     })));
    EXPECT_NE(changed.out.find("parameters: Anetto 0.85, "), std::string::npos) << changed.out;
    EXPECT_NE(changed.out.find(", LaterBuck 3,"), std::string::npos) << changed.out;
}

// A value outside a key's codes names the codes the key takes (docs/member-format.md: LaterBuck 0
// to 3, SuppCondY 0 to 31); a key the module has not, with the file, names its keys.
TEST_F(CodecheckEngineer, ARefusedValueNamesTheCodesTheKeyTakes)
{
    const std::string file = kMemberExamples + "steeljp/beam_column_h300.json";
    const CliRun later = Codecheck(
        "check " + Quoted(Changed(file, [](json& m) { m["definition"]["parameters"]["LaterBuck"] = 7; })));
    EXPECT_EQ(later.exitCode, 2);
    EXPECT_EQ(later.err, "codecheck: " + (dir_ / "member.json").string() +
                             ": definition.parameters.LaterBuck: the module refused the value 7: outside the key's "
                             "codes (it takes 0 to 3)\n");
    const CliRun support = Codecheck(
        "check " + Quoted(Changed(file, [](json& m) { m["definition"]["parameters"]["SuppCondY"] = 32; })));
    EXPECT_NE(support.err.find("outside the key's codes (it takes 0 to 31)\n"), std::string::npos) << support.err;
}

// A strength written in N/mm² where the file takes N/m² (kPa for steelnl), let through with
// --trust-units, is named on stderr with the unit the file takes; the check runs as written.
TEST_F(CodecheckEngineer, AStrengthInTheWrongUnitIsWarnedOf)
{
    const std::string steel = Changed(kMemberExamples + "steeljp/beam_column_h300.json",
                                      [](json& m) { m["material"]["reals"]["fy"] = 235.0; });
    const CliRun run = Codecheck("check --trust-units " + Quoted(steel));
    EXPECT_NE(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("codecheck: warning: " + steel + ": material.reals.fy = 235 N/m² is more than 2 times below "
                            "the yield strength of any steel (1.5e+08 to 1.2e+09 N/m²): the file takes N/m² (Pa)",
                            0),
              0u)
        << run.err;
    EXPECT_NE(run.out.find("\nverdict: "), std::string::npos);

    const std::string nen = Changed(kNen, [](json& m) { m["material"]["fy"] = 235.0; }, "nen.json");
    const CliRun nenRun = Codecheck("check --trust-units " + Quoted(nen));
    EXPECT_NE(nenRun.err.find("material.fy = 235 kPa is more than 2 times below the yield strength of any steel"),
              std::string::npos)
        << nenRun.err;

    const CliRun plain = Codecheck("check " + Quoted(kSteel));
    EXPECT_EQ(plain.err, "");
}

// A file that is not there, an empty one, one that is not JSON, one nested 100,000 deep (which
// overflowed the stack) and one of 100 MiB (whose document took gigabytes), each said in words.
TEST_F(CodecheckEngineer, FileFaultsInWords)
{
    std::ofstream(dir_ / "empty.json").flush();
    std::ofstream(dir_ / "broken.json") << "{\n  \"code\": \"EC5\",\n  \"definition\" {}\n}\n";
    // '{"code": "EC5", "definition": {"parameters": ' is 45 characters: level 3 opens at column
    // 46, level 65 at 46 + 62 = 108.
    std::ofstream(dir_ / "deep.json") << R"({"code": "EC5", "definition": {"parameters": )" << std::string(100000, '[')
                                      << std::string(100000, ']') << "}}";
    { std::ofstream{dir_ / "large.json"}; }
    std::filesystem::resize_file(dir_ / "large.json", 100 << 20);
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {(dir_ / "none.json").string(), ": no such file\n"},
        {(dir_ / "empty.json").string(), ": the file is empty\n"},
        {(dir_ / "broken.json").string(), ": not valid JSON at line 3, column 16: '{' is not what JSON allows there\n"},
        {(dir_ / "deep.json").string(), ": nested too deep at line 1, column 108: an object or array more than 64 "
                                        "levels within others (a member file needs fewer than ten)\n"},
        {(dir_ / "large.json").string(),
         ": 104857600 bytes, larger than a member file may be (16 MiB, 16777216 bytes)\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Codecheck("check " + Quoted(c.file));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "codecheck: " + c.file + c.message);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace

// codecheck check --report-file: one member of each module written as its filled report and read
// back by unrtf, the distribution's RTF reader. Each point's section holds exactly the texts of
// the blocks its conditions keep, in the template's order, beside the answers the same run
// prints with --format json --report; no key or placeholder is left in it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/testing/unrtf_text.h"
#include "host/memberrun/report_template.h"
#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck::ReportField;
using codecheck::ReportFieldKind;
using codecheck_test::CliRun;
using nlohmann::json;
using ReportTexts = std::vector<std::string>;

const std::string kReportMembers = test_paths::FromBin(EXAMPLES_DIR) + "../";

struct ReportMember {
    const char* module;    // the module file to register; empty: checked through its factory export
    const char* member;    // below examples/
    const char* report;    // the module's report template, in codecheck's folder
};

// Members whose reports have conditions both ways: steeljp's web check off at the first point
// and on at the others, steelru's beam without buckling, steelno's column of class 1 to 3, the
// timber beams outside fire design.
const ReportMember kMembers[] = {
    {"steeljp.dll", "steeljp/beam_column_h300.json", "steeljp.rtf"},
    {"steelru.dll", "steelru/simple_beam_i296.json", "steelru.rtf"},
    {"steelno.dll", "steelno/ipe300_beam_column_ltb.json", "stno.rtf"},
    {"woodeu.dll", "woodeu/solid_beam_deflections_c24.json", "woodeu.rtf"},
    {"woodfi.dll", "woodfi/solid_beam_deflections_c24.json", "woodeu.rtf"},
    {"", "steelnl/ipe300_beam_column_s235.json", "steelnl.rtf"},
};

// unrtf reads a run of blanks as one.
std::string OneBlankEach(const std::string& text)
{
    static const std::regex blanks(" {2,}");
    return std::regex_replace(text, blanks, " ");
}

ReportTexts OneBlankEach(ReportTexts texts)
{
    for (std::string& text : texts) text = OneBlankEach(text);
    return texts;
}

// The texts a point's filled template shows, as the host fills it: kept blocks walked in order.
class KeptReportTexts {
public:
    KeptReportTexts(const std::vector<ReportField>& fields, const json& answers) : fields_(fields), answers_(answers) {}

    ReportTexts Walk(std::size_t begin, std::size_t end)
    {
        ReportTexts texts;
        for (std::size_t i = begin; i < end; ++i) {
            const ReportField& field = fields_[i];
            const int result = answers_[i].at("result").get<int>();
            if (field.kind == ReportFieldKind::Value || field.kind == ReportFieldKind::Text) {
                const std::string text = answers_[i].at("text").get<std::string>();
                if (!text.empty()) texts.push_back(text);
                continue;
            }
            const int repeats = field.kind == ReportFieldKind::Condition ? (result == 1 ? 1 : 0) : result;
            for (int row = 0; row < repeats; ++row)
                for (std::string& text : Walk(i + 1, field.blockEnd)) texts.push_back(std::move(text));
            i = field.blockEnd - 1;
        }
        return texts;
    }

    // The texts of the blocks of conditions that do not hold, which the section must not show
    // unless a kept field gives the same text.
    ReportTexts Dropped(const ReportTexts& kept) const
    {
        ReportTexts dropped;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (fields_[i].kind != ReportFieldKind::Condition || answers_[i].at("result") == 1) continue;
            for (std::size_t j = i + 1; j < fields_[i].blockEnd; ++j) {
                const std::string text = answers_[j].value("text", "");
                if (!text.empty() && std::find(kept.begin(), kept.end(), text) == kept.end()) dropped.push_back(text);
            }
        }
        return dropped;
    }

private:
    const std::vector<ReportField>& fields_;
    const json& answers_;
};

// The texts of one point's report key.
std::string ReportText(const json& point, const std::string& key)
{
    for (const json& answer : point.at("report"))
        if (answer.at("key") == key) return answer.value("text", "");
    return "(no key " + key + ")";
}

// What the reference host answers for steelnl's keys: the verdict of the point, the name of the
// member file's material (S235) before the module's design strength, and no comment on the
// force activity, so that its block goes.
void ExpectTheHostsAnswersOfSteelnl(const json& points)
{
    const std::map<std::string, std::string> verdicts = {
        {"passed", "YES"}, {"failed", "NO"}, {"not checked", "not checkable"}};
    for (const json& point : points) {
        EXPECT_EQ(ReportText(point, "MemPassOrFail"), verdicts.at(point.at("outcome").get<std::string>()));
        EXPECT_TRUE(ReportText(point, "MaterialName").starts_with("S235 ")) << ReportText(point, "MaterialName");
        EXPECT_EQ(ReportText(point, "MsgForcAct"), "");
    }
}

class ReportFile : public codecheck_test::CodecheckCli, public ::testing::WithParamInterface<ReportMember> {};

TEST_P(ReportFile, EachPointShowsTheBlocksItsConditionsKeepAndNoKey)
{
    if (!codecheck_test::HasUnrtf()) GTEST_SKIP() << "unrtf is not installed (apt-get install unrtf)";
    const ReportMember& module = GetParam();
    if (*module.module) RegisterFromBin({module.module});
    const std::string rtf = (dir_ / "member report.rtf").string();
    const CliRun run = Codecheck("check --format json --report --report-file '" + rtf + "' '" + kReportMembers +
                                 module.member + "'");
    ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.err;
    const json document = json::parse(run.out);
    const codecheck::ReportTemplate report = codecheck::LoadReportTemplate(test_paths::BinDir() + module.report);

    const auto lines = codecheck_test::UnrtfLines(rtf, dir_);
    ASSERT_TRUE(lines) << "unrtf could not read " << rtf;
    ASSERT_FALSE(lines->empty());
    EXPECT_EQ(lines->front(), document.at("code").get<std::string>() + ": " + document.at("member").get<std::string>());
    EXPECT_EQ(lines->back(), "Verdict: " + document.at("verdict").get<std::string>());

    const json& points = document.at("points");
    std::size_t droppedTexts = 0;
    std::size_t at = 0;  // the line of the point's heading
    for (std::size_t p = 0; p < points.size(); ++p) {
        const std::string heading = "Point " + std::to_string(p + 1) + " at ";
        while (at < lines->size() && !(*lines)[at].starts_with(heading)) ++at;
        ASSERT_LT(at, lines->size()) << heading;
        const json& answers = points[p].at("report");
        ASSERT_EQ(answers.size(), report.fields.size());
        KeptReportTexts walk(report.fields, answers);
        const ReportTexts kept = walk.Walk(0, report.fields.size());
        ASSERT_LE(at + 1 + kept.size(), lines->size());
        const ReportTexts section(lines->begin() + static_cast<std::ptrdiff_t>(at + 1),
                            lines->begin() + static_cast<std::ptrdiff_t>(at + 1 + kept.size()));
        EXPECT_EQ(OneBlankEach(section), OneBlankEach(kept)) << heading;
        // and nothing more: the next point, the messages or the summary follow
        ASSERT_LT(at + 1 + kept.size(), lines->size());
        const std::string& next = (*lines)[at + 1 + kept.size()];
        EXPECT_TRUE(next.starts_with("Point ") || next == "Messages" || next == "Summary") << next;
        for (const std::string& text : walk.Dropped(kept)) {
            EXPECT_EQ(std::find(section.begin(), section.end(), OneBlankEach(text)), section.end()) << heading << text;
            ++droppedTexts;
        }
    }
    // steelnl answers nothing in the blocks of its conditions that fail.
    if (std::string(module.report) != "steelnl.rtf") {
        EXPECT_GT(droppedTexts, 0u);
    }
    else ExpectTheHostsAnswersOfSteelnl(points);

    static const std::regex placeholder("%[-+ #0-9.]*(l?[sdifgc])");
    static const std::regex templateLine("^(value|text|condition|table) [A-Za-z_0-9]+(=.*)?$");
    for (const std::string& line : *lines) {
        EXPECT_FALSE(std::regex_search(line, placeholder)) << line;
        EXPECT_FALSE(std::regex_match(line, templateLine)) << line;
        // no presentation base's stand-in, of the module's framework or the host's
        EXPECT_EQ(line.find("[code "), std::string::npos) << line;
        EXPECT_EQ(line.find("[base "), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, ReportFile, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<ReportMember>& info) {
                             std::string name = info.param.member;
                             return name.substr(0, name.find('/'));
                         });

class ReportFileErrors : public codecheck_test::CodecheckCli {};

// The file is written as named or not at all: a folder that is not there, several members, and
// no file name are errors (exit code 2) that say so.
TEST_F(ReportFileErrors, WhatCannotBeWrittenIsAnErrorNamingIt)
{
    RegisterFromBin({"steeljp.dll"});
    const std::string member = "'" + kReportMembers + "steeljp/beam_column_h300.json'";
    const std::string missing = (dir_ / "no folder" / "out.rtf").string();
    CliRun run = Codecheck("check --report-file '" + missing + "' " + member);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: cannot write the report file '" + missing + "': No such file or directory\n");

    run = Codecheck("check --report-file '" + dir_.string() + "' " + member);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot write the report file '" + dir_.string() + "'"), std::string::npos) << run.err;

    const std::string out = (dir_ / "out.rtf").string();
    run = Codecheck("check --report-file '" + out + "' " + member + " " + member);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--report-file writes the report of one member: give one member file, not 2"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));

    run = Codecheck("check --report-file '' " + member);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--report-file needs a file name"), std::string::npos) << run.err;

    // The printout leaves the report fields out unless --report asks for them.
    run = Codecheck("check --report-file '" + out + "' " + member);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("  report:\n"), std::string::npos);
    EXPECT_TRUE(codecheck_test::ReadFile(out).starts_with("{\\rtf1\\ansi"));
}

// The shell command line run where no file it writes may grow beyond limit bytes, as on a disk
// that fills: a write beyond fails (EFBIG), SIGXFSZ ignored. Its exit code.
int WithFileSizeLimit(const std::string& commandLine, rlim_t limit)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit bytes{limit, limit};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &bytes) != 0) ::_exit(126);
        ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A report that cannot be written whole (the disk fills halfway through it) leaves the earlier
// report of that name byte for byte and no temporary beside it, exit code 2 and one line; the same
// run on a disk with room replaces it.
TEST_F(ReportFileErrors, AReportCutShortLeavesTheEarlierOneWhole)
{
    RegisterFromBin({"steeljp.dll"});
    const std::string member = "'" + kReportMembers + "steeljp/beam_column_h300.json'";
    const std::filesystem::path whole = dir_ / "whole.rtf";
    ASSERT_EQ(Codecheck("check --report-file '" + whole.string() + "' " + member).exitCode, 0);
    const std::string report = codecheck_test::ReadFile(whole);
    ASSERT_GT(report.size(), 4096u);

    const std::filesystem::path out = dir_ / "h300.rtf";
    const std::string earlier = "{\\rtf1\\ansi the earlier report of this member}\n";
    std::ofstream(out, std::ios::binary) << earlier;
    const std::string command = "'" + Exe() + "' --registry '" + registry_.string() + "' check --report-file '" +
                                out.string() + "' " + member + " >/dev/null 2>'" + Err().string() + "'";
    EXPECT_EQ(WithFileSizeLimit(command, report.size() / 2), 2);
    EXPECT_EQ(codecheck_test::ReadFile(Err()), "codecheck: cannot write the report file '" + out.string() +
                                                   "': File too large\n");
    EXPECT_EQ(codecheck_test::ReadFile(out), earlier);
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();

    EXPECT_EQ(WithFileSizeLimit(command, RLIM_INFINITY), 0) << codecheck_test::ReadFile(Err());
    EXPECT_EQ(codecheck_test::ReadFile(out), report);
}

}  // namespace

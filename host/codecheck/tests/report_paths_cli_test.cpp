// codecheck check --report-file: the report goes where the name leads and nothing else is lost:
// a log behind stdout or stderr keeps every line, a link stays a link, a file the user may not
// write stays as it was, a folder the user may not write still gets its file's report, and every
// name of a file sees it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"
#include "platform/testing/unprivileged_run.h"

namespace {

namespace fs = std::filesystem;
using codecheck_test::CliRun;
using codecheck_test::ReadFile;

constexpr uid_t kNobody = unprivileged_run::kNobody;
const std::string kEarlier = "the earlier text of this file\n";

// Whether text is expected; where not, the place they part: a whole report is too long to read.
::testing::AssertionResult Same(const std::string& text, const std::string& expected)
{
    if (text == expected) return ::testing::AssertionSuccess();
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(text.begin(), text.end(), expected.begin(), expected.end()).first - text.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    return ::testing::AssertionFailure() << "byte " << at << " of " << text.size() << " (" << expected.size()
                                         << " expected): \"" << text.substr(from, 100) << "\" where \""
                                         << expected.substr(from, 100) << "\" was expected";
}

class ReportPaths : public codecheck_test::CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll"});
        fs::permissions(dir_, fs::perms(0755));
    }

    static std::string Member()
    {
        return "'" + test_paths::FromBin(EXAMPLES_DIR) + "../steeljp/beam_column_h300.json'";
    }

    // codecheck's command line for the member, its report to report, then redirect.
    std::string CheckLine(const std::string& options, const std::string& report, const std::string& redirect) const
    {
        return "'" + Exe() + "' --registry '" + registry_.string() + "' check " + options + " --report-file '" +
               report + "' " + Member() + " " + redirect;
    }

    // The member's report as a run writes it to a new file of its own.
    std::string Report()
    {
        const fs::path fresh = dir_ / "fresh.rtf";
        const CliRun run = Codecheck("check --report-file '" + fresh.string() + "' " + Member());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::string report = ReadFile(fresh);
        fs::remove(fresh);
        EXPECT_TRUE(report.starts_with("{\\rtf1")) << report;
        return report;
    }

    static void Earlier(const fs::path& file) { std::ofstream(file) << kEarlier; }
};

// A report named as codecheck's own stdout or stderr, however it is named, is written through it
// after the printout: a log appended to keeps its earlier lines, the printout, then the report.
TEST_F(ReportPaths, AReportOnStdoutOrStderrFollowsThePrintoutAndLosesNoLine)
{
    const std::string report = Report();
    const fs::path log = dir_ / "ci.log";
    const struct {
        const char* report;    // "" the log's own name
        const char* options;
        const char* redirect;  // {log} the log
        bool printout;         // the printout goes to the log too
    } cases[] = {
        {"/dev/stdout", "", ">>{log}", true},
        {"/dev/fd/1", "", ">>{log}", true},
        {"/proc/self/fd/1", "--format json", ">>{log}", true},
        {"", "", ">>{log}", true},
        {"/dev/stdout", "", "| cat >>{log}", true},
        {"/dev/stderr", "", "2>>{log} >/dev/null", false},
        {"/dev/fd/2", "--format json", "2>>{log} >/dev/null", false},
        {"/dev/stdout", "--summary", ">>{log}", true},
    };
    for (const auto& c : cases) {
        std::string redirect = c.redirect;
        redirect.replace(redirect.find("{log}"), 5, "'" + log.string() + "'");
        const std::string named = *c.report ? c.report : log.string();
        std::ofstream(log) << kEarlier;
        const int status = std::system(CheckLine(c.options, named, redirect).c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << named << ' ' << c.redirect;
        // The printout as a run without the report gives it, nothing on stderr.
        const CliRun alone = Codecheck("check " + std::string(c.options) + " " + Member());
        ASSERT_EQ(alone.exitCode, 0);
        ASSERT_EQ(alone.err, "");
        const std::string printout = c.printout ? alone.out : "";
        EXPECT_TRUE(Same(ReadFile(log), kEarlier + printout + report)) << named << ' ' << c.redirect;
    }
}

// A report named through symbolic links is written where they lead, made where nothing is yet,
// a relative link read from its own folder; every link stays as it was. A cycle of links is an
// error naming the file.
TEST_F(ReportPaths, ALinkIsKeptAndTheFileItLeadsToWritten)
{
    const std::string report = Report();
    fs::create_directories(dir_ / "reports");
    fs::create_directories(dir_ / "links");
    Earlier(dir_ / "reports" / "kept.rtf");
    const struct {
        const char* name;    // below the test's folder
        const char* leads;   // the link's text
        const char* target;  // the file written, below the test's folder
    } links[] = {
        {"links/relative.rtf", "../reports/new.rtf", "reports/new.rtf"},
        {"links/absolute.rtf", "{dir}/reports/absolute.rtf", "reports/absolute.rtf"},
        {"links/chain.rtf", "../middle.rtf", "reports/chained.rtf"},
        {"middle.rtf", "reports/chained.rtf", "reports/chained.rtf"},
        {"links/existing.rtf", "../reports/kept.rtf", "reports/kept.rtf"},
    };
    for (const auto& link : links) {
        std::string leads = link.leads;
        if (leads.starts_with("{dir}")) leads.replace(0, 5, dir_.string());
        fs::create_symlink(leads, dir_ / link.name);
    }
    for (const auto& link : links) {
        const CliRun run = Codecheck("check --report-file '" + (dir_ / link.name).string() + "' " + Member());
        EXPECT_EQ(run.exitCode, 0) << link.name << run.err;
        EXPECT_TRUE(fs::is_symlink(dir_ / link.name)) << link.name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / link.target))) << link.target;
        EXPECT_TRUE(Same(ReadFile(dir_ / link.target), report)) << link.name;
    }

    fs::create_symlink("loop-b.rtf", dir_ / "loop-a.rtf");
    fs::create_symlink("loop-a.rtf", dir_ / "loop-b.rtf");
    const std::string loop = (dir_ / "loop-a.rtf").string();
    const CliRun run = Codecheck("check --report-file '" + loop + "' " + Member());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: cannot write the report file '" + loop + "': Too many levels of symbolic links\n");
    EXPECT_TRUE(fs::is_symlink(loop));
}

// A file of several names (hard links) is written in place, so that every name shows the report.
TEST_F(ReportPaths, EveryNameOfAFileShowsTheReport)
{
    const std::string report = Report();
    const fs::path single = dir_ / "single.rtf";
    const fs::path named = dir_ / "named.rtf";
    const fs::path other = dir_ / "other name.rtf";
    Earlier(single);
    Earlier(named);
    fs::create_hard_link(named, other);
    for (const fs::path& file : {single, named}) {
        const CliRun run = Codecheck("check --report-file '" + file.string() + "' " + Member());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(Same(ReadFile(file), report)) << file;
    }
    EXPECT_TRUE(Same(ReadFile(other), report));
    EXPECT_TRUE(fs::equivalent(named, other));
}

// As a user other than root: a file the user may write gets its report wherever it lies, in
// place where its folder takes no new file (a folder of root's, a sticky folder where the file is
// root's) and keeping its owner; a file the user may not write (their own, read-only) is refused
// and kept. A new file in a folder the user may not write is refused naming the folder. Root may
// write a read-only file, as the shell's `>` does.
TEST_F(ReportPaths, WhatAUserMayWriteGetsTheReportAndNothingElse)
{
    if (::geteuid() != 0) GTEST_SKIP() << "files of two owners need root's rights to make";
    const std::string report = Report();
    for (const char* folder : {"open", "roots", "sticky"}) fs::create_directories(dir_ / folder);
    ASSERT_EQ(::chmod((dir_ / "open").c_str(), 0777), 0);
    ASSERT_EQ(::chmod((dir_ / "sticky").c_str(), 01777), 0);
    const struct {
        const char* file;  // below the test's folder
        uid_t owner;
        mode_t mode;       // 0: no file yet
        bool asRoot;
        int exitCode;
        const char* refusal;  // after "cannot write the report file '<file>': "; "" none
    } cases[] = {
        {"open/mine.rtf", kNobody, 0644, false, 0, ""},
        {"open/new.rtf", kNobody, 0, false, 0, ""},
        {"roots/mine.rtf", kNobody, 0644, false, 0, ""},
        {"sticky/mine.rtf", kNobody, 0644, false, 0, ""},
        {"sticky/roots.rtf", 0, 0666, false, 0, ""},
        {"open/read-only.rtf", kNobody, 0444, false, 2, "Permission denied"},
        {"sticky/read-only.rtf", kNobody, 0444, false, 2, "Permission denied"},
        {"roots/new.rtf", 0, 0, false, 2, "its folder '{dir}/roots' takes no new file: Permission denied"},
        {"roots/read-only.rtf", kNobody, 0444, true, 0, ""},
    };
    for (const auto& c : cases) {
        const fs::path file = dir_ / c.file;
        if (c.mode != 0) {
            Earlier(file);
            ASSERT_EQ(::chown(file.c_str(), c.owner, c.owner), 0);
            ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        }
        unprivileged_run::ChildRun run;
        if (c.asRoot) {
            const CliRun root = Run(CheckLine("", file.string(), ">/dev/null 2>'" + Err().string() + "'"));
            run = {true, root.exitCode, root.err};
        } else {
            run = unprivileged_run::ShellUnprivileged(CheckLine("", file.string(), ">/dev/null"));
        }
        ASSERT_TRUE(run.ran) << "root's rights cannot be given up here";
        EXPECT_EQ(run.exitCode, c.exitCode) << c.file << ": " << run.out;
        std::string refusal = c.refusal;
        if (const std::size_t at = refusal.find("{dir}"); at != std::string::npos) refusal.replace(at, 5, dir_.string());
        EXPECT_EQ(run.out, *c.refusal ? "codecheck: cannot write the report file '" + file.string() + "': " + refusal +
                                            "\n"
                                      : "")
            << c.file;
        const std::string kept = c.mode != 0 ? kEarlier : "(none)";
        EXPECT_TRUE(Same(fs::exists(file) ? ReadFile(file) : "(none)", c.exitCode == 0 ? report : kept)) << c.file;
        struct stat status {};
        if (c.mode != 0 && ::stat(file.c_str(), &status) == 0) {
            EXPECT_EQ(status.st_uid, c.owner) << c.file;
            EXPECT_EQ(status.st_mode & 07777, c.mode) << c.file;
        }
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
    }
}

}  // namespace

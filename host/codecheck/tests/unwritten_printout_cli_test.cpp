// A printout that could not be written is no success. Every command run with its stdout on
// /dev/full (a full disk's ENOSPC), or on a pipe whose reader has left while SIGPIPE is ignored
// (EPIPE), ends with exit code 2 and one line on stderr saying what could not be written; the
// same commands with their stdout on a file end as they always did.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace unwritten_printout_test {

using codecheck_test::CliRun;
using json = nlohmann::json;

const std::string kStud = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json";
constexpr const char* kFullDevice = "/dev/full";

// The number of times part occurs in text.
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class UnwrittenPrintoutCli : public codecheck_test::RegisteredModuleCli {
protected:
    void SetUp() override
    {
        RegisteredModuleCli::SetUp();
        // The stud made to fail by a moment ten times its own (150 N·m).
        failing_ = ChangedMember<json>(kStud, [](json& member) { member["points"][0]["forces"]["My"] = 1500.0; },
                                       "failing.json");
    }

    // codecheck with args, its stdout on the file at out.
    CliRun WritingTo(const std::string& args, const std::string& out)
    {
        return Run("'" + Exe() + "' --registry '" + registry_.string() + "' " + args + " >'" + out + "' 2>'" +
                   Err().string() + "'");
    }

    // codecheck with args, its stdout on a pipe whose reader is gone, SIGPIPE ignored as a caller may
    // leave it to the programs it starts.
    CliRun WritingToALeftPipe(const std::string& args)
    {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        EXPECT_LT(ends[1], 10);  // a shell's redirection takes one digit
        const CliRun run = Run("trap '' PIPE; '" + Exe() + "' --registry '" + registry_.string() + "' " + args +
                               " >&" + std::to_string(ends[1]) + " 2>'" + Err().string() + "'");
        ::close(ends[1]);
        return run;
    }

    std::string failing_;
};

// Each command and form, with the exit code it ends with when its printout goes out: the same run
// onto /dev/full ends with 2 and says so, once, as the last line on stderr.
TEST_F(UnwrittenPrintoutCli, APrintoutOnAFullDeviceEndsWithExitCode2AndSaysSo)
{
    struct stat device {};
    if (::stat(kFullDevice, &device) != 0 || !S_ISCHR(device.st_mode)) GTEST_SKIP() << "no /dev/full here";
    const std::string stud = "'" + kStud + "'";
    const std::string failing = "'" + failing_ + "'";
    const struct {
        std::string args;
        int written;  // the exit code with the printout written
    } cases[] = {
        {"check " + stud, 0},
        {"check " + failing, 1},
        {"check --format json " + stud, 0},
        {"check --items --report " + stud, 0},
        {"check --summary " + stud, 0},
        {"check --summary --format json " + failing, 1},
        {"check " + stud + " " + failing, 1},
        {"check --format json " + stud + " " + stud, 0},
        {"list", 0},
        {"info PN-B-03150", 0},
        {"info --keys PN-B-03150", 0},
        {"--help", 0},
        {"help check", 0},
    };
    const std::string said =
        "codecheck: the printout could not be written to stdout (/dev/full): No space left on device\n";
    for (const auto& c : cases) {
        const CliRun written = WritingTo(c.args, Out().string());
        EXPECT_EQ(written.exitCode, c.written) << c.args << ": " << written.err;
        EXPECT_FALSE(written.out.empty()) << c.args;
        EXPECT_EQ(written.err.find("could not be written"), std::string::npos) << c.args << ": " << written.err;

        const CliRun full = WritingTo(c.args, kFullDevice);
        EXPECT_EQ(full.exitCode, 2) << c.args << ": " << full.err;
        EXPECT_TRUE(full.err.ends_with(said)) << c.args << ": " << full.err;
        EXPECT_EQ(Count(full.err, "could not be written"), 1u) << c.args << ": " << full.err;
    }
}

// A reader that left its pipe: with SIGPIPE ignored, each write fails with EPIPE, and the run says
// so instead of ending as if its printout was read.
TEST_F(UnwrittenPrintoutCli, APipeWhoseReaderLeftEndsWithExitCode2AndSaysSo)
{
    const std::string said = "codecheck: the printout could not be written to stdout (a pipe): Broken pipe\n";
    for (const std::string& args : {"check '" + kStud + "'", "check --format json '" + kStud + "'", std::string("list")}) {
        const CliRun run = WritingToALeftPipe(args);
        EXPECT_EQ(run.exitCode, 2) << args << ": " << run.err;
        EXPECT_TRUE(run.err.ends_with(said)) << args << ": " << run.err;
    }
}

// A warning lost on stderr (a full disk) is no success either: the stud, warned of for its load
// cases, ends with exit code 2 with its stderr on /dev/full, and 0 with its stderr on a file that
// holds the warning; a member that draws no warning ends 0 with its stderr on /dev/full.
TEST_F(UnwrittenPrintoutCli, AWarningLostOnStderrEndsWithExitCode2)
{
    struct stat device {};
    if (::stat(kFullDevice, &device) != 0 || !S_ISCHR(device.st_mode)) GTEST_SKIP() << "no /dev/full here";
    const std::string floorBeam = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_floor_beam_deflections.json";
    const auto withStderrOn = [&](const std::string& member, const std::string& err) {
        return Run("'" + Exe() + "' --registry '" + registry_.string() + "' check '" + member + "' >'" +
                   Out().string() + "' 2>'" + err + "'");
    };
    EXPECT_EQ(withStderrOn(kStud, kFullDevice).exitCode, 2);
    EXPECT_TRUE(codecheck_test::ReadFile(Out()).ends_with("verdict: passed\n"));
    const CliRun written = withStderrOn(kStud, Err().string());
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_NE(written.err.find("codecheck: warning: "), std::string::npos) << written.err;
    const CliRun unwarned = withStderrOn(floorBeam, Err().string());
    EXPECT_EQ(unwarned.err, "");
    EXPECT_EQ(withStderrOn(floorBeam, kFullDevice).exitCode, unwarned.exitCode);
}

// The report file on /dev/full was refused before: it stays an error of its own, the printout
// written.
TEST_F(UnwrittenPrintoutCli, AReportFileOnAFullDeviceStaysAnError)
{
    const CliRun run = WritingTo("check --report-file /dev/full '" + kStud + "'", Out().string());
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("cannot write the report file '/dev/full'"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("the printout could not be written"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.ends_with("verdict: passed\n")) << run.out;
}

}  // namespace unwritten_printout_test

// steelnl.dll, loaded without registration, comes through the door as a registered module does:
// found beside codecheck or where the host's libraries are installed, never in the folder codecheck
// runs in, and loaded first in a test process, once a run. A load that exits, crashes or loops
// refuses each steelnl member naming the file, and the other members are checked; a module that
// ends the process while it checks is no success. codecheck runs here from a folder of its own,
// beside the test's steelnl.dll, with woodpol registered from the bin folder.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "host/codecheck/tests/alone_codecheck.h"
#include "host/codecheck/tests/misbehaving_load.h"

namespace calc_module_door_test {

using codecheck_test::CliRun;
using json = nlohmann::json;
namespace fs = std::filesystem;

const std::string kStud = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json";
const std::string kNen = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";

using CalcModuleDoorCli = codecheck_test::AloneCodecheckCli;

TEST_F(CalcModuleDoorCli, ASteelnlLibraryWhoseLoadDoesNotReturnIsRefusedAndTheOtherMembersAreChecked)
{
    const std::string ending = ": the file is damaged, or its code ends the process that loads it";
    // A load that ends is given a minute: a sanitizer's report of a fault takes its time.
    const struct {
        const char* word;
        const char* wait;
        const char* format;
        std::string how;
    } cases[] = {
        {"exit0", "60", "json", "loading it ended its test process with exit code 0" + ending},
        {"segv", "60", "text", "loading it " + misbehaving_load::SegvEnd() + ending},
        {"loop", "1", "json", "loading it did not end within 1 s (--load-timeout SECONDS waits longer)"},
    };
    for (const auto& c : cases) {
        const std::string steelnl = misbehaving_load::Copy(alone_, "steelnl.dll", c.word);
        // Two steelnl members, one load tried: the refusal stands for each.
        const CliRun run = AloneIn(dir_, "check --format " + std::string(c.format) + " --load-timeout " + c.wait +
                                             " '" + kNen + "' '" + kStud + "' '" + kNen + "'");
        EXPECT_EQ(run.exitCode, 2) << c.word;
        const std::string refusal = "codecheck: cannot load '" + steelnl + "': " + c.how + "\n";
        const std::size_t second = run.err.find(refusal, refusal.size());
        EXPECT_TRUE(run.err.starts_with(refusal) && second != std::string::npos) << c.word << ": " << run.err;
        if (std::string(c.format) == "json") {
            const json printed = json::parse(run.out);
            ASSERT_EQ(printed.at("members").size(), 1u) << c.word;
            EXPECT_EQ(printed.at("members")[0].at("file"), kStud) << c.word;
            const json& table = printed.at("table");
            ASSERT_EQ(table.size(), 3u) << c.word;
            EXPECT_EQ(table[0].at("verdict"), "error") << c.word;
            EXPECT_NEAR(table[1].at("ratio").get<double>(), 0.6071, 5e-5) << c.word;  // examples/woodpol's stud
            EXPECT_EQ(table[2].at("verdict"), "error") << c.word;
        } else {
            EXPECT_NE(run.out.find("  " + kNen + " | - | - | error\n  " + kStud + " | PN-B-03150 | 0.6071 | passed\n"),
                      std::string::npos)
                << c.word << ": " << run.out;
        }
        const std::optional<pid_t> loader = misbehaving_load::LoaderPid(steelnl);
        ASSERT_TRUE(loader) << c.word;
        EXPECT_TRUE(misbehaving_load::StopsRunning(*loader)) << c.word;
    }
}

// exit(0) from the module's factory export, while codecheck checks the member: exit code 2 and a
// line naming the module; the member checked before it is printed.
TEST_F(CalcModuleDoorCli, AModuleThatExitsWhileCheckingEndsWithExitCodeTwo)
{
    misbehaving_load::Copy(alone_, "steelnl.dll", "check-exit0");
    const CliRun run = AloneIn(dir_, "check '" + kStud + "' '" + kNen + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.substr(run.err.find("codecheck: the module")),
              "codecheck: the module steelnl.dll ended the process (exit code 0) while codecheck was checking " + kNen +
                  ": the run did not finish\n");
    EXPECT_NE(run.out.find("verdict: passed\n"), std::string::npos) << run.out;
}

// With no steelnl.dll beside codecheck, the one where the host's libraries are installed checks the
// member; the one in the folder codecheck runs in is never loaded.
TEST_F(CalcModuleDoorCli, ALibraryInTheFolderCodecheckRunsInIsNeverLoaded)
{
    const fs::path received = dir_ / "received";
    fs::create_directories(received);
    const std::string stranger = misbehaving_load::Copy(received, "steelnl.dll", "exit97");
    const CliRun run = AloneIn(received, "check '" + kNen + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // examples/steelnl/README.md: flexural buckling with bending, 1.1313.
    EXPECT_NE(run.out.find("ratio 1.1313, failed"), std::string::npos) << run.out;
    EXPECT_FALSE(misbehaving_load::LoaderPid(stranger));
}

}  // namespace calc_module_door_test

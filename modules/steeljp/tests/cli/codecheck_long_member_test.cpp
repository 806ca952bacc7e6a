// codecheck check on long generated members: the time per point stays flat and the memory grows
// by no more than the points themselves take. The runs are short; scripts/codecheck-scaling
// measures 10,000 and 100,000 points on a release build.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/codecheck/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

extern char** environ;

namespace {

using codecheck_test::CodecheckCli;
namespace fs = std::filesystem;

// What a point costs the run at most: in the model, position, six forces and two axes of five
// reals and a map (8 + 6·8 + 2·(5·8 + 48) = 232 bytes), and its text while the file is parsed
// (about 70 bytes compact), twice over for page and allocator granularity.
constexpr double kBytesPerPoint = 2 * (232 + 70);

struct Usage {
    double cpuSeconds = 0.0;
    long peakKiB = 0;
};

class CodecheckLongMember : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    // beam_column_h300 with count points spread evenly, the forces taken in turn from its own.
    fs::path LongMember(int count)
    {
        nlohmann::ordered_json member =
            nlohmann::ordered_json::parse(codecheck_test::ReadFile(test_paths::FromBin(EXAMPLES_DIR) + "beam_column_h300.json"));
        const nlohmann::ordered_json base = member["points"];
        nlohmann::ordered_json points = nlohmann::ordered_json::array();
        for (int i = 0; i < count; ++i) {
            nlohmann::ordered_json point = base[static_cast<std::size_t>(i) % base.size()];
            point["position"] = count > 1 ? double(i) / (count - 1) : 0.0;
            points.push_back(std::move(point));
        }
        member["points"] = std::move(points);
        const fs::path file = dir_ / ("member_" + std::to_string(count) + ".json");
        std::ofstream(file) << member.dump();
        return file;
    }

    // Checks the member in a child of its own, printing to nowhere; the child's CPU time and peak
    // resident set. Freed memory is handed back at once under the address sanitizer.
    Usage Check(const fs::path& member)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> env = {"ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0"};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
        const std::string exe = Exe();
        std::vector<std::string> args = {exe, "--registry", registry_.string(), "check", member.string()};
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Usage usage;
        EXPECT_EQ(spawned, 0);
        if (spawned != 0) return usage;
        int status = 0;
        rusage used{};
        EXPECT_EQ(wait4(child, &status, 0, &used), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << member;
        usage.cpuSeconds = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                           1e-6 * double(used.ru_utime.tv_usec + used.ru_stime.tv_usec);
        usage.peakKiB = used.ru_maxrss;
        return usage;
    }
};

TEST_F(CodecheckLongMember, TimePerPointStaysFlatAndMemoryGrowsOnlyByThePoints)
{
    constexpr int kShort = 1000;
    constexpr int kLong = 4000;
    const Usage one = Check(LongMember(1));
    const Usage shorter = Check(LongMember(kShort));
    const Usage longer = Check(LongMember(kLong));

    const double firstSlope = (shorter.cpuSeconds - one.cpuSeconds) / (kShort - 1);
    const double laterSlope = (longer.cpuSeconds - shorter.cpuSeconds) / (kLong - kShort);
    EXPECT_LT(laterSlope, 2.0 * firstSlope) << "seconds per point: " << firstSlope << ", then " << laterSlope;

    const double grownBytes = 1024.0 * double(longer.peakKiB - shorter.peakKiB);
    EXPECT_LT(grownBytes / (kLong - kShort), kBytesPerPoint) << "peak KiB " << shorter.peakKiB << ", then "
                                                             << longer.peakKiB;
}

}  // namespace

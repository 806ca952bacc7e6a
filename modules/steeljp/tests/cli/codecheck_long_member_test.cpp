// codecheck check on long generated members: the work per point, counted as the allocations the
// run makes, stays the same however long the member, and the memory grows by no more than the
// points themselves take. Both are counts, the same on every run; the time per point is measured
// by steeljp_long_member_benchmark, and scripts/codecheck-scaling measures 10,000 and 100,000
// points on a release build.
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include "host/testing/cli_fixture.h"
#include "host/testing/long_member_run.h"
#include "platform/testing/test_paths.h"

#if defined(__SANITIZE_ADDRESS__)
#define CODECHECK_ASAN_STATS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CODECHECK_ASAN_STATS 1
#endif
#endif

namespace {

using codecheck_test::CodecheckCli;
namespace fs = std::filesystem;

// What a point costs the run at most: in the model, position, six forces and two axes of five
// reals and a map (8 + 6·8 + 2·(5·8 + 48) = 232 bytes), and its text while the file is parsed
// (about 70 bytes compact), twice over for page and allocator granularity.
constexpr double kBytesPerPoint = 2 * (232 + 70);

struct Usage {
    long allocations = -1;  // malloc calls; -1 when the statistics were not found
    long peakKiB = 0;
};

// The malloc calls of AddressSanitizer's exit statistics: "Stats: 3M malloced (1M for red
// zones) by 12345 calls".
long MallocCalls(const fs::path& errFile)
{
    std::ifstream in(errFile);
    for (std::string line; std::getline(in, line);) {
        const std::size_t malloced = line.find(" malloced ");
        const std::size_t by = line.find(" by ", malloced == std::string::npos ? line.size() : malloced);
        if (line.rfind("Stats: ", 0) != 0 || malloced == std::string::npos || by == std::string::npos) continue;
        long calls = -1;
        const char* first = line.data() + by + 4;
        if (std::from_chars(first, line.data() + line.size(), calls).ec == std::errc()) return calls;
    }
    return -1;
}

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
        const fs::path file = dir_ / ("member_" + std::to_string(count) + ".json");
        std::ofstream(file) << codecheck_test::LongMemberText(test_paths::FromBin(EXAMPLES_DIR) + "beam_column_h300.json",
                                                              count);
        return file;
    }

    // Checks the member in a child of its own, printing to nowhere; its allocations and peak
    // resident set. Freed memory is handed back at once under the address sanitizer.
    Usage Check(const fs::path& member)
    {
        const fs::path errors = dir_ / "stats.txt";
        const codecheck_test::ChildRun run = codecheck_test::RunChild(
            {Exe(), "--registry", registry_.string(), "check", member.string()},
            {"ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0:print_stats=1:atexit=1"}, errors);
        EXPECT_EQ(run.exitCode, 0) << member;
        return {MallocCalls(errors), run.peakKiB};
    }
};

TEST_F(CodecheckLongMember, WorkPerPointStaysFlatAndMemoryGrowsOnlyByThePoints)
{
#ifndef CODECHECK_ASAN_STATS
    GTEST_SKIP() << "the allocations are counted by AddressSanitizer: run in the test preset";
#endif
    constexpr int kShort = 1000;
    constexpr int kLong = 4000;
    const Usage one = Check(LongMember(1));
    const Usage shorter = Check(LongMember(kShort));
    const Usage longer = Check(LongMember(kLong));
    ASSERT_GT(one.allocations, 0) << "no allocation statistics in the run's errors";

    // A point's work does not grow with the points before it: a copy of what was read so far, a
    // search through it or a printout held whole would show as allocations that grow.
    const double firstPerPoint = double(shorter.allocations - one.allocations) / (kShort - 1);
    const double laterPerPoint = double(longer.allocations - shorter.allocations) / (kLong - kShort);
    EXPECT_GT(firstPerPoint, 0.0);
    EXPECT_LE(laterPerPoint, 1.05 * firstPerPoint) << "allocations per point: " << firstPerPoint << ", then "
                                                   << laterPerPoint;

    const double grownBytes = 1024.0 * double(longer.peakKiB - shorter.peakKiB);
    EXPECT_LT(grownBytes / (kLong - kShort), kBytesPerPoint) << "peak KiB " << shorter.peakKiB << ", then "
                                                             << longer.peakKiB;
}

}  // namespace

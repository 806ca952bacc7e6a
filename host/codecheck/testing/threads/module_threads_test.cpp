// Separate members of one module checked with their full results on eight threads at once: on
// each thread the host objects, code object or calculation object, results and presentations
// of its own, every thread's printout equal to that of a run on one thread. Built under
// ThreadSanitizer by the tsan preset, which then reports any data race. The module, its
// example folder and members come from its entry in CMake (codecheck_add_thread_test).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/codecheck/testing/threads/module_threads.h"
#include "platform/testing/on_threads.h"
#include "platform/testing/test_paths.h"

namespace {

using module_threads::CheckText;
using module_threads::LoadedModule;

constexpr int kThreads = 8;
constexpr int kRounds = 2;

std::vector<std::string> Members()
{
    std::vector<std::string> members;
    std::istringstream list(THREAD_MEMBERS);
    for (std::string member; std::getline(list, member, ',');) members.push_back(member + ".json");
    return members;
}

class ModuleThreadsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(module_.Failure(), ""); }

    const std::vector<std::string> members_ = Members();
    LoadedModule module_{THREAD_MODULE, test_paths::FromBin(EXAMPLES_DIR), members_};
};

using THREAD_SUITE = ModuleThreadsTest;

TEST_F(THREAD_SUITE, EightThreadsPrintWhatOneThreadPrints)
{
    const std::size_t count = module_.MemberCount();
    ASSERT_GT(count, 1u);
    std::vector<CheckText> expected;
    for (std::size_t m = 0; m < count; ++m) {
        expected.push_back(module_.Check(m));
        ASSERT_EQ(expected[m].failure, "") << members_[m];
        ASSERT_NE(expected[m].printout.find("\"items\""), std::string::npos) << members_[m];
    }

    // Thread t checks member t % count kRounds times: separate objects for the same file too.
    std::vector<std::vector<CheckText>> runs(kThreads);
    test_threads::RunOnThreads(kThreads, [&](int t) {
        for (int round = 0; round < kRounds; ++round) runs[t].push_back(module_.Check(t % count));
    });

    for (int t = 0; t < kThreads; ++t) {
        for (const CheckText& run : runs[t]) {
            EXPECT_EQ(run.failure, "") << "thread " << t;
            EXPECT_EQ(run.printout, expected[t % count].printout) << "thread " << t << ", " << members_[t % count];
        }
    }
}

}  // namespace

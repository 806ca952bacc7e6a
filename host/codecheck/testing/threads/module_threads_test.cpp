// Separate members of one module checked with their full results on eight threads at once: on
// each thread the host objects (the adjoining-members tools among them), code object or
// calculation object, results and presentations of its own, every thread's printout equal to
// that of a run on one thread; then each check with a host of its own made from its member file,
// as codecheck's runs side by side in one process make theirs (a batch host or a server). Built
// under ThreadSanitizer by the tsan preset, which then reports any data race. The module and its example members (every member file of its folder)
// come from CMake (codecheck_add_thread_test).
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

    using CheckOf = CheckText (LoadedModule::*)(std::size_t) const;

    // Every member checked by check on one thread, then on eight at once: thread t checks every
    // member, starting with member t % count, so that the threads check separate members at once,
    // and separate objects for the same file too; each printout equal to the one-thread run's.
    void ExpectThreadsPrintWhatOneThreadPrints(CheckOf check)
    {
        const std::size_t count = module_.MemberCount();
        ASSERT_GT(count, 1u);
        std::vector<CheckText> expected;
        for (std::size_t m = 0; m < count; ++m) {
            expected.push_back((module_.*check)(m));
            ASSERT_EQ(expected[m].failure, "") << members_[m];
            ASSERT_NE(expected[m].printout.find("\"items\""), std::string::npos) << members_[m];
        }

        std::vector<std::vector<CheckText>> runs(kThreads);
        const auto memberOf = [count](int t, std::size_t k) { return (static_cast<std::size_t>(t) + k) % count; };
        test_threads::RunOnThreads(kThreads, [&](int t) {
            for (std::size_t k = 0; k < count; ++k) runs[t].push_back((module_.*check)(memberOf(t, k)));
        });

        for (int t = 0; t < kThreads; ++t) {
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t m = memberOf(t, k);
                EXPECT_EQ(runs[t][k].failure, "") << "thread " << t << ", " << members_[m];
                EXPECT_EQ(runs[t][k].printout, expected[m].printout) << "thread " << t << ", " << members_[m];
            }
        }
    }

    const std::vector<std::string> members_ = Members();
    LoadedModule module_{THREAD_MODULE, test_paths::FromBin(EXAMPLES_DIR), members_};
};

using THREAD_SUITE = ModuleThreadsTest;

TEST_F(THREAD_SUITE, EightThreadsPrintWhatOneThreadPrints)
{
    ExpectThreadsPrintWhatOneThreadPrints(&LoadedModule::Check);
}

// Each check registers the host's classes for itself and revokes them at its end, while the
// others run: a check reaches only the host objects bound to its own calculation.
TEST_F(THREAD_SUITE, EightHostsOfTheirOwnPrintWhatOneHostPrints)
{
    module_.RevokeHostClasses();
    ExpectThreadsPrintWhatOneThreadPrints(&LoadedModule::CheckOnOwnHost);
}

}  // namespace

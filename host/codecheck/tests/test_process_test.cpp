// SIGCHLD takes its default action while any test process lives, and is given back as it was once
// the last is gone, whichever thread made or ended each.
#include <signal.h>

#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/cli/test_process.h"

namespace test_process_test {

using codecheck::TestProcess;

// SIGCHLD ignored for the test, as a launcher may leave it; as it was afterwards.
class IgnoredSigchld : public ::testing::Test {
protected:
    void SetUp() override
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ASSERT_EQ(sigaction(SIGCHLD, &ignore, &before_), 0);
    }
    void TearDown() override { sigaction(SIGCHLD, &before_, nullptr); }

    static void (*Handler())(int)
    {
        struct sigaction now {};
        sigaction(SIGCHLD, nullptr, &now);
        return now.sa_handler;
    }

    struct sigaction before_ {};
};

TEST_F(IgnoredSigchld, TwoAliveAtOnceOnTwoThreadsGiveItBackOnceBothAreGone)
{
    std::optional<TestProcess> first;
    std::optional<TestProcess> second;
    std::thread([&] { first.emplace(); }).join();
    std::thread([&] { second.emplace(); }).join();
    EXPECT_EQ(Handler(), SIG_DFL);
    std::thread([&] { first.reset(); }).join();
    EXPECT_EQ(Handler(), SIG_DFL);  // the second still lives
    std::thread([&] { second.reset(); }).join();
    EXPECT_EQ(Handler(), SIG_IGN);
}

TEST_F(IgnoredSigchld, ManyMadeAndEndedAtOnceGiveItBack)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                const TestProcess alive;
                EXPECT_EQ(Handler(), SIG_DFL);
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(Handler(), SIG_IGN);
}

}  // namespace test_process_test

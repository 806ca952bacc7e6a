// Separate members checked, and their full results read, on eight threads at once, as a host
// checking a whole building model does: one module, and on each thread a code object, members
// and results objects of its own. Every results object switches the language (slot 7), and one
// thread hands its code object a new host client before each point while the others read the
// one held. Every thread's texts equal those of a run on one thread. Built under
// ThreadSanitizer by the tsan preset, which then reports any data race.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "host/memberrun/member_texts.h"
#include "modules/steeljp/tests/threads/loaded_steeljp.h"

namespace {

using platform::ComPtr;
using codecheck::CheckMember;
using steeljp_threads::LoadedSteeljp;
using codecheck::MemberTexts;

constexpr int kThreads = 8;
constexpr int kRounds = 2;

class ModuleThreadsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(steeljp_.Failure(), ""); }

    // Each member once, on this thread.
    std::vector<MemberTexts> OneThreadRun(IQDsnClient& code) const
    {
        std::vector<MemberTexts> runs;
        for (const auto& model : steeljp_.Models()) runs.push_back(CheckMember(code, model, steeljp_.Report()));
        return runs;
    }

    LoadedSteeljp steeljp_;
};

TEST_F(ModuleThreadsTest, EightThreadsGiveTheTextsOfOne)
{
    const ComPtr<host::ClientSite> site = LoadedSteeljp::MakeSite();
    const ComPtr<host::ClientSite> otherSite = LoadedSteeljp::MakeSite();
    const ComPtr<IQDsnClient> first = LoadedSteeljp::CreateCodeObject();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->SetHost(site.Get()), S_OK);
    const std::vector<MemberTexts> expected = OneThreadRun(*first.Get());
    const std::vector<std::string>& members = LoadedSteeljp::MemberNames();
    const int memberCount = static_cast<int>(members.size());
    for (int m = 0; m < memberCount; ++m) {
        ASSERT_EQ(expected[m].failure, "") << members[m];
        ASSERT_FALSE(expected[m].texts.empty()) << members[m];
    }

    // Thread t checks member t % 7 kRounds times: separate objects for the same file too.
    std::vector<std::vector<MemberTexts>> runs(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const ComPtr<IQDsnClient> code = LoadedSteeljp::CreateCodeObject();
            std::size_t handed = 0;
            // Thread 0 keeps replacing the module's host client; both sites answer alike.
            const codecheck::BeforePoint swapHost = [&](IQDsnClient& object) {
                object.SetHost((++handed % 2 ? otherSite : site).Get());
            };
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round) {
                if (!code) break;
                runs[t].push_back(CheckMember(*code.Get(), steeljp_.Models()[t % memberCount], steeljp_.Report(),
                                              t == 0 ? swapHost : codecheck::BeforePoint{}));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    for (int t = 0; t < kThreads; ++t) {
        const MemberTexts& want = expected[t % memberCount];
        ASSERT_EQ(runs[t].size(), static_cast<std::size_t>(kRounds)) << "thread " << t << " had no code object";
        for (const MemberTexts& run : runs[t]) {
            EXPECT_EQ(run.failure, "") << "thread " << t;
            EXPECT_EQ(run.texts, want.texts) << "thread " << t << ", " << members[t % memberCount];
        }
    }
}

}  // namespace

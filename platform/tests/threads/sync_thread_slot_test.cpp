// Threads' slots: threads that came and went give theirs back, so the threads alive at once hold
// one slot each as long as there are slots enough.
#include "platform/sync/thread_slot.h"

#include <gtest/gtest.h>

#include <future>
#include <latch>
#include <set>
#include <thread>
#include <vector>

namespace {

using platform::sync::kThreadSlots;
using platform::sync::ThreadSlot;

std::size_t SlotOfAThreadThatEnds()
{
    std::size_t slot = 0;
    std::thread([&] { slot = ThreadSlot(); }).join();
    return slot;
}

// One thread after another starts and stays, with short-lived threads between them (a pool made
// anew for each job); together with this thread they fill every slot, each its own.
TEST(ThreadSlot, ThreadsAliveAtOnceEachHoldTheirOwnWhileOthersComeAndGo)
{
    const std::size_t mine = ThreadSlot();
    std::latch end(1);
    std::vector<std::thread> staying;
    std::set<std::size_t> held{mine};
    for (std::size_t t = 1; t < kThreadSlots; ++t) {
        for (int passing = 0; passing < 5; ++passing) SlotOfAThreadThatEnds();
        std::promise<std::size_t> slot;
        std::future<std::size_t> taken = slot.get_future();
        staying.emplace_back([&end, &slot] {
            slot.set_value(ThreadSlot());
            end.wait();
        });
        EXPECT_TRUE(held.insert(taken.get()).second) << "a live thread's slot given again";
    }
    end.count_down();
    for (std::thread& thread : staying) thread.join();
    EXPECT_EQ(held.size(), kThreadSlots);
}

// Threads that start together and ask at the same moment (a pool of workers) still each take a
// slot of their own: the fewest-held slot is claimed, not only chosen.
TEST(ThreadSlot, ThreadsAskingAtTheSameMomentEachTakeTheirOwn)
{
    constexpr std::size_t kOthers = kThreadSlots - 1;
    const std::size_t mine = ThreadSlot();
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::latch ask(kOthers), taken(kOthers), end(1);
        std::vector<std::size_t> slots(kOthers);
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < kOthers; ++t)
            threads.emplace_back([&, t] {
                ask.arrive_and_wait();
                slots[t] = ThreadSlot();
                taken.count_down();
                end.wait();  // alive until every slot was read
            });
        taken.wait();
        std::set<std::size_t> held(slots.begin(), slots.end());
        held.insert(mine);
        end.count_down();
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(held.size(), kThreadSlots) << "attempt " << attempt;
    }
}

}  // namespace

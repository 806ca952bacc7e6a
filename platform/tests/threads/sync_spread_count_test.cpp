// A count raised and lowered by many threads at once, each count lowered by another thread than
// the one that raised it, read whole meanwhile.
#include "platform/sync/spread_count.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

#include "platform/testing/on_threads.h"

namespace {

using platform::sync::SpreadCount;

// Raised on one thread and lowered on the next, as objects made on one thread and released on
// another; more threads than there are slots, so that some share one. A count held by the main
// thread throughout must keep every read above 0.
TEST(SpreadCount, ReadsNeverFallToZeroWhileACountIsHeldAndEndExact)
{
    constexpr int kThreads = static_cast<int>(platform::sync::kThreadSlots) + 4;
    constexpr int kRounds = 2000;
    SpreadCount count;
    count.Raise();
    std::array<std::atomic<int>, kThreads> handed{};
    std::atomic<int> zeroReads{0};
    std::atomic<bool> counting{true};
    std::thread reader([&] {
        while (counting) {
            if (count.Value() <= 0) ++zeroReads;
        }
    });
    test_threads::RunOnThreads(kThreads, [&](int t) {
        std::atomic<int>& mine = handed[static_cast<std::size_t>(t)];
        std::atomic<int>& next = handed[static_cast<std::size_t>((t + 1) % kThreads)];
        for (int round = 0; round < kRounds; ++round) {
            count.Raise();
            next.fetch_add(1);  // handed on: the next thread lowers it
            int waiting = mine.load();
            while (waiting > 0 && !mine.compare_exchange_weak(waiting, waiting - 1)) {
            }
            if (waiting > 0) count.Lower();
        }
    });
    counting = false;
    reader.join();
    // What the threads still hold lies handed on, unlowered.
    int left = 0;
    for (const std::atomic<int>& h : handed) left += h.load();
    EXPECT_EQ(count.Value(), 1 + left);
    for (int i = 0; i < left; ++i) count.Lower();
    count.Lower();
    EXPECT_EQ(count.Value(), 0);
    EXPECT_EQ(zeroReads.load(), 0);
}

}  // namespace

#include "platform/sync/read_mostly_mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "platform/testing/on_threads.h"

namespace {

using platform::sync::ReadMostlyMutex;

// Two halves a writer changes together: a reader that sees them differ read during a write.
struct Pair {
    long first = 0;
    long second = 0;
};

// More readers than the lock has slots, so that some share one, beside writers; each writer
// must be alone, and no reader may see a write half done.
TEST(ReadMostlyMutex, ReadersNeverSeeAWriteHalfDoneAndWritersAreAlone)
{
    constexpr int kWriters = 2;
    constexpr int kThreads = static_cast<int>(ReadMostlyMutex::kSlots) + 4 + kWriters;
    constexpr int kRounds = 2000;
    ReadMostlyMutex mutex;
    Pair pair;
    std::atomic<int> inside{0};
    std::atomic<int> faults{0};
    test_threads::RunOnThreads(kThreads, [&](int t) {
        for (int round = 0; round < kRounds; ++round) {
            if (t < kWriters) {
                const std::unique_lock lock(mutex);
                if (inside.fetch_add(1) != 0) ++faults;
                pair.first = round;
                std::this_thread::yield();
                pair.second = round;
                inside.fetch_sub(1);
            } else {
                const std::shared_lock lock(mutex);
                if (pair.first != pair.second) ++faults;
            }
        }
    });
    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(pair.first, pair.second);
}

// Whether another thread gets in with the attempt; it leaves again at once.
bool GetsInFromAnotherThread(ReadMostlyMutex& mutex, bool (ReadMostlyMutex::*attempt)(), void (ReadMostlyMutex::*leave)())
{
    bool locked = false;
    std::thread([&] {
        locked = (mutex.*attempt)();
        if (locked) (mutex.*leave)();
    }).join();
    return locked;
}

// The attempts answer at once: a writer cannot come in while a reader is in, and a reader cannot
// while a writer is; once the holder leaves, both can.
TEST(ReadMostlyMutex, AttemptsFailOnlyWhileTheOtherSideHoldsIt)
{
    ReadMostlyMutex mutex;
    const auto tryWrite = [&] { return GetsInFromAnotherThread(mutex, &ReadMostlyMutex::try_lock, &ReadMostlyMutex::unlock); };
    const auto tryRead = [&] {
        return GetsInFromAnotherThread(mutex, &ReadMostlyMutex::try_lock_shared, &ReadMostlyMutex::unlock_shared);
    };
    mutex.lock_shared();
    EXPECT_FALSE(tryWrite());
    EXPECT_TRUE(tryRead());
    mutex.unlock_shared();
    EXPECT_TRUE(tryWrite());

    mutex.lock();
    EXPECT_FALSE(tryRead());
    EXPECT_FALSE(tryWrite());
    mutex.unlock();
    EXPECT_TRUE(tryRead());
}

}  // namespace

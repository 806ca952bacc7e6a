// A reader-writer lock for tables that are read far more often than changed, read by several
// threads at once. A reader counts itself in a slot of its own and checks that no writer is
// in, so readers on separate threads do not share one lock word; a writer announces itself
// and waits until every slot is empty. A thread
// reads in its ThreadSlot (thread_slot.h): the first kSlots threads never share one; later
// threads share slots, which stays correct. It meets the standard SharedMutex
// requirements (std::shared_lock, std::unique_lock) for holds as short as a table lookup; it
// is not recursive: a thread that holds it must not take it again.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>

#include "platform/sync/thread_slot.h"

namespace platform::sync {

class ReadMostlyMutex {
public:
    static constexpr std::size_t kSlots = kThreadSlots;

    ReadMostlyMutex() = default;
    ReadMostlyMutex(const ReadMostlyMutex&) = delete;
    ReadMostlyMutex& operator=(const ReadMostlyMutex&) = delete;

    // Writers: one at a time, each waiting until the readers inside have left.
    void lock();
    bool try_lock();
    void unlock();

    // Readers: in at once unless a writer is in or waiting.
    void lock_shared();
    bool try_lock_shared();
    void unlock_shared();

private:
    struct Slot {
        std::atomic<unsigned> readers{0};
    };
    Slot& SlotOfThread() { return slots_[ThreadSlot()]; }
    bool NoReaders() const;

    std::array<Slot, kSlots> slots_;
    std::atomic<bool> writing_{false};
    std::mutex writers_;
};

}  // namespace platform::sync

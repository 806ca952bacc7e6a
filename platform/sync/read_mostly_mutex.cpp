#include "platform/sync/read_mostly_mutex.h"

#include <thread>

namespace platform::sync {

// Both sides announce themselves before they look at the other (sequentially consistent), so
// a reader and a writer arriving together cannot both go in.

bool ReadMostlyMutex::try_lock_shared()
{
    Slot& slot = SlotOfThread();
    slot.readers.fetch_add(1);
    if (!writing_.load()) return true;
    slot.readers.fetch_sub(1, std::memory_order_release);
    return false;
}

void ReadMostlyMutex::lock_shared()
{
    while (!try_lock_shared()) {
        while (writing_.load(std::memory_order_acquire)) std::this_thread::yield();
    }
}

void ReadMostlyMutex::unlock_shared() { SlotOfThread().readers.fetch_sub(1, std::memory_order_release); }

bool ReadMostlyMutex::NoReaders() const
{
    for (const Slot& slot : slots_) {
        if (slot.readers.load() != 0) return false;
    }
    return true;
}

void ReadMostlyMutex::lock()
{
    writers_.lock();
    writing_.store(true);
    while (!NoReaders()) std::this_thread::yield();
}

bool ReadMostlyMutex::try_lock()
{
    if (!writers_.try_lock()) return false;
    writing_.store(true);
    if (NoReaders()) return true;
    writing_.store(false, std::memory_order_release);
    writers_.unlock();
    return false;
}

void ReadMostlyMutex::unlock()
{
    writing_.store(false, std::memory_order_release);
    writers_.unlock();
}

}  // namespace platform::sync

#include "platform/sync/thread_slot.h"

#include <atomic>

namespace platform::sync {

std::size_t ThreadSlot()
{
    // Handed out once per thread in turn; only the first ask of each thread writes the counter.
    // The thread's own word starts as a constant (no guard of a first use) and is reached straight
    // from the thread pointer: the library is loaded with the program.
    constexpr std::size_t kNotGiven = ~std::size_t{0};
    static std::atomic<std::size_t> nextThread{0};
    __attribute__((tls_model("initial-exec"))) static thread_local std::size_t slot = kNotGiven;
    if (slot == kNotGiven) [[unlikely]]
        slot = nextThread.fetch_add(1, std::memory_order_relaxed) % kThreadSlots;
    return slot;
}

}  // namespace platform::sync

#include "platform/sync/thread_slot.h"

#include <array>
#include <atomic>

namespace platform::sync {
namespace {

// How many live threads hold each slot. A thread takes the slot fewest threads hold and gives
// it back when it ends, so threads that come and go (a pool made anew for each job) do not pile
// onto slots that live threads still use.
std::array<std::atomic<unsigned>, kThreadSlots> holders{};

std::size_t TakeSlot()
{
    // Claimed, not only chosen: threads that start together all see the same fewest-held slot,
    // and only one of them may take it at that count; the others look again.
    for (;;) {
        std::size_t fewest = 0;
        unsigned count = holders[0].load(std::memory_order_relaxed);
        for (std::size_t slot = 1; slot < kThreadSlots; ++slot) {
            const unsigned held = holders[slot].load(std::memory_order_relaxed);
            if (held < count) fewest = slot, count = held;
        }
        if (holders[fewest].compare_exchange_strong(count, count + 1, std::memory_order_relaxed)) return fewest;
    }
}

// Gives the thread's slot back when the thread ends.
struct SlotHolder {
    std::size_t slot;
    ~SlotHolder() { holders[slot].fetch_sub(1, std::memory_order_relaxed); }
};

}  // namespace

std::size_t ThreadSlot()
{
    // The thread's own word starts as a constant (no guard of a first use) and is reached straight
    // from the thread pointer: the library is loaded with the program. Only a thread's first ask
    // takes a slot.
    constexpr std::size_t kNotGiven = ~std::size_t{0};
    __attribute__((tls_model("initial-exec"))) static thread_local std::size_t slot = kNotGiven;
    if (slot == kNotGiven) [[unlikely]] {
        slot = TakeSlot();
        thread_local const SlotHolder holder{slot};
    }
    return slot;
}

}  // namespace platform::sync

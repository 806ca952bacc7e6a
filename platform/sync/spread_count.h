// A count that many threads raise and lower at once and that is read whole only now and then
// (a module's count of live objects). Each thread counts in a slot of its own. A slot keeps
// how often it was raised and how often lowered, each only ever growing; Value reads
// every lowering before any raising. A raise comes before the lowering that matches it, so what
// Value answers counts at least every raise whose lowering it did not see: while one count is
// held across the read it never answers 0, and with no thread counting it is exact.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/sync/thread_slot.h"

namespace platform::sync {

class SpreadCount {
public:
    SpreadCount() = default;
    SpreadCount(const SpreadCount&) = delete;
    SpreadCount& operator=(const SpreadCount&) = delete;

    void Raise() { slots_[ThreadSlot()].raised.fetch_add(1); }
    void Lower() { slots_[ThreadSlot()].lowered.fetch_add(1); }
    // Raises less lowerings.
    std::int64_t Value() const;

private:
    struct Slot {
        std::atomic<std::uint64_t> raised{0};
        std::atomic<std::uint64_t> lowered{0};
    };
    std::array<Slot, kThreadSlots> slots_;
};

}  // namespace platform::sync

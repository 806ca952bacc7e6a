#include "platform/sync/spread_count.h"

namespace platform::sync {

std::int64_t SpreadCount::Value() const
{
    // Lowerings first: each one seen was preceded by its raise, which the later reads then see.
    std::uint64_t lowered = 0;
    for (const Slot& slot : slots_) lowered += slot.lowered.load();
    std::uint64_t raised = 0;
    for (const Slot& slot : slots_) raised += slot.raised.load();
    return static_cast<std::int64_t>(raised - lowered);
}

}  // namespace platform::sync

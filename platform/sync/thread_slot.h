// The calling thread's slot among kThreadSlots, for structures that give each thread a slot of
// its own to write. A thread takes, at its first ask, the slot the fewest live threads hold,
// and keeps it for its life; so up to kThreadSlots threads alive at once seldom share one, however
// many came and went before. Threads that share a slot stay correct (every user's slots are
// atomic), only slower.
#pragma once

#include <cstddef>

namespace platform::sync {

inline constexpr std::size_t kThreadSlots = 16;

std::size_t ThreadSlot();

}  // namespace platform::sync

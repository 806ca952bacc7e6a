// The calling thread's slot among kThreadSlots, for structures that give each thread a cache line
// of its own to write. Threads are given slots in the order they first ask, so the first
// kThreadSlots threads never share one; later threads share slots, which every user keeps correct
// (its slots are atomic). A thread keeps its slot for its life.
#pragma once

#include <cstddef>

namespace platform::sync {

inline constexpr std::size_t kThreadSlots = 16;

std::size_t ThreadSlot();

}  // namespace platform::sync

// The allocator under every array of the model. Each block remembers how many records of what
// size it holds; the two-letter tag names the array and takes no part in the behaviour.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nenlib {

// count zeroed records of size bytes; null when count or size is 0 or below, or memory runs out.
void* NlibAllocate(const char* tag, int32_t count, std::size_t size);

// memory resized to count records of size bytes, the old records kept and every added one
// zeroed; the same memory when the count is unchanged. Null on failure, memory then untouched.
void* NlibReallocate(const char* tag, void* memory, std::size_t size, int32_t count);

// Frees a block of NlibAllocate or NlibReallocate; null is ignored.
void NlibFree(const char* tag, void* memory);

// Records the block holds; 0 for null.
int32_t NlibAllocatedCount(const void* memory);

}  // namespace nenlib

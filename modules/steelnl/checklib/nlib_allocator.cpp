/*
 * Allocates zeroed record arrays that remember their own length. A header with count and record
 * size sits directly before the records, and callers only see the pointer behind it. Reallocation,
 * release and the count query step back to that header, so they accept only null or a pointer
 * obtained from these functions.
 */
#include "modules/steelnl/checklib/nlib_allocator.h"

#include <cstdlib>
#include <cstring>

namespace nenlib {
namespace {

// Sits in front of the records; its size keeps them aligned for any record.
struct alignas(std::max_align_t) BlockHeader {
    int32_t count;
    std::size_t size;
};

BlockHeader* HeaderOf(void* memory) { return static_cast<BlockHeader*>(memory) - 1; }
const BlockHeader* HeaderOf(const void* memory) { return static_cast<const BlockHeader*>(memory) - 1; }
void* RecordsOf(BlockHeader* header) { return header + 1; }

bool BytesFor(int32_t count, std::size_t size, std::size_t& bytes)
{
    if (count <= 0 || size == 0) {
        return false;
    }
    const auto records = static_cast<std::size_t>(count);
    // Dividing instead of multiplying keeps the test itself from overflowing.
    if (size > (SIZE_MAX - sizeof(BlockHeader)) / records) {
        return false;
    }
    bytes = sizeof(BlockHeader) + records * size;
    return true;
}

}  // namespace

void* NlibAllocate(const char* /*tag*/, int32_t count, std::size_t size)
{
    std::size_t bytes = 0;
    if (!BytesFor(count, size, bytes)) {
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(std::calloc(1, bytes));
    if (!header) {
        return nullptr;
    }
    header->count = count;
    header->size = size;
    return RecordsOf(header);
}

void* NlibReallocate(const char* tag, void* memory, std::size_t size, int32_t count)
{
    if (!memory) {
        return NlibAllocate(tag, count, size);
    }
    BlockHeader* old = HeaderOf(memory);
    if (old->count == count && old->size == size) {
        return memory;
    }
    std::size_t bytes = 0;
    // A count of zero or less returns null without freeing; the old block stays valid and still
    // belongs to the caller, as it does when realloc fails.
    if (!BytesFor(count, size, bytes)) {
        return nullptr;
    }
    const std::size_t oldBytes = sizeof(BlockHeader) + static_cast<std::size_t>(old->count) * old->size;
    auto* header = static_cast<BlockHeader*>(std::realloc(old, bytes));
    if (!header) {
        return nullptr;
    }
    // realloc leaves added bytes undefined, so they are cleared to match a fresh allocation:
    // growing from 4 to 6 records of 8 bytes clears the last 16.
    if (bytes > oldBytes) {
        std::memset(reinterpret_cast<char*>(header) + oldBytes, 0, bytes - oldBytes);
    }
    header->count = count;
    header->size = size;
    return RecordsOf(header);
}

void NlibFree(const char* /*tag*/, void* memory)
{
    if (memory) {
        std::free(HeaderOf(memory));
    }
}

int32_t NlibAllocatedCount(const void* memory) { return memory ? HeaderOf(memory)->count : 0; }

}  // namespace nenlib

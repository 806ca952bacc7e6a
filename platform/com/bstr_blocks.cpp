#include "platform/com/bstr_blocks.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Kept blocks are poisoned where the build has the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
#define BSTR_BLOCKS_POISONED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BSTR_BLOCKS_POISONED 1
#endif
#endif
#ifdef BSTR_BLOCKS_POISONED
#include <sanitizer/asan_interface.h>
#endif

namespace platform::bstr_blocks {
namespace {

// Sizes kept: multiples of 32 bytes up to 512 (a text of some 250 characters), a few of each.
constexpr std::size_t kStep = 32;
constexpr std::size_t kSizes = 16;
constexpr std::size_t kPerSize = 4;

// A block kept is poisoned for the address sanitizer, so that a BSTR read after it was freed is
// still found.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
{
#ifdef BSTR_BLOCKS_POISONED
    ASAN_POISON_MEMORY_REGION(block, bytes);
#endif
}

void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
{
#ifdef BSTR_BLOCKS_POISONED
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#endif
}

[[noreturn]] void EndOnDoubleFree()
{
    std::fprintf(stderr, "SysFreeString(): double free detected\n");
    std::abort();
}

// The first word of a kept block: beyond the longest length a BSTR's length word holds, so that a
// string freed again while its block is kept is known at once, on whichever thread.
constexpr std::uint32_t kKeptMark = 0xFFFFFFFFu;

// The size class of a block of bytes; kSizes and above are not kept.
constexpr std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }
constexpr std::size_t ClassBytes(std::size_t size) { return (size + 1) * kStep; }

// The blocks kept on one thread: plain data, so that it lives as long as the thread's storage;
// its keeper empties it when the thread ends.
struct Shelf {
    std::array<std::array<void*, kPerSize>, kSizes> blocks;
    std::array<std::uint8_t, kSizes> counts;
    bool kept;    // its keeper is made
    bool closed;  // the thread is ending: nothing more is kept
};

__attribute__((tls_model("initial-exec"))) thread_local Shelf shelf{};

struct ShelfKeeper {
    ShelfKeeper() = default;
    ShelfKeeper(const ShelfKeeper&) = delete;
    ShelfKeeper& operator=(const ShelfKeeper&) = delete;
    ~ShelfKeeper()
    {
        shelf.closed = true;
        for (std::size_t size = 0; size < kSizes; ++size)
            for (std::size_t i = 0; i < shelf.counts[size]; ++i) {
                Unpoison(shelf.blocks[size][i], ClassBytes(size));
                std::free(shelf.blocks[size][i]);
            }
        shelf.counts = {};
    }
};

// Made on each thread that keeps a block, when it keeps the first.
void KeepUntilThreadEnds()
{
    __attribute__((tls_model("initial-exec"))) static thread_local ShelfKeeper keeper;
    shelf.kept = true;
}

}  // namespace

void* Take(std::size_t bytes)
{
    const std::size_t size = ClassOf(bytes);
    if (size >= kSizes) return std::malloc(bytes);
    if (shelf.counts[size] == 0) return std::malloc(ClassBytes(size));
    void* block = shelf.blocks[size][--shelf.counts[size]];
    Unpoison(block, ClassBytes(size));
    return block;
}

void Give(void* block, std::size_t bytes) noexcept
{
    const std::size_t size = ClassOf(bytes);
    if (size >= kSizes || shelf.closed || shelf.counts[size] == kPerSize) {
        std::free(block);
        return;
    }
    if (!shelf.kept) KeepUntilThreadEnds();
    std::memcpy(block, &kKeptMark, sizeof kKeptMark);
    Poison(block, ClassBytes(size));
    shelf.blocks[size][shelf.counts[size]++] = block;
}

void RefuseKept(const void* block) noexcept
{
#ifdef BSTR_BLOCKS_POISONED
    const bool kept = __asan_address_is_poisoned(block);
#else
    std::uint32_t first = 0;
    std::memcpy(&first, block, sizeof first);
    const bool kept = first == kKeptMark;
#endif
    if (kept) EndOnDoubleFree();
}

}  // namespace platform::bstr_blocks

// Not seen by the sources after this one in a unity batch.
#undef BSTR_BLOCKS_POISONED

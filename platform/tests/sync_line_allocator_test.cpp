// Blocks of whole cache lines: each starts a line, and no other block starts in a line of it.
#include "platform/sync/line_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using platform::sync::kCacheLine;
using platform::sync::LineAllocator;

std::uintptr_t Address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

// Blocks of 1 to 130 bytes, each rounded up to whole lines (1 to 3), kept alive together.
TEST(LineAllocator, EachBlockHasItsLinesToItself)
{
    LineAllocator<char> allocator;
    std::vector<std::pair<char*, std::size_t>> blocks;
    for (std::size_t size : {1u, 63u, 64u, 65u, 130u, 7u, 128u})
        for (int copy = 0; copy < 4; ++copy) blocks.emplace_back(allocator.allocate(size), size);
    for (const auto& [block, size] : blocks) {
        EXPECT_EQ(Address(block) % kCacheLine, 0u);
        const std::uintptr_t first = Address(block);
        const std::uintptr_t end = first + (size + kCacheLine - 1) / kCacheLine * kCacheLine;
        for (const auto& [other, otherSize] : blocks) {
            if (other != block) {
                EXPECT_FALSE(Address(other) >= first && Address(other) < end);
            }
        }
    }
    for (const auto& [block, size] : blocks) allocator.deallocate(block, size);
}

// The containers the shared tables use keep working on it.
TEST(LineAllocator, ServesStringsDequesAndHashTables)
{
    using Text = std::basic_string<char, std::char_traits<char>, LineAllocator<char>>;
    std::deque<Text, LineAllocator<Text>> texts;
    for (int i = 0; i < 100; ++i) texts.emplace_back(static_cast<std::size_t>(i), 'x');
    EXPECT_EQ(texts[99].size(), 99u);
    std::unordered_map<int, Text, std::hash<int>, std::equal_to<int>, LineAllocator<std::pair<const int, Text>>> byId;
    for (int i = 0; i < 1000; ++i) byId.emplace(i, Text("line ") + Text(std::to_string(i).c_str()));
    EXPECT_EQ(byId.at(734), "line 734");
    byId.erase(734);
    EXPECT_EQ(byId.count(734), 0u);
    EXPECT_EQ(byId.size(), 999u);
}

}  // namespace

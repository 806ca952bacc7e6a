// An allocator of whole cache lines, for tables that every thread reads and that are filled once
// (or seldom) by whichever thread comes first. A table from the ordinary heap lies beside that
// thread's own allocations, which it goes on writing, so each of its writes takes the shared line
// from every reader's cache; a table on lines of its own is read from each core's cache without a
// miss until it is changed.
#pragma once

#include <cstddef>
#include <new>

namespace platform::sync {

inline constexpr std::size_t kCacheLine = 64;

template <class T>
class LineAllocator {
public:
    using value_type = T;

    LineAllocator() = default;
    template <class U>
    LineAllocator(const LineAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > kMostBytes / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(::operator new(Rounded(count * sizeof(T)), kAlignment));
    }
    void deallocate(T* block, std::size_t) noexcept { ::operator delete(block, kAlignment); }

    friend bool operator==(const LineAllocator&, const LineAllocator&) noexcept { return true; }

private:
    static constexpr std::align_val_t kAlignment{kCacheLine > alignof(T) ? kCacheLine : alignof(T)};
    static constexpr std::size_t kMostBytes = ~std::size_t{0} - kCacheLine;
    // Whole lines, so that no other allocation starts in the last one.
    static constexpr std::size_t Rounded(std::size_t bytes) { return (bytes + kCacheLine - 1) / kCacheLine * kCacheLine; }
};

}  // namespace platform::sync

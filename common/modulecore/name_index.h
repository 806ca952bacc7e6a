// A table of named entries found by name in one hash and, as a rule, one comparison: the names
// placed once in an open-addressed table of twice their number, each with its entry. Where a
// name occurs more than once, the first entry in table order is found, as a walk of the table
// would find it. NameIndex is made at compile time from a constant table; NameTable at run time
// from tables put together there.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace modulecore {

// FNV-1a over the bytes of a name, folded to a word.
constexpr std::size_t NameHash(std::string_view name)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

template <std::size_t N>
class NameIndex {
public:
    // names: the entries' names in table order.
    constexpr explicit NameIndex(const std::array<std::string_view, N>& names) : names_(names)
    {
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t slot = NameHash(names[i]) & kMask;
            while (slots_[slot] != 0 && names_[slots_[slot] - 1] != names[i]) slot = (slot + 1) & kMask;
            if (slots_[slot] == 0) slots_[slot] = static_cast<std::uint32_t>(i + 1);  // a twin keeps the first
        }
    }

    // The position of the first entry named name; none when no entry is.
    constexpr std::optional<std::size_t> Find(std::string_view name) const
    {
        for (std::size_t slot = NameHash(name) & kMask; slots_[slot] != 0; slot = (slot + 1) & kMask)
            if (names_[slots_[slot] - 1] == name) return slots_[slot] - 1;
        return std::nullopt;
    }

private:
    // At least one slot in two stays empty, so that every search ends.
    static constexpr std::size_t kSlots = std::bit_ceil(2 * N + 1);
    static constexpr std::size_t kMask = kSlots - 1;

    std::array<std::string_view, N> names_;
    std::array<std::uint32_t, kSlots> slots_{};  // position + 1 of the entry named there; 0 for none
};

// Entries (not owned) by name, for at most the capacity given; the names are viewed, not kept.
template <class Entry>
class NameTable {
public:
    explicit NameTable(std::size_t capacity) : slots_(std::bit_ceil(2 * capacity + 1)) {}

    // Adds entry under name unless an entry has it already; beyond the capacity nothing is added.
    void Add(std::string_view name, const Entry* entry)
    {
        if (2 * (count_ + 1) >= slots_.size()) return;
        Slot& slot = slots_[SlotOf(name)];
        if (slot.entry != nullptr) return;
        slot = {name, entry};
        ++count_;
    }
    // The entry named name; null when none is.
    const Entry* Find(std::string_view name) const { return slots_[SlotOf(name)].entry; }

private:
    struct Slot {
        std::string_view name;
        const Entry* entry = nullptr;
    };
    // The slot of name, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view name) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = NameHash(name) & mask;
        while (slots_[slot].entry != nullptr && slots_[slot].name != name) slot = (slot + 1) & mask;
        return slot;
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// The index of a table whose entries have a `name`.
template <class Entry, std::size_t N>
constexpr NameIndex<N> IndexByName(const std::array<Entry, N>& table)
{
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) names[i] = table[i].name;
    return NameIndex<N>(names);
}

}  // namespace modulecore

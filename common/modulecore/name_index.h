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
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace modulecore {

namespace name_hash {

// Count bytes of name from at, as a little-endian word (count at most 8): loaded whole at run
// time, put together byte by byte at compile time, the same word either way.
constexpr std::uint64_t WordAt(std::string_view name, std::size_t at, std::size_t count)
{
    if (!std::is_constant_evaluated() && count == sizeof(std::uint64_t) && std::endian::native == std::endian::little) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, sizeof word);
        return word;
    }
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{static_cast<unsigned char>(name[at + i])} << (8 * i);
    return word;
}

constexpr std::uint64_t Mix(std::uint64_t hash)
{
    hash *= 0xBF58476D1CE4E5B9u;
    return hash ^ (hash >> 31);
}

}  // namespace name_hash

// A name's hash, eight bytes at a time: its length, then each whole word of it, the last eight
// bytes (which may overlap the word before) or, for a name shorter than a word, its bytes.
constexpr std::size_t NameHash(std::string_view name)
{
    using name_hash::Mix;
    using name_hash::WordAt;
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::uint64_t hash = Mix(0x9E3779B97F4A7C15u ^ name.size());
    if (name.size() < kWord) return static_cast<std::size_t>(Mix(hash ^ WordAt(name, 0, name.size())));
    for (std::size_t at = 0; at + kWord < name.size(); at += kWord) hash = Mix(hash ^ WordAt(name, at, kWord));
    return static_cast<std::size_t>(Mix(hash ^ WordAt(name, name.size() - kWord, kWord)));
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
        const std::size_t hash = NameHash(name);
        Slot& slot = slots_[SlotOf(name, hash)];
        if (slot.entry != nullptr) return;
        slot = {name, hash, entry};
        ++count_;
    }
    // The entry named name; null when none is.
    const Entry* Find(std::string_view name) const { return slots_[SlotOf(name, NameHash(name))].entry; }

private:
    // The whole hash is kept: a slot of another name is passed over without comparing names.
    struct Slot {
        std::string_view name;
        std::size_t hash = 0;
        const Entry* entry = nullptr;
    };
    // The slot of name, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view name, std::size_t hash) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = hash & mask;
        while (slots_[slot].entry != nullptr && (slots_[slot].hash != hash || slots_[slot].name != name))
            slot = (slot + 1) & mask;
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

// A table of named entries found by name in one hash and, as a rule, one comparison: the names
// placed once at compile time in an open-addressed table of twice their number, each with the
// position of its entry. Where a name occurs more than once, the first entry in table order is
// found, as a walk of the table would find it.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace modulecore {

template <std::size_t N>
class NameIndex {
public:
    // names: the entries' names in table order.
    constexpr explicit NameIndex(const std::array<std::string_view, N>& names) : names_(names)
    {
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t slot = Hash(names[i]) & kMask;
            while (slots_[slot] != 0 && names_[slots_[slot] - 1] != names[i]) slot = (slot + 1) & kMask;
            if (slots_[slot] == 0) slots_[slot] = static_cast<std::uint32_t>(i + 1);  // a twin keeps the first
        }
    }

    // The position of the first entry named name; none when no entry is.
    constexpr std::optional<std::size_t> Find(std::string_view name) const
    {
        for (std::size_t slot = Hash(name) & kMask; slots_[slot] != 0; slot = (slot + 1) & kMask)
            if (names_[slots_[slot] - 1] == name) return slots_[slot] - 1;
        return std::nullopt;
    }

private:
    // At least one slot in two stays empty, so that every search ends.
    static constexpr std::size_t kSlots = std::bit_ceil(2 * N + 1);
    static constexpr std::size_t kMask = kSlots - 1;

    // FNV-1a over the bytes of the name.
    static constexpr std::size_t Hash(std::string_view name)
    {
        std::uint64_t hash = 0xCBF29CE484222325u;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }

    std::array<std::string_view, N> names_;
    std::array<std::uint32_t, kSlots> slots_{};  // position + 1 of the entry named there; 0 for none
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

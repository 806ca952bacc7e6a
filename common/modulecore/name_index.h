// A table of named entries found by name in O(log n): the names sorted once at compile time,
// each with the position of its entry. Where a name occurs more than once, the first entry in
// table order is found, as a walk of the table would find it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace modulecore {

template <std::size_t N>
class NameIndex {
public:
    // names: the entries' names in table order.
    constexpr explicit NameIndex(const std::array<std::string_view, N>& names)
    {
        for (std::size_t i = 0; i < N; ++i) sorted_[i] = {names[i], i};
        std::sort(sorted_.begin(), sorted_.end(), [](const Slot& a, const Slot& b) {
            return a.name < b.name || (a.name == b.name && a.position < b.position);
        });
    }

    // The position of the first entry named name; none when no entry is.
    constexpr std::optional<std::size_t> Find(std::string_view name) const
    {
        const auto found = std::lower_bound(sorted_.begin(), sorted_.end(), name,
                                            [](const Slot& slot, std::string_view key) { return slot.name < key; });
        if (found == sorted_.end() || found->name != name) return std::nullopt;
        return found->position;
    }

private:
    struct Slot {
        std::string_view name;
        std::size_t position = 0;
    };
    std::array<Slot, N> sorted_{};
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

// The entry of a constant table found by its name, through an index built once at compile time.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/modulecore/name_index.h"

namespace modulecore {

// The first entry of Table named name; null when no entry is.
template <const auto& Table>
const auto* FindByName(std::string_view name)
{
    static constexpr auto kIndex = IndexByName(Table);
    const std::optional<std::size_t> found = kIndex.Find(name);
    return found ? &Table[*found] : nullptr;
}

}  // namespace modulecore

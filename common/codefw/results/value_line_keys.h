// The value keys of a module's table of value lines: the key of row I shows row I's line. Rows is
// the module's constant table, its entries named; Show writes the line of one row over the
// module's class of result lines. Included by a module's value-line table only.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/codefw/results/report_keys.h"
#include "common/modulecore/find_by_name.h"

namespace codefw {
namespace value_line_keys {

template <class Lines, const auto& Rows, auto Show, std::size_t I>
void LineAt(RTF_Results& results, std::string& line)
{
    Show(static_cast<Lines&>(results), Rows[I], line);
}

template <class Lines, const auto& Rows, auto Show, std::size_t... I>
constexpr std::array<ValueKey, sizeof...(I)> KeysOf(std::index_sequence<I...>)
{
    return {ValueKey{Rows[I].name, ValueKey::Source::Line, 0, &LineAt<Lines, Rows, Show, I>}...};
}

template <class Lines, const auto& Rows, auto Show>
inline constexpr auto kKeys = KeysOf<Lines, Rows, Show>(
    std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Rows)>>>{});

}  // namespace value_line_keys

template <class Lines, const auto& Rows, auto Show>
struct ValueLineKeys {
    using Row = std::remove_cvref_t<decltype(Rows[0])>;

    // The row of a key; null when the key is no value line.
    static const Row* FindRow(std::string_view key) { return modulecore::FindByName<Rows>(key); }

    // The report's value key of a row's name, which shows the row's line; null for any other key.
    static const ValueKey* FindKey(std::string_view key)
    {
        const Row* row = FindRow(key);
        if (!row) return nullptr;
        return &value_line_keys::kKeys<Lines, Rows, Show>[static_cast<std::size_t>(row - Rows.data())];
    }

    // 1 and the row's line for a row's name; else 0. The line is emptied first.
    static int Line(Lines& lines, std::string_view key, std::string& line)
    {
        line.clear();
        const Row* row = FindRow(key);
        if (!row) return 0;
        Show(lines, *row, line);
        return 1;
    }
};

}  // namespace codefw

// The cells of grid table 1 (rows 3..20, columns 1..4): section moduli and the section's
// dimensions. A cell without an entry has no content.
#pragma once

#include <array>
#include <span>

#include "modules/steeljp/results/result_item.h"

namespace steeljp {

inline constexpr LONG kGridFirstRow = 3;
inline constexpr LONG kGridLastRow = 20;
inline constexpr LONG kGridColumnCount = 4;

using GridRow = std::array<ItemCell, kGridColumnCount>;

// Rows 3..20 in order.
std::span<const GridRow> UltimateGridRows();
// The entry of a cell; null for a cell without one.
const ItemCell* UltimateGridCell(LONG row, LONG column);

}  // namespace steeljp

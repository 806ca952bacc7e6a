// The cells of grid table 1 (rows 3..20, columns 1..4): section moduli and the section's
// dimensions. A cell without an entry has no content.
#pragma once

#include <span>

#include "common/codefw/results/results_schema.h"
#include "modules/steeljp/results/result_item.h"

namespace steeljp {

inline constexpr LONG kGridFirstRow = 3;
inline constexpr LONG kGridLastRow = 20;

using GridRow = codefw::GridRow;

// Rows 3..20 in order.
std::span<const GridRow> UltimateGridRows();

}  // namespace steeljp

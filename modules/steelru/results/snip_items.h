// The SNiP ultimate-limit-state result items, numbered 1 to 127, and the cells of grid table 1.
// The numbering is part of the module's interface: the verification lines, the report keys and
// the results dialog read items by number.
#pragma once

#include <span>

#include "common/codefw/results/results_schema.h"

namespace steelru {

inline constexpr SHORT kSnipItemCount = 127;

// Rows for items 1..127 in item order.
std::span<const codefw::ItemRow> SnipItems();

// Grid table 1 reports no rows; its cells from row 3 to 20 still answer a direct request.
inline constexpr LONG kSnipGridFirstRow = 3;
inline constexpr LONG kSnipGridLastRow = 20;
std::span<const codefw::GridRow> SnipGridRows();

}  // namespace steelru

// The BS result items, numbered 1 to 134 after the title row 0, and the cells of grid table 1.
// The numbering is part of the module's interface: the verification lines, the report keys and
// the results dialog read items by number.
#pragma once

#include <span>

#include "common/codefw/results/results_schema.h"

namespace steeluk {

// The item count the host is told: ids 0 (titles) to 134, answered as 134.
inline constexpr SHORT kUkItemCount = 134;

// Language strings of the titles of columns 1..5.
inline constexpr int kUkFirstColumnTitle = 40;

// Rows for items 1..134 in item order.
std::span<const codefw::ItemRow> UkItems();

// Grid table 1 reports no rows; its cells from row 2 to 20 still answer a direct request.
inline constexpr LONG kUkGridFirstRow = 2;
inline constexpr LONG kUkGridLastRow = 20;
std::span<const codefw::GridRow> UkGridRows();
// Lines 19 and 20 (the second fibre about y and z) apply to a section outside classes 1 and 2
// whose fibres about that axis lie 1e-6 or more apart.
LONG UkGridColumnInfo(codefw::TAB_Record& results, LONG line, LONG& flag);

}  // namespace steeluk

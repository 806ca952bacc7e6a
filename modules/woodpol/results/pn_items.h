// woodpol's ultimate result items 1 to 94 and the cells of grid table 1.
#pragma once

#include <span>

#include "common/codefw/results/result_item.h"
#include "common/codefw/results/results_schema.h"
#include "common/codefw/results/tab_record.h"

namespace woodpol {

// Language strings of the column titles (columns 1..5: 21000..21004).
inline constexpr int kPnFirstColumnTitle = 21000;
// The cells of grid table 1 start at row 3.
inline constexpr LONG kPnGridFirstRow = 3;

std::span<const codefw::ItemRow> PnUltimateItems();
std::span<const codefw::GridRow> PnGridRows();
// Grid table 1's column attribute: 0, with the flag 1 for columns 13 and 15.
LONG PnGridColumnInfo(codefw::TAB_Record& results, LONG column, LONG& flag);

}  // namespace woodpol

// The NS result items, numbered 1 to 102 after the title row 0, and the cells of grid table 1.
// The numbering is part of the module's interface: the verification lines, the report keys and
// the results dialogs read items by number.
#pragma once

#include <span>

#include "common/codefw/results/results_schema.h"

namespace steelno {

inline constexpr SHORT kNsItemCount = 102;

// Language strings of the titles of columns 1..5.
inline constexpr int kNsFirstColumnTitle = 309;

// Rows for items 1..102 in item order.
std::span<const codefw::ItemRow> NsItems();

// Grid table 1 reports no rows; its cells from row 2 to 20 still answer a direct request.
inline constexpr LONG kNsGridFirstRow = 2;
inline constexpr LONG kNsGridLastRow = 20;
std::span<const codefw::GridRow> NsGridRows();
// Which cells exist for the section class of the results.
bool NsGridCellShown(codefw::TAB_Record& results, LONG row, LONG column);
// Columns 19 and 20 (the second fibre about y and z) apply to an asymmetric section in an
// elastic class only.
LONG NsGridColumnInfo(codefw::TAB_Record& results, LONG column, LONG& flag);

}  // namespace steelno

// A module's results as data: its item lists, grid table 1, title and verdict texts, and the
// shape of its results lattice.
#pragma once

#include <array>
#include <span>

#include "common/codefw/results/result_item.h"

namespace codefw {

// Two tables (ultimate items, then serviceability items, each with its grid table) or one chain
// of items whose serviceability grid is an empty table of one column.
enum class LatticeShape : unsigned char { TwoTables, SingleChain };

// The answers of grid table 2 when the serviceability part has no grid of its own.
struct ServiceGridAnswers {
    LONG sizeResult = 0;
    LONG sizeCount = 0;
    LONG columnResult = 0;
    LONG flaggedColumn = 0;   // the column whose flag is 1
    bool flagsEveryColumn = false;
};

inline constexpr ServiceGridAnswers kTwoTablesServiceGrid{0, 0, 0, 3, false};
inline constexpr ServiceGridAnswers kSingleChainServiceGrid{0, 1, 0, 0, true};

inline constexpr LONG kGridColumnCount = 4;

using GridRow = std::array<ItemCell, kGridColumnCount>;

struct ResultsSchema {
    LatticeShape shape = LatticeShape::TwoTables;
    // Items 1..n of the ultimate part (the whole chain for a single chain), then the items of the
    // serviceability part numbered on from n + 1.
    std::span<const ItemRow> ultimateItems;
    std::span<const ItemRow> serviceItems;
    int firstColumnTitle = 0;  // language strings of the titles of columns 1..5
    VerdictTexts verdicts;
    // Cells of grid table 1 from row gridFirstRow on; a cell without an entry has no content.
    std::span<const GridRow> gridRows;
    LONG gridFirstRow = 0;
    // Column attribute of grid table 1; none: 1 with the flag 0 for every column.
    LONG (*gridColumnInfo)(TAB_Record& results, LONG column, LONG& flag) = nullptr;
    // Whether a cell of grid table 1 that has an entry exists for these results (a cell the
    // results leave out answers as one without content); none: every cell with an entry.
    bool (*gridCellShown)(TAB_Record& results, LONG row, LONG column) = nullptr;

    constexpr ServiceGridAnswers ServiceGrid() const
    {
        return shape == LatticeShape::TwoTables ? kTwoTablesServiceGrid : kSingleChainServiceGrid;
    }
};

}  // namespace codefw

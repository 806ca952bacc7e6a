// A module's results as data: its item lists, grid table 1, title and verdict texts, and the
// shape of its results lattice. The module names it as `kSchema` of its results description M:
//
//   struct M {
//       using Record = ...;      // the results record (with Reset() and its text block `text`)
//       using Definition = ...;  // the member definition struct behind the record handle
//       static constexpr const HostValueTables& kHostValues = ...;
//       static constexpr CreateDefinitionRecordFn kCreateRecord = ...;
//       static const ResultsSchema<M> kSchema;
//       static const ResultsObjectSpec<Record> kObject;
//   };
#pragma once

#include <array>
#include <span>

#include "common/codefw/results/result_item.h"
#include "hostapi/host_data_stream.h"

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

template <class M>
using GridRow = std::array<ItemCell<M>, kGridColumnCount>;

template <class M>
struct ResultsSchema {
    LatticeShape shape = LatticeShape::TwoTables;
    // Items 1..n of the ultimate part (the whole chain for a single chain), then the items of the
    // serviceability part numbered on from n + 1.
    std::span<const ItemRow<M>> ultimateItems;
    std::span<const ItemRow<M>> serviceItems;
    int firstColumnTitle = 0;  // language strings of the titles of columns 1..5
    VerdictTexts verdicts;
    // Cells of grid table 1 from row gridFirstRow on; a cell without an entry has no content.
    std::span<const GridRow<M>> gridRows;
    LONG gridFirstRow = 0;
    // Column attribute of grid table 1; none: 1 with the flag 0 for every column.
    LONG (*gridColumnInfo)(TAB_Record<M>& results, LONG column, LONG& flag) = nullptr;

    constexpr ServiceGridAnswers ServiceGrid() const
    {
        return shape == LatticeShape::TwoTables ? kTwoTablesServiceGrid : kSingleChainServiceGrid;
    }
};

// What the results object reads of a module's results record.
template <class Record>
struct ResultsObjectSpec {
    int (*read)(HostDataStream* stream, Record& record);  // 1 done; a failed read leaves record
    int (*write)(const Record& record, HostDataStream* stream);
    LONG Record::*status;
    // Values 0..3: slenderness y, slenderness z, governing ratio, limit ratio.
    double Record::*values[4];
    const char* languageName;  // of the language library the dialog loads when none is held
    int resultsDialogTemplate;
};

}  // namespace codefw

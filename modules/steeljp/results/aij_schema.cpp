// steeljp's results as the framework reads them: two tables (98 ultimate items, no
// serviceability items), grid table 1, the texts of the column titles and verdicts, and what the
// results object reads of the record.
#include "modules/steeljp/calc/result_stream.h"
#include "modules/steeljp/results/aij_items.h"
#include "modules/steeljp/results/grid_ultimate.h"

namespace steeljp {

// The item and grid tables are their files' own; their spans are taken at start-up.
const codefw::ResultsSchema<AijResults> AijResults::kSchema{
    .shape = codefw::LatticeShape::TwoTables,
    .ultimateItems = AijItems(),
    .serviceItems = {},
    .firstColumnTitle = 21000,
    .verdicts = {.passed = verdict_text::kPassed,
                 .failed = verdict_text::kFailed,
                 .limitNotMet = verdict_text::kLimitNotMet,
                 .slenderFailed = verdict_text::kSlenderFailed},
    .gridRows = UltimateGridRows(),
    .gridFirstRow = kGridFirstRow,
};

constinit const codefw::ResultsObjectSpec<CODE_Result> AijResults::kObject{
    .read = &ReadResultsRecord,
    .write = &WriteResultsRecord,
    .status = &CODE_Result::status,
    .values = {&CODE_Result::reportLamY, &CODE_Result::reportLamZ, &CODE_Result::governingRatio,
               &CODE_Result::limitRatio},
    .languageName = "steeljp",
    .resultsDialogTemplate = 12063,
};

}  // namespace steeljp

// steeljp's results as the framework reads them: two tables (98 ultimate items, no
// serviceability items), grid table 1, the texts of the column titles and verdicts, the report
// keys, the lines and the results dialog, and what the results object reads of the record.
#include "common/codefw/results/results_schema.h"
#include "modules/steeljp/calc/result_fields.h"
#include "modules/steeljp/results/aij_items.h"
#include "modules/steeljp/results/grid_ultimate.h"
#include "modules/steeljp/results/report_keys.h"
#include "modules/steeljp/results/resdlg_ultimate_dlg.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {

namespace {

// The item and grid tables are their files' own; their spans are taken at start-up.
const codefw::ResultsSchema kAijSchema{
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

std::unique_ptr<codefw::ResultsRecord> CreateAijRecord()
{
    return std::make_unique<AijResultRecord>(kAijResultFields);
}

std::unique_ptr<codefw::RTF_Results> CreateAijResults(const codefw::ResultsModule&)
{
    return std::make_unique<RES_Results>();
}

std::unique_ptr<codefw::ResultsDialog> CreateAijDialog(const codefw::RTF_Results& results)
{
    return std::make_unique<RESDLG_UltimateDlg>(results);
}

}  // namespace

constinit const codefw::ResultsModule kAijResults{
    .hostValues = &kHostValues,
    .createDefinition = &CreateDefinitionRecord,
    .createRecord = &CreateAijRecord,
    .schema = &kAijSchema,
    .reportKeys = &kAijReportKeys,
    .createResults = &CreateAijResults,
    .createDialog = &CreateAijDialog,
    .languageName = "steeljp",
    .resultsDialogTemplate = 12063,
};

}  // namespace steeljp

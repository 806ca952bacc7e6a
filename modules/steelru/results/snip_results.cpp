// steelru's results description: its record, two tables (127 ultimate items, no serviceability
// items), the cells of grid table 1, the texts of the column titles and verdicts, the lines and
// report keys.
#include "modules/steelru/results/snip_results.h"

#include "modules/steelru/results/resdlg_ultimate_dlg.h"

#include "common/codefw/results/mres_results.h"
#include "common/codefw/results/report_keys.h"
#include "common/codefw/results/results_schema.h"
#include "modules/steelru/calc/result_fields.h"
#include "modules/steelru/definition/steelru_record.h"
#include "modules/steelru/results/snip_items.h"
#include "modules/steelru/results/report_keys.h"
#include "modules/steelru/results/res_results.h"
#include "modules/steelru/results/snip_items_rules.h"
#include "modules/steelru/tables/host_tables.h"

namespace steelru {
namespace {

constexpr int kFirstColumnTitle = 21000;  // 21000..21004

// The item and grid tables are their files' own; their spans are taken at start-up. Verdicts
// the framework judges are a ratio against 1.0 (passes, fails) and the limit slenderness.
const codefw::ResultsSchema kSnipSchema{
    .shape = codefw::LatticeShape::TwoTables,
    .ultimateItems = SnipItems(),
    .serviceItems = {},
    .firstColumnTitle = kFirstColumnTitle,
    .verdicts = {.passed = items::kTextPasses,
                 .failed = items::kTextFails,
                 .limitNotMet = items::kTextLimitExceeded,
                 .slenderFailed = items::kTextLimitReached},
    .gridRows = SnipGridRows(),
    .gridFirstRow = kSnipGridFirstRow,
};

std::unique_ptr<codefw::ResultsRecord> CreateSnipRecord()
{
    return std::make_unique<SnipResultRecord>(kSnipResultFields);
}

std::unique_ptr<codefw::RTF_Results> CreateSnipLines(const codefw::ResultsModule& module)
{
    return std::make_unique<RES_Results>(module);
}

}  // namespace

constinit const codefw::ResultsModule kSnipResults{
    .hostValues = &kHostValues,
    .createDefinition = &CreateDefinitionRecord,
    .createRecord = &CreateSnipRecord,
    .schema = &kSnipSchema,
    .reportKeys = &kSnipReportKeys,
    .createResults = &CreateSnipLines,
    .createDialog = &RESDLG_UltimateDlg::Create,
    .languageName = "stlr",
    .resultsDialogTemplate = 12063,
};

std::unique_ptr<codefw::MemberResults> CreateMemberResults()
{
    return std::make_unique<codefw::MRES_Results>(kSnipResults);
}

}  // namespace steelru

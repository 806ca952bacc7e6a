// steelno's results description: its record, one chain of result items with an empty
// serviceability grid, the cells of grid table 1, the texts of the column titles and verdicts,
// the lines and report keys.
#include "modules/steelno/results/ns_results.h"

#include "common/codefw/results/mres_results.h"
#include "common/codefw/results/report_keys.h"
#include "common/codefw/results/results_schema.h"
#include "modules/steelno/results/report_keys.h"
#include "modules/steelno/results/res_results.h"
#include "modules/steelno/definition/steelno_record.h"
#include "modules/steelno/results/ns_formula_rows.h"
#include "modules/steelno/results/ns_items.h"
#include "modules/steelno/results/resdlg_service_dlg.h"
#include "modules/steelno/results/resdlg_ultimate_dlg.h"
#include "modules/steelno/tables/host_tables.h"

namespace steelno {
namespace {

// One chain of 102 items after the title row; the grid cells of table 1 follow the section
// class. Verdicts the framework judges are a ratio against 1.0 and the limit slenderness.
const codefw::ResultsSchema kNsSchema{
    .shape = codefw::LatticeShape::SingleChain,
    .ultimateItems = NsItems(),
    .serviceItems = {},
    .firstColumnTitle = kNsFirstColumnTitle,
    .verdicts = {.passed = items::kTextSatisfied,
                 .failed = items::kTextNotSatisfied,
                 .limitNotMet = items::kTextNotSatisfied,
                 .slenderFailed = items::kTextLimitExceeded},
    .gridRows = NsGridRows(),
    .gridFirstRow = kNsGridFirstRow,
    .gridColumnInfo = &NsGridColumnInfo,
    .gridCellShown = &NsGridCellShown,
};

std::unique_ptr<codefw::ResultsRecord> CreateNsRecord() { return std::make_unique<NsResultRecord>(kNsResultFields); }

std::unique_ptr<codefw::RTF_Results> CreateNsLines(const codefw::ResultsModule& module)
{
    return std::make_unique<RES_Results>(module);
}

}  // namespace

constinit const codefw::ResultsModule kNsResults{
    .hostValues = &kHostValues,
    .createDefinition = &CreateDefinitionRecord,
    .createRecord = &CreateNsRecord,
    .schema = &kNsSchema,
    .reportKeys = &kNsReportKeys,
    .createResults = &CreateNsLines,
    .createDialog = &RESDLG_UltimateDlg::Create,
    .languageName = "stno",
    .resultsDialogTemplate = 12063,
    .createServiceDialog = &RESDLG_ServiceDlg::Create,
    .serviceDialogTemplate = 12065,
};

std::unique_ptr<codefw::MemberResults> CreateMemberResults()
{
    return std::make_unique<codefw::MRES_Results>(kNsResults);
}

}  // namespace steelno

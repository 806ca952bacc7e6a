// steeluk's results description: its record, one chain of 134 result items with an empty
// serviceability grid, the cells of grid table 1, the column titles, the lines and report keys.
#include "modules/steeluk/results/uk_results.h"

#include "common/codefw/results/mres_results.h"
#include "common/codefw/results/results_schema.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/results/report_keys.h"
#include "modules/steeluk/results/res_results.h"
#include "modules/steeluk/results/resdlg_ultimate_dlg.h"
#include "modules/steeluk/results/uk_items.h"
#include "modules/steeluk/results/uk_items_rules.h"
#include "modules/steeluk/tables/host_tables.h"

namespace steeluk {
namespace {

// The verdicts of item 134 follow the status (uk_items_rules), so the framework's verdict cells
// are not used.
const codefw::ResultsSchema kUkSchema{
    .shape = codefw::LatticeShape::SingleChain,
    .ultimateItems = UkItems(),
    .serviceItems = {},
    .firstColumnTitle = kUkFirstColumnTitle,
    .verdicts = {},
    .gridRows = UkGridRows(),
    .gridFirstRow = kUkGridFirstRow,
    .gridColumnInfo = &UkGridColumnInfo,
    .gridCellShown = nullptr,
};

std::unique_ptr<codefw::ResultsRecord> CreateUkRecord() { return std::make_unique<UkResultRecord>(); }

std::unique_ptr<codefw::RTF_Results> CreateUkLines(const codefw::ResultsModule& module)
{
    return std::make_unique<RES_Results>(module);
}

}  // namespace

// The ultimate (template 11992) and serviceability (12065) results dialogs open on slot 28.
constinit const codefw::ResultsModule kUkResults{
    .hostValues = &kHostValues,
    .createDefinition = &CreateDefinitionRecord,
    .createRecord = &CreateUkRecord,
    .schema = &kUkSchema,
    .reportKeys = &kUkReportKeys,
    .createResults = &CreateUkLines,
    .createDialog = &RESDLG_UltimateDlg::Create,
    .languageName = "stuk",
    .resultsDialogTemplate = 11992,
    .createServiceDialog = &RESDLG_ServiceDlg::Create,
    .serviceDialogTemplate = 12065,
};

std::unique_ptr<codefw::MemberResults> CreateMemberResults()
{
    return std::make_unique<codefw::MRES_Results>(kUkResults);
}

}  // namespace steeluk

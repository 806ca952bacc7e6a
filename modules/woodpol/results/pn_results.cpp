/*
 * Ties woodpol's result record, item tables, report keys and dialogs into one table, kPnResults,
 * through whose function pointers the framework reaches the module. CreateMemberResults hands that
 * table to a framework results object, and the table's createRecord entry supplies the
 * PnResultsRecord behind it. The record keeps two things in step: the calculated value, which
 * travels through the stream, and the load cases behind unanswered deflection checks, which do
 * not.
 */
#include "modules/woodpol/results/pn_results.h"

#include "common/codefw/results/mres_results.h"
#include "common/codefw/results/report_keys.h"
#include "common/codefw/results/results_schema.h"
#include "modules/woodpol/calc/pn_result_stream.h"
#include "modules/woodpol/definition/woodpol_record.h"
#include "modules/woodpol/detail/pn_detail_results.h"
#include "modules/woodpol/dialogs/dtrdlg_run.h"
#include "modules/woodpol/host/pn_check.h"
#include "modules/woodpol/host/pn_host_tables.h"
#include "modules/woodpol/results/pn_items.h"
#include "modules/woodpol/results/pn_report_keys.h"
#include "modules/woodpol/results/pn_service.h"
#include "modules/woodpol/results/resdlg_service_dlg.h"
#include "modules/woodpol/results/resdlg_ultimate_dlg.h"

namespace woodpol {
namespace {

// The ultimate items 1 to 94 with grid table 1, then the serviceability items 95 to 120 and the
// items counted on to 214. Item 94's verdict follows the status (pn_items_rules), so the
// framework's verdict cells are not used.
const codefw::ResultsSchema kPnSchema{
    .shape = codefw::LatticeShape::TwoTables,
    .ultimateItems = PnUltimateItems(),
    .serviceItems = PnServiceItems(),
    .firstColumnTitle = kPnFirstColumnTitle,
    .verdicts = {},
    .gridRows = PnGridRows(),
    .gridFirstRow = kPnGridFirstRow,
    .gridColumnInfo = &PnGridColumnInfo,
    .gridCellShown = nullptr,
};

// PnRecordOf and PnCauseCasesOf cast the record to PnResultsRecord without a check, so this must
// create that type or one derived from it.
std::unique_ptr<codefw::ResultsRecord> CreatePnRecord() { return std::make_unique<PnResultsRecord>(); }

std::unique_ptr<codefw::RTF_Results> CreatePnLines(const codefw::ResultsModule& module)
{
    return std::make_unique<codefw::RTF_Results>(module);
}

}  // namespace

bool PnResultsRecord::CopyFrom(const codefw::ResultsRecord& other)
{
    const auto* same = dynamic_cast<const PnResultsRecord*>(&other);
    // Tested before the first assignment, so a refused copy leaves both members as they were.
    if (same == nullptr) return false;
    value = same->value;
    // Copied with the value, since the deflection lines name a load case from here for a cause
    // stored in the value.
    causeCases = same->causeCases;
    return true;
}

int PnResultsRecord::Read(HostDataStream* stream)
{
    const int read = ReadResultsRecord(stream, value);
    // The stream carries no cases; left in place, the old ones would make a deflection line name a
    // load case of the previous record instead of the general wording.
    if (read == 1) causeCases = {};
    return read;
}

void PnResultsRecord::TakeBeside(const codefw::CodeCheck& check)
{
    const auto* own = dynamic_cast<const PnCheck*>(&check);
    // Replaces the cases only and leaves the value alone; a foreign check empties them, so none
    // outlive their calculation.
    causeCases = own != nullptr ? own->DeflectionCauses() : timbercommon::CauseCases{};
}

// The cases are not written, so a record written and read back has lost them.
int PnResultsRecord::Write(HostDataStream* stream) const { return WriteResultsRecord(value, stream); }

double PnResultsRecord::Value(int which) const
{
    switch (which) {
    case 0: return value.LambdaYCopy;
    case 1: return value.LambdaZCopy;
    case 2: return value.Ratio;
    case 3: return value.LimitRatio;
    default: return 0.0;
    }
}

// Slot 28 opens the ultimate (template 12063) and the serviceability (12065) results dialogs,
// and the detailed-check dialog (12075) as kind 2.
constinit const codefw::ResultsModule kPnResults{
    .hostValues = &kHostValues,
    .createDefinition = &CreateDefinitionRecord,
    .createRecord = &CreatePnRecord,
    .schema = &kPnSchema,
    .reportKeys = &kPnReportKeys,
    .createResults = &CreatePnLines,
    .createDialog = &RESDLG_UltimateDlg::Create,
    .languageName = "timbra",
    .resultsDialogTemplate = 12063,
    .createServiceDialog = &RESDLG_ServiceDlg::Create,
    .serviceDialogTemplate = 12065,
    .createDetailed = &CreatePnDetailReport,
    .runDetailedDialog = &RunPnDetailedDialog,
    .deflectionChecks = &kPnOwnDeflectionChecks,
};

std::unique_ptr<codefw::MemberResults> CreateMemberResults()
{
    // The caller owns the object; kPnResults has static storage, so a reference to it does not
    // dangle when this function returns.
    return std::make_unique<codefw::MRES_Results>(kPnResults);
}

}  // namespace woodpol

// A module's results as the framework's results classes take them: plain data that the module
// defines once and every results object of the module points to.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/codefw/definition_record.h"
#include "common/codefw/int_value_table.h"
#include "common/codefw/results/detailed_report.h"
#include "platform/com/types.h"
#include "platform/ui/win_types.h"

struct IQDsnMembRes;

namespace codefw {

class ModuleContext;
class ResultsRecord;
class RTF_Results;
class ResultsDialog;
struct ResultsSchema;
struct ReportKeys;
class TAB_Record;

// A module's own deflection checks 0..3 (y, z, displacement x, displacement y) over its results:
// the record, the held definition and the member length. Whether a check is on; its ratio with
// the sign of the deflection, none when it cannot be formed; its text; and the part of it not
// checked beside a part that fails it, with why (IDeflectionCheckParts; none: no such part).
struct OwnDeflectionChecks {
    LONG (*active)(TAB_Record& results, int check);
    std::optional<double> (*ratio)(TAB_Record& results, int check);
    std::string (*text)(TAB_Record& results, int check);
    std::string (*uncheckedPart)(TAB_Record& results, int check) = nullptr;
};

// Every entry is needed except those that say what their absence means.
struct ResultsModule {
    const HostValueTables* hostValues = nullptr;
    CreateDefinitionRecordFn createDefinition = nullptr;
    std::unique_ptr<ResultsRecord> (*createRecord)() = nullptr;
    const ResultsSchema* schema = nullptr;
    const ReportKeys* reportKeys = nullptr;  // none: every key is unknown
    // The module's results with its lines, over this description.
    std::unique_ptr<RTF_Results> (*createResults)(const ResultsModule& module) = nullptr;
    // Its results dialog over a copy of results; none: the module shows no results dialog.
    std::unique_ptr<ResultsDialog> (*createDialog)(const RTF_Results& results) = nullptr;
    const char* languageName = "";  // of the language library the dialog loads when none is held
    int resultsDialogTemplate = 0;
    // Its serviceability results dialog over a copy of results; none: the module shows none.
    std::unique_ptr<ResultsDialog> (*createServiceDialog)(const RTF_Results& results) = nullptr;
    int serviceDialogTemplate = 0;
    // Its detailed checks over its results; none: the module has no detailed checks.
    CreateDetailedReportFn createDetailed = nullptr;
    // Its modal detailed-check dialog over those checks, under parent (null: none); owner is the
    // results object the host is notified with. None: no detailed-check dialog.
    void (*runDetailedDialog)(DetailedReport& detailed, IQDsnMembRes* owner, ModuleContext* context,
                              HWND parent) = nullptr;
    // Its own deflection checks of the results object's slots 14 to 16; none: the record's values
    // paired with the definition's limits, where the module pairs them.
    const OwnDeflectionChecks* deflectionChecks = nullptr;
};

}  // namespace codefw

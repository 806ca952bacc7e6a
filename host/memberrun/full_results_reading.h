// What the host asks a results object for its full results: the object made ready (language,
// units, definition, host data), then every result item with its columns, both grid tables and
// every field of each of the module's report templates, the keys made once as the host keeps
// them. The benchmarks of every module time it, and check its texts as they go.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/memberrun/report_template.h"
#include "host/memberrun/text_content.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

namespace codecheck {

struct KeptReportField {
    ReportFieldKind kind;
    platform::BStr key;
    // A value key whose line must have content when the module handles it.
    bool expected = false;
};

using KeptReportFields = std::vector<KeptReportField>;

// The fields of the template file; throws std::runtime_error when it cannot be read.
KeptReportFields LoadKeptReportFields(const std::string& path);
// For a module whose handled value keys all have their lines: marks every value key expected
// but those named as legitimately empty at the point read; throws std::runtime_error for a name
// that is no value key of the fields.
void ExpectValues(KeptReportFields& fields, std::initializer_list<std::string_view> mayBeEmpty);

// What a results object is handed before it is asked for texts; none of it may be null.
struct ResultsBinding {
    LONG language;
    HostUnitService* units;
    IQDsnMembDef* definition;
    HostMemberData* member;
    HostSectionData* section;
    HostForcesData* forces;
};

// Null when every call succeeded, else what failed. The tally counts the texts with content and
// names the first that should have had content and did not: the item titles, a grid cell the
// module calls not empty, a text key the module handled, a value key marked expected that the
// module handled, a report template whose every field came back empty; any text that is a
// stand-in. (A shown item may be empty, a separator heading.) A module without its language
// library fails it.
const char* PrepareResults(IQDsnMembRes* results, const ResultsBinding& binding);
// shown: the codes of the items shown, the titles (0) first.
const char* AskItems(IQDsnMembRes* results, std::vector<LONG>& shown, TextTally& tally);
void AskTables(IQDsnMembRes* results, const std::vector<LONG>& shown, TextTally& tally);
const char* AskReportFields(IQDsnMembRes* results, const KeptReportFields& fields, TextTally& tally);
// The name of the results object's report template; throws std::runtime_error when it does
// not answer.
std::string ReportTemplateName(IQDsnMembRes* results);
// The template's name, every item, both grid tables and the fields of every template given.
const char* ReadFullResults(IQDsnMembRes* results, const std::vector<KeptReportFields>& templates,
                            TextTally& tally);

// A results object of the point the calculation checked last (slot 25), made ready and read
// whole; null when every call succeeded, else what failed.
const char* ReadCalculationResults(IQDsnMembCalc& calc, const ResultsBinding& binding,
                                   const std::vector<KeptReportFields>& templates, TextTally& tally);
// The report template file such a results object names, read from folder. Throws
// std::runtime_error naming the step that failed.
KeptReportFields LoadCalculationReport(IQDsnMembCalc& calc, const ResultsBinding& binding, const std::string& folder);

}  // namespace codecheck

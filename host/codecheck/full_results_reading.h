// What the host asks a results object for its full results: the object made ready (language,
// units, definition, host data), then every result item with its columns and every field of the
// module's report template, the keys made once as the host keeps them. The benchmarks of every
// module time it.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/report_template.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

namespace codecheck {

struct KeptReportField {
    ReportFieldKind kind;
    platform::BStr key;
};

using KeptReportFields = std::vector<KeptReportField>;

// The fields of the template file; throws std::runtime_error when it cannot be read.
KeptReportFields LoadKeptReportFields(const std::string& path);

// What a results object is handed before it is asked for texts; none of it may be null.
struct ResultsBinding {
    LONG language;
    HostUnitService* units;
    IQDsnMembDef* definition;
    HostMemberData* member;
    HostSectionData* section;
    HostForcesData* forces;
};

// Null when every call succeeded, else what failed. answered counts the texts that are not
// empty: a module without its language library answers none.
const char* PrepareResults(IQDsnMembRes* results, const ResultsBinding& binding);
const char* AskItems(IQDsnMembRes* results, int& answered);
const char* AskReportFields(IQDsnMembRes* results, const KeptReportFields& fields, int& answered);
// The name of the results object's report template; throws std::runtime_error when it does
// not answer.
std::string ReportTemplateName(IQDsnMembRes* results);
// The template's name, every item and every field.
const char* ReadFullResults(IQDsnMembRes* results, const KeptReportFields& fields, int& answered);

}  // namespace codecheck

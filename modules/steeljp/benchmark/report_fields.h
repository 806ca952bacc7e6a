// What the host asks a results object for its report: every result item with its columns, and
// every field of the module's report template, the keys made once as the host keeps them.
#pragma once

#include <string>
#include <vector>

#include "host/codecheck/report_template.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/bstr.h"

namespace steeljp_bench {

struct ReportField {
    codecheck::ReportFieldKind kind;
    platform::BStr key;
};

using ReportFields = std::vector<ReportField>;

// The fields of the template file; throws std::runtime_error when it cannot be read.
ReportFields LoadReportFields(const std::string& path);

// Null when every call succeeded, else what failed. answered counts the texts that are not
// empty: a module without its language library answers none.
const char* AskItems(IQDsnMembRes* results, int& answered);
const char* AskReportFields(IQDsnMembRes* results, const ReportFields& fields, int& answered);

}  // namespace steeljp_bench

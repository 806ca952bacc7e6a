// The detailed report of a results object in its detailed mode, filled as the host fills it: a
// condition asked and its block kept when it holds, a table counted and its block asked once per
// row after the row is set (IQDsnMembRes slot 40), each value and text key asked where it stands.
#pragma once

#include <string>
#include <vector>

#include "host/memberrun/check_run.h"
#include "host/memberrun/report_template.h"

struct IQDsnMembRes;

namespace codecheck {

struct FilledDetailedReport {
    std::vector<ReportAnswer> answers;  // every field asked, in the order asked
    std::vector<std::string> texts;     // the texts the filled report shows
    std::string problem;                // the first field the module answers not, or with a stand-in
};

// A block of a field the module does not answer is left out; a table's rows are capped at
// kMostReportTableRows (the problem says so).
FilledDetailedReport FillDetailedReport(IQDsnMembRes* results, const ReportTemplate& report);

}  // namespace codecheck

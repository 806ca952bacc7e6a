// What codecheck asks a results object, the same for every module: the verification lines, the
// result items that are present and the answers to the fields of a report template.
#pragma once

#include <string>
#include <vector>

#include "host/memberrun/check_run.h"
#include "host/memberrun/report_template.h"

struct IQDsnMembRes;

namespace codecheck {

// The value keys "VerifLine1", "VerifLine2", ... up to the first the module does not know
// (handled 0); the empty ones are left out.
std::vector<std::string> ReadVerificationLines(IQDsnMembRes* results);

// The first text of a value key; empty for a key the module does not know.
std::string ReadReportValue(IQDsnMembRes* results, const std::string& key);

// Item 0 (the column titles), then every item up to the module's count that it says is present.
std::vector<ItemRow> ReadItems(IQDsnMembRes* results);

// The module's answer to one field of a report template.
ReportAnswer AskReportField(IQDsnMembRes* results, const ReportField& field);

// The module's answer to each field, in the template's order.
std::vector<ReportAnswer> ReadReport(IQDsnMembRes* results, const ReportTemplate& report);

}  // namespace codecheck

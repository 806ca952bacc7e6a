// A report template filled with a module's answers, as the host fills it: a condition keeps its
// block when the module's answer matches, a table repeats its block once per row the module
// counts, and each value or text key is replaced by the module's text (an empty text shows
// nothing).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/memberrun/check_run.h"

namespace codecheck {

// The most rows a table block repeats: a count beyond it is no table of one member's results.
inline constexpr LONG kMostReportTableRows = 10000;

// The texts of the kept fields, in order, answers being the module's answers to every field of
// the template (ReportTemplate order). Throws std::runtime_error naming the first key of a kept
// block that the module does not answer or answers with a stand-in (IsStandIn: a base's
// placeholder, a conversion left in, a number without text), and a table that counts more than
// kMostReportTableRows.
std::vector<std::string> FillReport(std::span<const ReportAnswer> answers);

// What is wrong with the module's answer to a field for the filled report, as FillReport throws
// it; empty when nothing is.
std::string ReportAnswerProblem(const ReportAnswer& answer);

}  // namespace codecheck

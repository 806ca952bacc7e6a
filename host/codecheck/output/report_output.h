// The answers of a report's fields as the printout shows them: one line each in the text, one
// object each in the JSON document.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <vector>

#include "host/memberrun/check_run.h"

namespace codecheck {

// "  <title>:" and a field a line: "    value TC_VerLine: ...", "    condition X=Y: 1".
void PrintReport(const char* title, const std::vector<ReportAnswer>& answers, std::ostream& out);
// [{"kind", "key", "result", "text" (of a value or text key)}, ...].
nlohmann::ordered_json ReportJson(const std::vector<ReportAnswer>& answers);

}  // namespace codecheck

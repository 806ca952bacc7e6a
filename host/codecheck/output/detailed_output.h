// The member's detailed checks as the printout shows them, after its points and messages: the
// point whose results they ran on, each check with its outcome, ratio and verification lines (or
// why it is not checkable), and with --report the detailed report's fields.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "host/codecheck/drive/detailed_checks_result.h"

namespace codecheck {

// "detailed checks on the results of point 2 at 0.5: failed" and a check a line:
// "  Notch at a support: failed, ratio 1.2345" with its lines indented below it.
void PrintDetailedChecks(const DetailedChecksResult& detailed, std::ostream& out);

// {"point", "position", "verdict", "stopped" (when a refusal stopped the run), "notRun" (when
// they did not run), "checks": [{"check", "opening" (an opening's number), "title", "outcome",
// "ratio", "lines", "verification", "reason" (when not checkable)}], "report" (with --report)}.
nlohmann::ordered_json DetailedChecksJson(const DetailedChecksResult& detailed);

}  // namespace codecheck

// The summary after a member's points, as text and as members of the JSON document.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "host/codecheck/output/member_summary.h"

namespace codecheck {

// "governing: point 2 at 0.5 (x = 2 m), ratio 0.7312, passed; check Sig_m,y,d/f m,y,d [5.1.6b]",
// "not checked: 2 points (3, 4), the strength checks of 1 point (1), the deflections of 1 point
// (2) and the detailed checks (...), because: ..." naming what was not, and "verdict: ...".
void PrintSummary(const MemberSummary& summary, std::ostream& out);

// The summary's lines after their words: "point 2 at 0.5 (x = 2 m), ratio 0.7312, passed; check
// Sig_m,y,d/f m,y,d [5.1.6b]" ("none, no point was checked"), and what was not checked with why
// (empty when everything asked was).
std::string GoverningText(const MemberSummary& summary);
std::string NotCheckedSummaryText(const MemberSummary& summary);

// {"ratio", "governingPoint", "governingCheck", "notChecked", "verdict", "passed"}; a value the
// member has none of is null. "notChecked" holds "points", "strengthChecksOfPoints",
// "deflectionsOfPoints" and "detailedChecks" where any, and "reasons".
nlohmann::ordered_json SummaryJson(const MemberSummary& summary);

// "1.1313", "5.6000e+301" from a million on, or "out of range" for a ratio that is not finite.
std::string RatioText(double ratio);

// A point's heading after its place, in the words of all its checks, deflections included:
// "passed, ratio 0.9141", "failed, ratio 0.1016" beside deflections that failed; a point the
// module did not check shows its word alone ("not checked"): the number of a check that stopped
// is no result.
std::string StatusAndRatioText(const PointResult& point, const CheckedMember& member);
// That ratio in the JSON: null where the heading shows none, or where it is not finite.
nlohmann::ordered_json ShownRatioJson(const PointResult& point, const CheckedMember& member);

}  // namespace codecheck

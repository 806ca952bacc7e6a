// What the detailed report says of the detailed checks the last run was asked for: the outcome of
// each check ("IsOK", "IsNotOK", or "IsNotCheckable" for one not made, which neither passes nor
// fails), the verdict of them all, and the line that stands in place of the numbers of a check not
// made. The words speak of the detailed checks: a point's own checks are not in them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/timbercommon/detail_conditions.h"
#include "common/timberfw/ec5_detail_results.h"
#include "platform/com/types.h"

namespace timberfw {

class DetailReportView;
class EC5_DetailChecks;

using timbercommon::kDetailIsNotCheckable;
using timbercommon::kDetailIsNotOk;
using timbercommon::kDetailIsOk;

// One switched-on check of the last run (part, row: the opening): not checkable for its reason,
// not made where the run left it no ratio (an opening beyond the results), else failed by a ratio
// above 1.0 or no number.
struct EC5_DetailOutcome {
    bool fails = false;
    EC5_DetailReason reason = EC5_DetailReason::kNone;
};
EC5_DetailOutcome DetailOutcomeOf(const EC5_DetailChecks& checks, const char* part, LONG row);

// The answer of a check's ratio key, as its outcome (an opening the run left no result of was not
// made); none before the first run and while the check is off.
std::optional<std::string> DetailRatioCondition(const EC5_DetailChecks& checks, const char* part, LONG row);

// The verdict of the checks switched on in the last run: failed when a check that was made fails,
// else not checkable when one was not made (the first such check, and its reason), else passed.
// None before the first run, or while no check is on.
struct EC5_DetailVerdict {
    const char* condition;
    EC5_DetailReason reason = EC5_DetailReason::kNone;
    const char* part = nullptr;  // the check not made
    LONG row = 0;
};
std::optional<EC5_DetailVerdict> DetailChecksVerdict(const EC5_DetailChecks& checks);

// "Not checkable: " and why (language text 21791) for part's check not made, the host's cause of
// it included; empty for kNone.
std::string DetailNotCheckableLine(const DetailReportView& view, EC5_DetailReason reason, const char* part, LONG row);

// The value key "MemberNotCheckable": the verdict's line while the checks are not checkable, else
// empty; none for another key.
std::optional<std::string> DetailVerdictValueText(const DetailReportView& view, std::string_view key);

}  // namespace timberfw

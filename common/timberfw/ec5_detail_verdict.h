// What the detailed report says of the detailed checks the last run was asked for: the condition
// of each check ("IsOK", "IsNotOK", or "IsNotCheckable" for one not made, which neither passes nor
// fails), the verdict of them all, and the line that stands in place of the numbers of a check not
// made. The words speak of the detailed checks: a point's own checks are not in them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/timbercommon/detail_conditions.h"
#include "common/timberfw/ec5_detail_results.h"

namespace timberfw {

class DetailReportView;
class EC5_DetailChecks;

using timbercommon::kDetailIsNotCheckable;
using timbercommon::kDetailIsNotOk;
using timbercommon::kDetailIsOk;

// A check's condition: not checkable for a reason, else by its ratio (above 1.0, or no number,
// fails).
const char* DetailCheckCondition(EC5_DetailReason reason, double ratio);

// The verdict of the checks switched on in the last run: failed when a check that was made fails,
// else not checkable when one was not made (the first such check's reason), else passed. None
// before the first run, or while no check is on.
struct EC5_DetailVerdict {
    const char* condition;
    EC5_DetailReason reason = EC5_DetailReason::kNone;
};
std::optional<EC5_DetailVerdict> DetailChecksVerdict(const EC5_DetailChecks& checks);

// "Not checkable: " and why (language text 21791) for a check not made; empty for kNone.
std::string DetailNotCheckableLine(const DetailReportView& view, EC5_DetailReason reason);

// The value key "MemberNotCheckable": the verdict's line while the checks are not checkable, else
// empty; none for another key.
std::optional<std::string> DetailVerdictValueText(const DetailReportView& view, std::string_view key);

}  // namespace timberfw

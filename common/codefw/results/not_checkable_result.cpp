#include "common/codefw/results/not_checkable_result.h"

#include <limits>

#include "common/codefw/result_fields.h"
#include "common/codefw/results/tab_record.h"

namespace codefw {

bool PointNotCheckable(const TAB_Record& results) { return results.Record().Status() == kRecordNotCheckable; }

std::string NotCheckableResult(const TAB_Record& results)
{
    return results.NotCheckableText(results.Record().NotCheckableReason());
}

double GoverningRatioResult(TAB_Record& results)
{
    if (PointNotCheckable(results)) return std::numeric_limits<double>::quiet_NaN();
    return results.Record().Value(kGoverningRatioValue);
}

std::string MemberPassOrFail(RTF_Results& results)
{
    if (PointNotCheckable(results)) return NotCheckableResult(results);
    const bool passed =
        results.Record().Status() == kRecordPassed && results.Record().Value(kGoverningRatioValue) <= 1.0;
    return results.LoadText(passed ? kTextMemberPasses : kTextMemberFails);
}

}  // namespace codefw

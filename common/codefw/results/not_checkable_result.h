// What a point not checkable shows where a checked point shows its result: no governing ratio,
// and "Not checkable: <reason>" in place of a verdict, in the result items and in the member's
// verdict of the report. A module's tables take these cells and keys; they leave every checked
// point's texts as they are.
#pragma once

#include <string>
#include <string_view>

#include "common/codefw/results/report_keys.h"
#include "common/codefw/results/result_item.h"
#include "platform/com/types.h"

namespace codefw {

class TAB_Record;

inline constexpr LONG kRecordPassed = 1;
inline constexpr LONG kRecordNotCheckable = -2;

// Language strings of the member's verdict, "satisfies the checks" and "does not".
inline constexpr int kTextMemberPasses = 21030;
inline constexpr int kTextMemberFails = 21029;

// Whether the results are those of a point not checkable (status -2).
bool PointNotCheckable(const TAB_Record& results);
// "Not checkable: <reason>" with the reason the record keeps.
std::string NotCheckableResult(const TAB_Record& results);

// The governing ratio as a result: no number, and so an empty cell, at a point not checkable.
double GoverningRatioResult(TAB_Record& results);
// The value cell of the governing ratio, a plain number.
constexpr ItemCell GoverningRatioCell() { return ItemRows::Val(&GoverningRatioResult, 0); }

// The member's verdict: passes (21030) only with status 1 and a governing ratio up to 1.0, so a
// failed point, one stopped by a limit or a ratio that is not finite fails (21029); a point not
// checkable says so and why.
std::string MemberPassOrFail(RTF_Results& results);
constexpr ValueKey MemberPassOrFailKey(std::string_view name)
{
    return {name, ValueKey::Source::Answer, 0, nullptr, &MemberPassOrFail};
}

}  // namespace codefw

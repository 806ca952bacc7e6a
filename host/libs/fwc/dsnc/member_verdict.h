// The verdict on a member that the host reads from a calculation's results state: the value
// CalculMember answered (ResultCode) counts only when a calculation ran on the state
// (CalcStatus 0) and the module did not reject the section. Anything else is no verdict.
#pragma once

#include "hostapi/fwc/calc_records.h"

namespace host::dsnc {

enum class MemberVerdict { Passes, Fails, NotChecked };

MemberVerdict VerdictOf(const CALC_ResultsState& state);

// "YES", "NO", or the text of a member that was not checked.
const char* VerdictText(MemberVerdict verdict);

// 1 for a member that passes; 0 for one that fails or was not checked, so that no reader of the
// number takes a member without a verdict for one that passes.
SHORT VerdictNumber(MemberVerdict verdict);

}  // namespace host::dsnc

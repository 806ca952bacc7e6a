// Why a run stopped where its stopping bit alone names no value: the value behind it, kept in the
// results record's codes so that a line that could not be checked names the field to mend.
#pragma once

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_record_codes.h"
#include "platform/com/types.h"

namespace timberfw {

enum class EC5_StopReason : int {
    kNone = 0,
    kForcesInNoCase = 1,     // a force that is no number falls in no force case
    kBucklingLengthY = 2,    // buckling about y asked with a buckling length not above 0
    kBucklingLengthZ = 3,
    kBucklingFactorY = 4,    // buckling about y asked with a length factor below 1e-6
    kBucklingFactorZ = 5,
    kUppFlangeCoef = 6,      // the compressed upper edge's lateral-buckling coefficient not above 0
    kLowFlangeCoef = 7,
    kBuiltUpPieceDepth = 8,  // a built-up column about y whose piece depth h is not above 1e-12
    kBuiltUpPieceWidth = 9,  // a built-up column about z whose piece width b is not above 1e-12
};

// Sets the stopping bit; the first reason of a run is the one kept.
inline void StopFor(EC5_CalcRecord& record, SHORT flag, EC5_StopReason reason)
{
    record.CheckFlags |= flag;
    if (StopCode(record) == 0) SetStopCode(record, static_cast<unsigned>(reason));
}

// The language text of the reason a record keeps; 0 for none (a record from outside may hold
// anything there).
UINT StopReasonText(const EC5_CalcRecord& record);
// The language text of why a run stopped: the reason it keeps, else its first stopping bit's; 0
// for a run that did not stop.
UINT StoppedRunReasonText(const EC5_CalcRecord& record);

}  // namespace timberfw

// The NS check of one calculation point: the shape filter, the buckling factors of the point, the
// ordered steps, the limit slenderness and the flags the result tables read; and the point
// stresses with the force case that every later step reads.
#pragma once

#include "common/codefw/check_accessors.h"
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/calc/ns_point.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

// Resets the record and checks the point: 1 passes, 0 fails, -1 the limit slenderness is reached
// and the case asks to stop on it, -2 not checkable (an unsupported shape, or data no check can
// stand on; Status -2 and the reason are then in the record).
int CheckMember(codefw::CheckAccessors& in, const MembDefRecord& def, CODE_Result& r);
// The same on a record already reset with no reason (the check frame resets it).
int CheckResetPoint(codefw::CheckAccessors& in, const MembDefRecord& def, CODE_Result& r);

// The seventeen ordered steps: 1 when Ratio is within RatioLimit, else 0.
int RunChecks(NsPoint& p);

// Clears the point-stress fields, then answers the force case 0..8 of the point with its
// stresses written into the record.
SHORT DetermineStressState(NsPoint& p);

}  // namespace steelno

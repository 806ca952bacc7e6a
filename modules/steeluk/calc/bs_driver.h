// The BS check of one calculation point: the shape filter, the effective-length factors of the
// point, the ordered steps, the limit slenderness and the flags the result tables read; and the
// point stresses with the force case that every later step reads.
#pragma once

#include "common/codefw/check_accessors.h"
#include "modules/steeluk/calc/bs_point.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/definition/bs59_memb_params.h"

namespace steeluk {

// Resets the record and checks the point: 1 passes, 0 fails, -1 the limit slenderness is reached
// and the case asks to stop on it, -2 not checkable (an unsupported shape, or data no check can
// stand on; Status -2 and the reason are then in the record).
int CheckMember(codefw::CheckAccessors& in, const BS59_MembParams& def, CODE_Result& r);

// The sixteen ordered steps: 1 when Ratio is within RatioLimit, else 0.
int RunChecks(BsPoint& p);

// The effective-length factors of the point (value ids 57, 58, else the definition's, by
// magnitude) and whether each axis buckles, into the point and the record; refuses a factor that
// is no number and an axis that buckles over a segment length that is not above 0.
void FixBucklingAxes(BsPoint& p);

// After the steps: the limit slenderness (flag 0x1, Status -1 when the case stops on it), no
// member buckling (0x2), no lateral-torsional buckling (0x4), and the copies of the slendernesses.
void FinishPoint(BsPoint& p);

// Clears the point-stress fields, then answers the force case 0..8 of the point with its
// stresses written into the record.
SHORT DetermineStressState(BsPoint& p);

}  // namespace steeluk

// The end moments held apart in force mode 64, put into the end points' forces around the checks
// of a bending member and taken out again.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// For y and z, each end's moment and its shear force at the end point are scaled by
// |end moment / M| + 1 (at least 1) when geometry flag 9 is 1 and |M| > 0.001; each lateral-
// buckling side with intervals has |end moment about y| of end A (B) added to the moment at its
// first (last) bracing point, away from zero.
void ApplyEndMomentAdjustment(const NLIB_Context* context, const int16_t header[kHeaderCount],
                              const NLIB_Geometry* geometry, NLIB_MemberData* member);

// Undoes ApplyEndMomentAdjustment: the end points' values divided by 1 / (1 - |end moment / M|),
// at least 1, and the bracing-point moments brought back toward zero.
void RevertEndMomentAdjustment(const NLIB_Context* context, const int16_t header[kHeaderCount],
                               const NLIB_Geometry* geometry, NLIB_MemberData* member);

}  // namespace nenlib

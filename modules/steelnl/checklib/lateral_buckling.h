// Lateral-torsional buckling of a member in bending, interval by interval on its compressed side.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// Outcome of one interval.
enum LtbStatus : int16_t {
    kLtbChecked = 0,
    kLtbNotNeeded = 1,
    kLtbCompressionChord = 2,
    kLtbBracingGroup1 = 5,  // bracing spacing exceeded: group 1, 2 or 3 of the limit
    kLtbBracingGroup2 = 6,
    kLtbBracingGroup3 = 7,
    kLtbNotCheckable = 8,
    kLtbPointBeyondSpan = 9,  // the calculation point lies beyond Length2, in no interval: not checkable
};

// Checks every bracing interval of the compressed side, keeps the governing one and adds its
// line; leaves LtbFactor, LtbFactorMin and the lateral-buckling results in the model.
void CheckLateralBuckling(const NLIB_Context* context, NLIB_Model* model, int16_t* status);

}  // namespace nenlib

// The cross-section checks of one calculation point, chosen from its forces and class.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// Checks a loaded 1-based point: single forces, the plastic interactions of class 1 and 2 points,
// and the general stress check where the single checks do not cover the combination.
void RunPointChecks(const NLIB_Context* context, NLIB_Model* model, int16_t point);

// The resistances at the header's calculation point, and the reduced pairs of the combined check
// made there, into the member results.
void FillResistanceSummary(const NLIB_Context* context, NLIB_Model* model);

}  // namespace nenlib

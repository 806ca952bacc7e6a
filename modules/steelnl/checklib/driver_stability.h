// The member stability checks that belong to a force case.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// Flexural, torsional and lateral-torsional buckling by force case, for the member's first
// section; a family the section type cannot be checked for is reported as a message.
void RunStabilityChecks(const NLIB_Context* context, NLIB_Model* model, int16_t forceCase);

// The web at each member end that carries a concentrated force.
void CheckWebsAtSupports(const NLIB_Context* context, NLIB_Model* model);

}  // namespace nenlib

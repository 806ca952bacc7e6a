// The member check driver: classification, stability and cross-section checks of the member.
#pragma once

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// Adds the member's check lines and messages and fills its results; false when the member's
// checks could not be made, so that no verdict is drawn from the lines.
bool CheckDriver(const NLIB_Context* context, NLIB_Model* model);

}  // namespace nenlib

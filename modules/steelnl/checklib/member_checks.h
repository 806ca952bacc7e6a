// The member checks from the built model: end moments of a load factor, the force activity, the
// check driver, the member-level messages, the governing line and the reported points.
#pragma once

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// False when the check driver could not check the member: its lines then carry no verdict.
bool RunMemberChecks(const NLIB_Context* context, NLIB_Model* model);

}  // namespace nenlib

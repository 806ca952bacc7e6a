// woodpol's code-level dialogs as the code service opens them.
#pragma once

#include "common/codefw/code_service_dialogs.h"

namespace woodpol {

// The table the module puts into its module definition.
const codefw::CodeServiceDialogs& ServiceDialogs();

}  // namespace woodpol

/*
 * Leaves the lookup by role to the current module and keeps no table here.
 */
#include "common/codefw/co_norm_code_service_classes.h"

#include "common/codefw/code_module.h"

namespace codefw {

const CLSID& ModuleClassId(ModuleClass role) { return ThisModule().ClassId(role); }

}  // namespace codefw

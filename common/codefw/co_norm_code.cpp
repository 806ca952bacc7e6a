/*
 * Forwards each framework hook to the current module, so the host client is kept in the module
 * context, not in the code object.
 */
#include "common/codefw/co_norm_code.h"

#include "common/codefw/code_module.h"

namespace codefw {

modulecore::ModuleServer& FrameworkACode::Server() { return ThisModule(); }

int FrameworkACode::BindHost(HostClientSite* host) { return ThisModule().Context().SetHostClient(host); }

LONG FrameworkACode::SpecialFlag() { return ThisModule().Definition().answers.specialFlag; }

}  // namespace codefw

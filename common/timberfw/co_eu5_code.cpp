/*
 * Routes the code object's server and host client to the one object ThisModule() returns.
 */
#include "common/timberfw/co_eu5_code.h"

#include "common/timberfw/timber_module.h"

namespace timberfw {

modulecore::ModuleServer& FrameworkBCode::Server() { return ThisModule(); }

int FrameworkBCode::BindHost(HostClientSite* host) { return ThisModule().Host().Bind(host); }

}  // namespace timberfw

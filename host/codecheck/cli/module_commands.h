// register and unregister: run a module's own registration exports.
#pragma once

#include "host/codecheck/cli/command_context.h"

namespace codecheck {

// All or nothing for each module: one whose registration fails (its type library missing,
// say) leaves the registry file as it was.
int RegisterCommand(const CommandContext& context);
int UnregisterCommand(const CommandContext& context);

}  // namespace codecheck

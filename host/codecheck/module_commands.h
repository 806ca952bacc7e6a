// register and unregister: run a module's own registration exports.
#pragma once

#include "host/codecheck/command_context.h"

namespace codecheck {

int RegisterCommand(const CommandContext& context);
int UnregisterCommand(const CommandContext& context);

}  // namespace codecheck

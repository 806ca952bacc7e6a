// info CODE_NAME: discovers a module by its entry, creates its code object, hands it the host
// client and prints what the module says of itself.
#pragma once

#include "host/codecheck/cli/command_context.h"

namespace codecheck {

int InfoCommand(const CommandContext& context);

}  // namespace codecheck

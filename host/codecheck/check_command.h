// check: one member checked through the module as the host application checks it.
#pragma once

#include "host/codecheck/command_context.h"

namespace codecheck {

// Exit status: 0 when every point passes, 1 when one does not, 2 on an error.
int CheckCommand(const CommandContext& context);

}  // namespace codecheck

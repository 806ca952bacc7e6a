// check: one member checked through the module as the host application checks it.
#pragma once

#include "host/codecheck/cli/command_context.h"

namespace codecheck {

// Exit code: 0 when every point passes, 1 when one does not. Throws UsageError for an option
// value it cannot take and std::runtime_error naming what failed.
int CheckCommand(const CommandContext& context);

}  // namespace codecheck

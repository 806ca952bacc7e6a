// list: one line per installed code module.
#pragma once

#include "host/codecheck/cli/command_context.h"

namespace codecheck {

int ListCommand(const CommandContext& context);

}  // namespace codecheck

// --load-timeout SECONDS: how long register, unregister, info and check wait for a load in a test
// process (load_probe.h).
#pragma once

#include <chrono>

#include "host/codecheck/cli/command_context.h"

namespace codecheck {

// The option's wait, else the default. Throws UsageError for a value that is not a whole number
// of seconds from 1 to 3600.
std::chrono::seconds LoadTimeout(const CommandContext& context);

}  // namespace codecheck

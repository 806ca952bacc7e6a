// codecheck --help and codecheck help COMMAND.
#pragma once

#include <iosfwd>

#include "host/codecheck/cli/command_table.h"

namespace codecheck {

// Every command and option, the registry file and the exit codes.
void PrintHelp(std::ostream& out);
// One command: its synopsis, what it does, its options.
void PrintCommandHelp(const CommandSpec& command, std::ostream& out);

}  // namespace codecheck

// What every codecheck command gets: its arguments and where to report.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace codecheck {

struct CommandContext {
    std::vector<std::string> args;  // after the command name
    std::string languageDirectory;  // the host's language libraries, ending with '/'
    std::ostream& out;
    std::ostream& err;
};

// Prints "codecheck: <message>" on the error stream and answers the failure exit code.
int Fail(const CommandContext& context, const std::string& message);

}  // namespace codecheck

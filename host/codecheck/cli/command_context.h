// What every codecheck command gets: its arguments and options, and where to report.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace host {
class ApplicationState;
}

namespace codecheck {

struct CommandContext {
    std::vector<std::string> args;  // the operands after the command name
    std::string languageDirectory;  // the host's language libraries, ending with '/'
    std::ostream& out;
    std::ostream& err;
    std::map<std::string, std::string> options;  // the options given, by name ("--format")
    // The members the host's application chain answers shear forces for; null outside a run.
    host::ApplicationState* applications = nullptr;
};

// Prints "codecheck: <message>" on the error stream and answers the error exit code.
int Fail(const CommandContext& context, const std::string& message);

}  // namespace codecheck

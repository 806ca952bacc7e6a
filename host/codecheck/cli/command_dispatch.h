// codecheck from its arguments to its exit code: the command line read and checked against the
// command table, the registry chosen and looked at, the host's classes registered, the command
// run. Every error is one line on err; the exit codes are those of exit_codes.h.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace codecheck {

struct HostSetting {
    std::string languageDirectory;  // the modules' language libraries, ending with '/'
    std::string defaultRegistry;    // the registry file when neither option nor environment names one
};

// args are the arguments after the program name.
int RunCodecheck(std::span<const std::string> args, const HostSetting& setting, std::ostream& out, std::ostream& err);

}  // namespace codecheck

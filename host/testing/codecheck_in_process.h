// codecheck run in the caller's process, from its arguments to its exit code, with the language
// libraries and the registry file the caller gives: many runs at the cost of one process.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace codecheck_test {

// args are the arguments after the program name; languageDirectory ends with '/'. The printout
// goes to out, the errors to err.
int RunCodecheckInProcess(std::span<const std::string> args, const std::string& languageDirectory,
                          const std::string& registry, std::ostream& out, std::ostream& err);

}  // namespace codecheck_test

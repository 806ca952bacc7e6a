// The folder of the running executable, where codecheck keeps the modules' language libraries
// and its test process.
#pragma once

#include <string>

namespace codecheck {

// Ends with '/'; "./" when the executable's path cannot be read.
std::string ExecutableDirectory();

}  // namespace codecheck

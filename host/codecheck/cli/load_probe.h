// A module loaded first in a child process: a file damaged within its length (a segment whose
// memory is smaller than its bytes in the file, garbage in its dynamic section or its code) can
// kill the process that maps it, inside the loader, before any check of ours could see it.
#pragma once

#include <string>

namespace codecheck {

// Empty when a child process loaded the module and ended normally (also when the load failed
// with an error: the caller's own load says that in words); else how the child died
// ("loading it killed a test process (signal 11, SIGSEGV)").
std::string LoadCrash(const std::string& path);

}  // namespace codecheck

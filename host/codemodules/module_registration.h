// Loading a code module for the rest of the process and registering its classes, as a host
// that keeps its code modules does (the benchmarks).
#pragma once

#include <string>

namespace codecheck {

// Throws std::runtime_error naming the module when it cannot be loaded, exports no
// DllRegisterServer or its registration fails. The module is never unloaded.
void LoadAndRegisterModule(const std::string& path);

}  // namespace codecheck

// The code object of an installed code, created by the "GUID" of its entry as the host creates it.
#pragma once

#include <string>

#include "host/codemodules/installed_codes.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/comptr.h"

namespace codecheck {

// "build it: cmake --preset release && cmake --build --preset release --target steeljp (...)": how
// to build the module of a file.
std::string BuildHint(const std::string& moduleFile);

// Throws std::runtime_error naming the code and the module file when it cannot be created, and
// how to build a module whose file is not there.
platform::ComPtr<IQDsnClient> CreateCodeObject(const InstalledCode& code);

// The file the class of guid is served from, as its registration gives it.
std::string ModuleFile(const std::string& guid);

}  // namespace codecheck

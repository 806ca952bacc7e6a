// Recording why a load failed, for GetLastError and platform::LastLoadError.
#pragma once

#include <string>

#include "platform/dynlib/dynlib.h"

namespace platform::dynlib {

void SetLastLoadError(std::string message);
// Sets both and answers null, the failure of the loading calls.
HMODULE FailLoad(DWORD error, std::string message);

}  // namespace platform::dynlib

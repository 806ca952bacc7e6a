// Class identifiers of the test module.
#pragma once

#include "platform/com/guid.h"

namespace testmodule {

inline constexpr CLSID CLSID_TestCode = platform::MakeGuid("{7B3E9A41-2C6D-4F85-A1B0-5E8D2C4F6A01}");

inline constexpr GUID LIBID_TestModuleLib = platform::MakeGuid("{7B3E9A41-2C6D-4F85-A1B0-5E8D2C4F6A00}");

}  // namespace testmodule

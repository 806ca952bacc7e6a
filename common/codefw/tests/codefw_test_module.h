// The test executable stands in for a framework-A module: its classes are the test identifiers
// below, which a test registers in the process (CoRegisterClassObject) when it needs one made.
#pragma once

#include "platform/com/guid.h"

namespace codefwtest {

inline constexpr CLSID kTestIntPsEditServiceClsid = platform::MakeGuid("{6D1C1E52-0B7A-4C3E-9E55-1F0C7A1B2D01}");

}  // namespace codefwtest

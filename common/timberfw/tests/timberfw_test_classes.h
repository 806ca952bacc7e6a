// The classes the test module names for the objects its code service creates. The module is no
// registered server: a fixture registers their factories in the process (code_service_fixture.h).
#pragma once

#include "platform/com/guid.h"

namespace timberfw_test {

inline constexpr CLSID kTestMembDefClass = platform::MakeGuid("{6C1E2A40-5B7D-4E19-9A3C-2F8D0B4E7A11}");
inline constexpr CLSID kTestMembCalcClass = platform::MakeGuid("{6C1E2A41-5B7D-4E19-9A3C-2F8D0B4E7A11}");
inline constexpr CLSID kTestMembResClass = platform::MakeGuid("{6C1E2A42-5B7D-4E19-9A3C-2F8D0B4E7A11}");

}  // namespace timberfw_test

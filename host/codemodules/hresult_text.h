// Failure results by name, so that a person reading "register failed" or "creating the code
// service failed" learns why and not only a number.
#pragma once

#include <string>

#include "platform/com/hresult.h"

namespace codecheck {

// "ERROR_ACCESS_DENIED", "E_FAIL": the name alone, which a person can look up; the number
// ("0x8004D001") for a result it does not know.
std::string HResultText(HRESULT hr);

// A registration's failure in words where this thread's last type-library load or registry call
// said why, its name as a detail: "the type library '/opt/x.tlb' cannot be read: No such file or
// directory (TYPE_E_CANTLOADLIBRARY)"; the name alone otherwise.
std::string RegistrationFailureText(HRESULT hr);

}  // namespace codecheck

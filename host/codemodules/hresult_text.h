// Failure results by name, so that a person reading "register failed" or "creating the code
// service failed" learns why and not only a number.
#pragma once

#include <string>

#include "platform/com/hresult.h"

namespace codecheck {

// "ERROR_ACCESS_DENIED", "E_FAIL": the name alone, which a person can look up; the number
// ("0x8004D001") for a result it does not know.
std::string HResultText(HRESULT hr);

}  // namespace codecheck

// Failure results by name, so that a person reading "register failed" or "creating the code
// service failed" learns why and not only a number.
#pragma once

#include <string>

#include "platform/com/hresult.h"

namespace codecheck {

// "0x80070005 ERROR_ACCESS_DENIED (access denied)"; the number alone for a result it does not
// know.
std::string HResultText(HRESULT hr);

}  // namespace codecheck

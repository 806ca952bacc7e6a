// The failures that registering or unregistering a module answers, by name, so that a person
// reading "register failed" learns why and not only a number.
#pragma once

#include <string>

#include "platform/com/hresult.h"

namespace codecheck {

// "0x80070005 ERROR_ACCESS_DENIED (access denied)"; the number alone for a result it does not
// know.
std::string RegistrationErrorText(HRESULT hr);

}  // namespace codecheck

// Failed host calls as codecheck reports them: one line naming the step and the HRESULT.
#pragma once

#include <string>

#include "platform/com/hresult.h"

namespace codecheck {

// "0x80004005".
std::string HResultText(HRESULT hr);

// Throws std::runtime_error "<what> failed: 0x........" when hr is a failure.
void Require(HRESULT hr, const std::string& what);

}  // namespace codecheck

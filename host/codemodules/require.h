// Failed host calls as codecheck reports them: one line naming the step and the HRESULT.
#pragma once

#include <string>

#include "host/codemodules/hresult_text.h"
#include "platform/com/hresult.h"

namespace codecheck {

// Throws std::runtime_error "<what> failed: 0x........ NAME (meaning)" when hr is a failure.
void Require(HRESULT hr, const std::string& what);

}  // namespace codecheck

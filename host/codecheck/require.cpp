#include "host/codecheck/require.h"

#include <stdexcept>

#include "platform/text/text.h"

namespace codecheck {

std::string HResultText(HRESULT hr) { return platform::text::Format("0x%08X", static_cast<unsigned>(hr)); }

void Require(HRESULT hr, const std::string& what)
{
    if (FAILED(hr)) throw std::runtime_error(what + " failed: " + HResultText(hr));
}

}  // namespace codecheck

/*
 * Turns a failed HRESULT into an exception; success codes, S_FALSE included, pass silently.
 */
#include "host/codemodules/require.h"

#include <stdexcept>

namespace codecheck {

void Require(HRESULT hr, const std::string& what)
{
    if (FAILED(hr)) throw std::runtime_error(what + " failed: " + HResultText(hr));
}

}  // namespace codecheck

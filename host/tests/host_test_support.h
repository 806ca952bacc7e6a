// Small helpers of the host object tests.
#pragma once

#include <string>

#include "platform/com/bstr.h"

namespace hosttest {

// UTF-8 text of a BSTR that the callee handed over; frees it. "<null>" for a null BSTR.
inline std::string TakeText(BSTR text)
{
    if (!text) return "<null>";
    platform::BStr owned;
    owned.Attach(text);
    return owned.ToUtf8();
}

}  // namespace hosttest

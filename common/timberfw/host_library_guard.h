// UDynamicLibrary::Ex_UnableToLoad stops at the module's boundary: a COM entry or window
// message handler that can reach the host libraries runs that work through GuardedCall, which
// answers the operation's failure value (E_FAIL for an HRESULT) in place of anything thrown.
// The user has already seen the message of the library that could not be loaded. An entry that
// answers an HRESULT may as well run through modulecore::Guarded, which answers E_FAIL for it.
#pragma once

namespace timberfw {

template <class Result, class Body>
Result GuardedCall(Result failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

}  // namespace timberfw

// No exception crosses a module boundary: every export and COM slot runs its body through
// Guarded, which answers a failure value in place of anything thrown. A window message handler
// or an operation that does not answer an HRESULT runs through GuardedCall with its own failure
// value (a host library that could not be loaded has already shown its message).
#pragma once

#include <new>

#include "platform/com/hresult.h"

namespace modulecore {

template <class Body>
HRESULT Guarded(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

template <class Result, class Body>
Result GuardedCall(Result failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

}  // namespace modulecore

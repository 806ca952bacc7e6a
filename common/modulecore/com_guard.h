// No exception crosses a module boundary: every export and COM slot runs its body through
// Guarded, which answers a failure value in place of anything thrown.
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

}  // namespace modulecore

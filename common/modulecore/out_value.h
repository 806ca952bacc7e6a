// An out value of a COM slot: E_POINTER for a null pointer, else the value and S_OK.
#pragma once

#include "platform/com/hresult.h"

namespace modulecore {

template <class T>
HRESULT Give(T* out, T value)
{
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

}  // namespace modulecore

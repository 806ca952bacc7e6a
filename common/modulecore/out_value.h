// An out value of a COM slot: E_POINTER for a null pointer, else the value and S_OK; and a value
// into the field a slot names: E_FAIL where it names none.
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

template <class T>
HRESULT PutField(T* field, T value)
{
    if (!field) return E_FAIL;
    *field = value;
    return S_OK;
}

}  // namespace modulecore

#include "platform/com/variant.h"

#include <cstring>

#include "platform/com/bstr.h"

void VariantInit(VARIANT* v)
{
    if (v) std::memset(v, 0, sizeof(VARIANT));  // vt = VT_EMPTY
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v) return E_INVALIDARG;
    switch (v->vt) {
    case VT_BSTR:
        SysFreeString(v->bstrVal);
        break;
    case VT_UNKNOWN:
        if (v->punkVal) v->punkVal->Release();
        break;
    case VT_DISPATCH:
        if (v->pdispVal) v->pdispVal->Release();
        break;
    default:
        break;
    }
    VariantInit(v);
    return S_OK;
}

// The reference count of a COM object as the tests observe it: one AddRef and its Release.
#pragma once

#include "platform/com/unknown.h"

namespace comtest {

inline ULONG RefCount(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

}  // namespace comtest

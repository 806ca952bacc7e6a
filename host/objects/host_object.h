// Creates a host object in the host process, outside any module's lock count.
#pragma once

#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace host {

// T states its interface as T::Interface. Null when the object could not be made.
template <class T>
platform::ComPtr<T> CreateHostObject()
{
    platform::ComPtr<typename T::Interface> created;
    if (FAILED(platform::ComObject<T>::Create(nullptr, created.Out()))) return {};
    return platform::ComPtr<T>(static_cast<T*>(created.Get()));
}

}  // namespace host

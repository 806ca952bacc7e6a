// Creates a host object in the host process, outside any module's lock count.
#pragma once

#include <new>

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

// The same for a caller that cannot go on without it: throws std::bad_alloc instead of null.
template <class T>
platform::ComPtr<T> MakeHostObject()
{
    platform::ComPtr<T> made = CreateHostObject<T>();
    if (!made) throw std::bad_alloc();
    return made;
}

}  // namespace host

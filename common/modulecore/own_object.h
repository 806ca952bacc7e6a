// Creation of an object of one of the module's own classes, by its role, through the COM runtime
// as the host would create it.
#pragma once

#include "common/modulecore/module_server.h"
#include "platform/com/comptr.h"

namespace modulecore {

// CoCreateInstance of the role's class for iid, in- or out-of-process.
HRESULT CreateOwnObject(const ModuleServer& server, ClassRole role, REFIID iid, void** object);

// The new object as I; null when it cannot be created.
template <class I>
platform::ComPtr<I> CreateOwnObject(const ModuleServer& server, ClassRole role)
{
    platform::ComPtr<I> created;
    if (FAILED(CreateOwnObject(server, role, I::iid, created.OutVoid()))) created.Reset();
    return created;
}

}  // namespace modulecore

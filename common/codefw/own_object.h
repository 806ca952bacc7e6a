// Creation of an object of one of this module's own classes, by its role.
#pragma once

#include "common/codefw/co_norm_code_service_classes.h"
#include "platform/com/comptr.h"

namespace codefw {

// CoCreateInstance of the role's class for iid, in- or out-of-process.
HRESULT CreateOwnObject(ModuleClass role, REFIID iid, void** object);

// The new object as I; null when it cannot be created.
template <class I>
platform::ComPtr<I> CreateOwnObject(ModuleClass role)
{
    platform::ComPtr<I> created;
    if (FAILED(CreateOwnObject(role, I::iid, created.OutVoid()))) created.Reset();
    return created;
}

}  // namespace codefw

// Creation of an object of one of this module's own classes, by its role.
#pragma once

#include "common/codefw/co_norm_code_service_classes.h"
#include "common/modulecore/own_object.h"

namespace codefw {

// The new object as I; null when it cannot be created.
template <class I>
platform::ComPtr<I> CreateOwnObject(ModuleClass role)
{
    return modulecore::CreateOwnObject<I>(modulecore::ThisServer(), role);
}

}  // namespace codefw

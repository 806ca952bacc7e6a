#include "common/codefw/co_norm_code_service_classes.h"

#include <cstddef>

#include "common/codefw/code_module.h"

namespace codefw {

const CLSID& ModuleClassId(ModuleClass role)
{
    const auto& classes = ThisModule().Identity().classes;
    const auto index = static_cast<std::size_t>(role);
    if (index >= classes.size() || !classes[index].clsid) return GUID_NULL;
    return *classes[index].clsid;
}

}  // namespace codefw

// The module's own classes by their role, as its identity table names them; the framework
// creates its objects by these identifiers.
#pragma once

#include "common/modulecore/class_role.h"
#include "platform/com/guid.h"

namespace codefw {

using ModuleClass = modulecore::ClassRole;

// GUID_NULL when the module lists no class of that role.
const CLSID& ModuleClassId(ModuleClass role);

}  // namespace codefw

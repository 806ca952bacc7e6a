// The module's own classes by their role. A framework-A module lists its classes in this order in
// its identity table; the framework creates its objects by these identifiers.
#pragma once

#include "platform/com/guid.h"

namespace codefw {

enum class ModuleClass {
    Code,
    CodeService,
    MembDef,
    MembCalc,
    MembRes,
    AdjoinService,
    IntPsEditService,
};

// GUID_NULL when the module lists no class of that role.
const CLSID& ModuleClassId(ModuleClass role);

}  // namespace codefw

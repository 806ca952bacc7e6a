// What a module's COM server is made of, whatever its framework: its identity, the object map
// its class factories come from, and the resources compiled into it. A framework's own module
// definition holds one of these beside what only that framework needs.
#pragma once

#include <span>
#include <string_view>

#include "common/modulecore/module_identity.h"
#include "platform/com/module.h"

namespace modulecore {

struct ServerDefinition {
    const ModuleIdentity& identity;
    std::span<const platform::ObjectMapEntry> objectMap;
    std::string_view ownResources;  // resource script compiled into the module
};

}  // namespace modulecore

/*
 * Ties a module's resources and COM object map to its lifetime: Attach sets both up, and the
 * destructor takes them down in reverse order.
 */
#include "common/modulecore/module_server.h"

#include "common/modulecore/server_registration.h"
#include "platform/resources/resources.h"

namespace modulecore {

ModuleServer::~ModuleServer()
{
    // Taken before Term, because the resources are dropped under this handle afterwards.
    HMODULE instance = com_.Instance();
    com_.Term();
    if (instance) platform::resources::UnregisterModuleResources(instance);
}

void ModuleServer::Attach(HMODULE instance)
{
    platform::resources::RegisterModuleResources(instance, server_.ownResources);
    com_.Init(server_.objectMap, instance);
}

// Without the qualifier the name would find this member, which takes no arguments.
HRESULT ModuleServer::RegisterServer() { return modulecore::RegisterServer(Identity(), Instance()); }

HRESULT ModuleServer::UnregisterServer() { return modulecore::UnregisterServer(Identity(), Instance()); }

}  // namespace modulecore

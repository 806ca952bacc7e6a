// The COM server of one loaded module: its object map, lock count and own resources from process
// attach to unload, and what its four exports answer. Each module has its own (static, hidden),
// which its framework's module object extends and ThisServer() names.
#pragma once

#include "common/modulecore/server_definition.h"
#include "platform/com/module.h"

namespace modulecore {

class ModuleServer {
public:
    explicit ModuleServer(const ServerDefinition& server) : server_(server) {}
    ModuleServer(const ModuleServer&) = delete;
    ModuleServer& operator=(const ModuleServer&) = delete;
    ~ModuleServer();  // ends the COM server and drops the module's own resources

    // Process attach: the module's own resources and the object map.
    void Attach(HMODULE instance);

    const ServerDefinition& Server() const { return server_; }
    const ModuleIdentity& Identity() const { return server_.identity; }
    platform::ComModule& Com() { return com_; }
    HMODULE Instance() const { return com_.Instance(); }
    // The module's class of a role; GUID_NULL when it has none.
    const CLSID& ClassId(ClassRole role) const { return ClassIdOf(server_.identity, role); }

    HRESULT RegisterServer();
    HRESULT UnregisterServer();

private:
    const ServerDefinition& server_;
    platform::ComModule com_;
};

// The server of the module this code is linked into; its framework defines it.
ModuleServer& ThisServer();

}  // namespace modulecore

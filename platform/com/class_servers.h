// The in-process servers of classes found through the registry's "InprocServer32" entries.
// Each server library is loaded once and kept, with its DllGetClassObject, for the life of the
// process; which server a class names is kept while the registry file stays the same, so a
// creation reads neither the registry nor the library's exports again until a registration
// (by this process or another) changes the file.
#pragma once

#include <map>
#include <string>

#include "platform/com/cocreate.h"
#include "platform/com/registry_stamp.h"
#include "platform/dynlib/dynlib.h"
#include "platform/sync/read_mostly_mutex.h"

namespace platform {

class ClassServers {
public:
    static ClassServers& Instance();

    // The class object of a class from its server: REGDB_E_CLASSNOTREG when no entry names a
    // server, CO_E_DLLNOTFOUND when the file cannot be loaded, CO_E_ERRORINDLL when it exports
    // no DllGetClassObject, else what the server answers.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);

private:
    struct Server {
        HMODULE module = nullptr;
        DllGetClassObjectFn getClassObject = nullptr;
    };
    struct Resolved {
        RegistryStamp stamp;
        const Server* server = nullptr;
    };
    struct GuidLess {
        bool operator()(const GUID& a, const GUID& b) const;
    };

    // The server a class names now: from the kept answer while the registry is unchanged.
    HRESULT Resolve(REFCLSID clsid, const Server*& server);
    // The server library of a path, loaded on its first use; null when it cannot be loaded.
    const Server* Load(const std::string& path);

    sync::ReadMostlyMutex mutex_;  // every creation reads; only a first use or a change writes
    std::map<std::string, Server> servers_;  // by the path the registry gave; never dropped
    std::map<CLSID, Resolved, GuidLess> classes_;
};

}  // namespace platform

// The four exports of a code module and its process attach, for every framework. Compiled once
// and linked into each module as an object file: the module's server is its own (ThisServer),
// and its linker version script exports these four functions and nothing else.
#include "common/modulecore/com_guard.h"
#include "common/modulecore/module_server.h"

#define CODE_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Process attach: the module finds its own handle, as the system hands it to DllMain. The
// server is destroyed, and detaches, when the library is unloaded.
__attribute__((constructor)) void AttachServer()
{
    HMODULE self = nullptr;
    GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                      reinterpret_cast<LPCSTR>(&AttachServer), &self);
    modulecore::ThisServer().Attach(self);
}

}  // namespace

CODE_MODULE_EXPORT HRESULT DllCanUnloadNow()
{
    return modulecore::Guarded([] { return modulecore::ThisServer().Com().CanUnloadNow(); });
}

CODE_MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    return modulecore::Guarded([&] { return modulecore::ThisServer().Com().GetClassObject(clsid, iid, object); });
}

CODE_MODULE_EXPORT HRESULT DllRegisterServer()
{
    return modulecore::Guarded([] { return modulecore::ThisServer().RegisterServer(); });
}

CODE_MODULE_EXPORT HRESULT DllUnregisterServer()
{
    return modulecore::Guarded([] { return modulecore::ThisServer().UnregisterServer(); });
}

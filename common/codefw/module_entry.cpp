// The exports of a framework-A module and its module-global state. Linked into each module as
// an object file, so every module has its own state and exports only these four functions.
#include "common/codefw/code_module.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/server_registration.h"

#define CODE_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace codefw {

CodeModule& ThisModule()
{
    static CodeModule module(ThisModuleDefinition());
    return module;
}

namespace {

// Process attach: the module finds its own handle, as the system hands it to DllMain.
__attribute__((constructor)) void AttachModule()
{
    HMODULE self = nullptr;
    GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                      reinterpret_cast<LPCSTR>(&AttachModule), &self);
    ThisModule().Attach(self);
}

}  // namespace
}  // namespace codefw

CODE_MODULE_EXPORT HRESULT DllCanUnloadNow()
{
    return modulecore::Guarded([] { return codefw::ThisModule().Com().CanUnloadNow(); });
}

CODE_MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    return modulecore::Guarded([&] { return codefw::ThisModule().Com().GetClassObject(clsid, iid, object); });
}

CODE_MODULE_EXPORT HRESULT DllRegisterServer()
{
    return modulecore::Guarded([] {
        codefw::CodeModule& module = codefw::ThisModule();
        return modulecore::RegisterServer(module.Identity(), module.Instance());
    });
}

CODE_MODULE_EXPORT HRESULT DllUnregisterServer()
{
    return modulecore::Guarded([] {
        codefw::CodeModule& module = codefw::ThisModule();
        return modulecore::UnregisterServer(module.Identity(), module.Instance());
    });
}

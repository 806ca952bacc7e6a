/*
 * Keeps at most one library load and its four entry points, found by name; the pointers lead into
 * the library's code, so they are cleared when the load is freed.
 */
#include "common/modulecore/testing/loaded_module.h"

#include <climits>
#include <cstdlib>

namespace moduletest {

ModuleExports ModuleExports::Of(HMODULE module)
{
    return {
        .getClassObject = platform::GetProc<DllGetClassObjectFn>(module, "DllGetClassObject"),
        .canUnloadNow = platform::GetProc<DllCanUnloadNowFn>(module, "DllCanUnloadNow"),
        .registerServer = platform::GetProc<DllRegisterServerFn>(module, "DllRegisterServer"),
        .unregisterServer = platform::GetProc<DllUnregisterServerFn>(module, "DllUnregisterServer"),
    };
}

bool LoadedModule::Load(const std::string& path)
{
    // Freed first, so a failed load leaves neither handle nor exports, though path_ already names
    // the new file.
    Free();
    path_ = path;
    module_ = LoadLibrary(path.c_str());
    if (module_) exports_ = ModuleExports::Of(module_);
    return module_ != nullptr;
}

void LoadedModule::Free()
{
    if (module_) FreeLibrary(module_);
    // Reset so that the destructor does not free the same load again.
    module_ = nullptr;
    exports_ = {};
}

std::string RealPathOf(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : "";
}

bool IsMapped(const std::string& path) { return GetModuleHandle(path.c_str()) != nullptr; }

}  // namespace moduletest

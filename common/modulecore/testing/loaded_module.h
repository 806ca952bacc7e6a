// A module loaded through its real file with LoadLibrary, and its four exports. The load is
// undone when the object goes (or by Free), so a test can see the module unload and load again.
#pragma once

#include <string>

#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"

namespace moduletest {

struct ModuleExports {
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;

    static ModuleExports Of(HMODULE module);
    bool Complete() const { return getClassObject && canUnloadNow && registerServer && unregisterServer; }
};

class LoadedModule {
public:
    LoadedModule() = default;
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule() { Free(); }

    // Frees the module held, then loads path; false (and platform::LastLoadError) on failure.
    bool Load(const std::string& path);
    // FreeLibrary of the load held; the module unloads when no other load is left.
    void Free();

    HMODULE Handle() const { return module_; }
    const ModuleExports& Exports() const { return exports_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    HMODULE module_ = nullptr;
    ModuleExports exports_;
};

// The real path of a file, as registration writes it; empty when there is none.
std::string RealPathOf(const std::string& path);
// True while the system loader still maps the file: a freed module that stays mapped has not
// unloaded.
bool IsMapped(const std::string& path);

}  // namespace moduletest

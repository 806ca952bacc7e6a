#include "host/codemodules/module_registration.h"

#include <stdexcept>

#include "host/codemodules/recorded_registration.h"
#include "host/codemodules/require.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"

namespace codecheck {

void LoadAndRegisterModule(const std::string& path)
{
    HMODULE module = LoadLibrary(path.c_str());
    if (!module) throw std::runtime_error("cannot load " + path + ": " + platform::LastLoadError());
    auto registerServer = platform::GetProc<DllRegisterServerFn>(module, "DllRegisterServer");
    if (!registerServer) throw std::runtime_error(path + " exports no DllRegisterServer");
    Require(RunRecordedRegistration(path, registerServer), "registering " + path);
}

}  // namespace codecheck

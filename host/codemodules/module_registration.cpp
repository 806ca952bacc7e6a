#include "host/codemodules/module_registration.h"

#include <stdexcept>

#include "host/codemodules/file_identity.h"
#include "host/codemodules/recorded_registration.h"
#include "host/codemodules/require.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/dynlib/library_file.h"

namespace codecheck {

void LoadAndRegisterModule(const std::string& path)
{
    // Its identity read before it is loaded, from the file then loaded.
    std::string error;
    const platform::dynlib::LibraryFile file = platform::dynlib::LibraryFile::Open(path, error);
    if (!file) throw std::runtime_error("cannot load " + path + ": " + error);
    const std::optional<FileIdentity> identity = ReadFileIdentity(file.Descriptor());
    if (!identity) throw std::runtime_error("cannot load " + path + ": it cannot be read");
    HMODULE module = platform::dynlib::LoadLibraryFile(file);
    if (!module) throw std::runtime_error("cannot load " + path + ": " + platform::LastLoadError());
    auto registerServer = platform::GetProc<DllRegisterServerFn>(module, "DllRegisterServer");
    if (!registerServer) throw std::runtime_error(path + " exports no DllRegisterServer");
    Require(RunRecordedRegistration(path, *identity, registerServer), "registering " + path);
}

}  // namespace codecheck

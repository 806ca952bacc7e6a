#include "host/codemodules/code_object.h"

#include <filesystem>
#include <stdexcept>

#include "host/codemodules/loaded_library.h"
#include "host/codemodules/module_record.h"
#include "host/codemodules/require.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/dynlib/library_file.h"
#include "platform/registry/reg_key.h"

namespace codecheck {
namespace {

using platform::dynlib::LibraryFile;

// The module file of the code opened, found as the loader finds its server, and loaded through
// what was opened once its size and hash are those its registration kept: the file checked is
// the file loaded, wherever the registry's path leads. Throws std::runtime_error naming it.
LoadedLibrary LoadRegisteredModule(const std::string& server, const std::string& failed)
{
    std::string error;
    const LibraryFile file = LibraryFile::Open(server, error);
    if (!file)
        throw std::runtime_error(failed + "its module " + server + " is not there (" + error + "); " + BuildHint(server) +
                                 ", then register it again");
    const std::optional<ModuleRecord> record = ReadModuleRecord(file.Path());
    if (!record)
        throw std::runtime_error(failed + "its module " + file.Path() +
                                 " was registered without the size and hash codecheck keeps of a module file: "
                                 "register it again");
    const std::optional<FileIdentity> identity = ReadFileIdentity(file.Descriptor());
    if (const std::string change = ChangeFromRecord(identity, *record); !change.empty())
        throw std::runtime_error(failed + "its module " + file.Path() + " " + change + "; it is not loaded: register it again");
    LoadedLibrary loaded(LoadLibraryFile(file));
    if (loaded.Get()) return loaded;
    if (GetLastError() == ERROR_FILE_INVALID)
        throw std::runtime_error(failed + "its module cannot be loaded: " + platform::LastLoadError());
    throw std::runtime_error(failed + "its module cannot be loaded: " + platform::LastLoadError() + "; " +
                             BuildHint(server) + ", then register it again");
}

}  // namespace

std::string ModuleFile(const std::string& guid)
{
    platform::RegKey server;
    if (server.Open(HKEY_CLASSES_ROOT, "CLSID\\" + guid + "\\InprocServer32", KEY_READ) != ERROR_SUCCESS)
        return "(a class that is not registered)";
    return server.QueryString(nullptr).value_or("(a class without its file)");
}

std::string BuildHint(const std::string& moduleFile)
{
    const std::filesystem::path path(moduleFile);
    return "build it: cmake --preset release && cmake --build --preset release --target " + path.stem().string() +
           " (scripts/run-example builds every module of the examples)";
}

platform::ComPtr<IQDsnClient> CreateCodeObject(const InstalledCode& code)
{
    GUID clsid{};
    if (!platform::ParseGuid(code.guid, clsid))
        throw std::runtime_error("the entry of '" + code.codeName + "' names no class: '" + code.guid + "'");
    const std::string failed = "creating the code object of '" + code.codeName + "' failed: ";
    // Held while the class is made: its server, found by the same path, is this load.
    const LoadedLibrary module = LoadRegisteredModule(ModuleFile(code.guid), failed);
    platform::ComPtr<IQDsnClient> client;
    const HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, client.OutVoid());
    Require(hr, "creating the code object of '" + code.codeName + "' from " + ModuleFile(code.guid));
    return client;
}

}  // namespace codecheck

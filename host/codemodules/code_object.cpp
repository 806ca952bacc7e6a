#include "host/codemodules/code_object.h"

#include <filesystem>

#include <stdexcept>

#include "host/codemodules/module_record.h"
#include "host/codemodules/require.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/reg_key.h"

namespace codecheck {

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
    platform::ComPtr<IQDsnClient> client;
    const std::string file = ModuleFile(code.guid);
    // A file that is no longer the one registered is not mapped: a damaged one may kill the
    // process inside the loader.
    if (std::filesystem::exists(file)) {
        try {
            RequireRegisteredFile(file);
        } catch (const std::runtime_error& changed) {
            throw std::runtime_error("creating the code object of '" + code.codeName + "' failed: " + changed.what());
        }
    }
    const HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, client.OutVoid());
    if (FAILED(hr) && !std::filesystem::exists(file))
        throw std::runtime_error("creating the code object of '" + code.codeName + "' failed: its module " + file +
                                 " is not there (" + HResultText(hr) + "); " + BuildHint(file) +
                                 ", then register it again");
    if (hr == CO_E_DLLNOTFOUND)
        throw std::runtime_error("creating the code object of '" + code.codeName +
                                 "' failed: its module cannot be loaded (" + HResultText(hr) + "): " +
                                 platform::LastLoadError() + "; " + BuildHint(file) + ", then register it again");
    Require(hr, "creating the code object of '" + code.codeName + "' from " + file);
    return client;
}

}  // namespace codecheck

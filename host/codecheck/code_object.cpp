#include "host/codecheck/code_object.h"

#include <stdexcept>

#include "host/codecheck/require.h"
#include "platform/com/cocreate.h"
#include "platform/registry/reg_key.h"

namespace codecheck {

std::string ModuleFile(const std::string& guid)
{
    platform::RegKey server;
    if (server.Open(HKEY_CLASSES_ROOT, "CLSID\\" + guid + "\\InprocServer32", KEY_READ) != ERROR_SUCCESS)
        return "(a class that is not registered)";
    return server.QueryString(nullptr).value_or("(a class without its file)");
}

platform::ComPtr<IQDsnClient> CreateCodeObject(const InstalledCode& code)
{
    GUID clsid{};
    if (!platform::ParseGuid(code.guid, clsid))
        throw std::runtime_error("the entry of '" + code.codeName + "' names no class: '" + code.guid + "'");
    platform::ComPtr<IQDsnClient> client;
    Require(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, client.OutVoid()),
            "creating the code object of '" + code.codeName + "' from " + ModuleFile(code.guid));
    return client;
}

}  // namespace codecheck

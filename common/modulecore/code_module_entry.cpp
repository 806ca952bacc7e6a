/*
 * Writes and removes the registry key under HKEY_LOCAL_MACHINE that describes a code module. Both
 * operations take the path from CodeModuleKeyPath, so they meet at the same key. They return 1 or
 * 0, and Fail hands the error code to a caller that gave a pointer for it.
 */
#include "common/modulecore/code_module_entry.h"

#include "platform/registry/reg_key.h"
#include "platform/com/bstr.h"
#include "platform/com/taskmem.h"
#include "platform/text/text.h"

namespace modulecore {
namespace {

int Fail(LONG result, LONG* error)
{
    if (error) *error = result;
    return 0;
}

// The braced class string as StringFromCLSID gives it; empty when the conversion fails.
std::string ClsidString(const CLSID& clsid)
{
    LPOLESTR wide = nullptr;
    if (FAILED(StringFromCLSID(clsid, &wide)) || !wide) return {};
    std::string text = platform::text::Utf16ToUtf8(wide);
    // StringFromCLSID allocates the string with the COM task allocator and leaves freeing it to
    // the caller; text holds a converted copy.
    CoTaskMemFree(wide);
    return text;
}

}  // namespace

std::string CodeModuleKeyPath(const ModuleIdentity& identity)
{
    return std::string(kComServicesKey) + "\\" + identity.groupName;
}

int RegisterCodeModule(const ModuleIdentity& identity, LONG* error)
{
    if (error) *error = ERROR_SUCCESS;
    platform::RegKey key;
    if (LONG r = key.Create(HKEY_LOCAL_MACHINE, CodeModuleKeyPath(identity)); r != ERROR_SUCCESS)
        return Fail(r, error);
    if (LONG r = key.SetString("Code Name", identity.codeName); r != ERROR_SUCCESS) return Fail(r, error);
    if (LONG r = key.SetDword("Group ID", identity.groupId); r != ERROR_SUCCESS) return Fail(r, error);
    const std::string guid = ClsidString(*identity.codeClsid);
    // The code name and group id are already written at this point and stay.
    if (guid.empty()) return Fail(ERROR_INVALID_PARAMETER, error);
    if (LONG r = key.SetString("GUID", guid); r != ERROR_SUCCESS) return Fail(r, error);
    if (LONG r = key.SetDword("GUID Type", 1); r != ERROR_SUCCESS) return Fail(r, error);
    return 1;
}

int UnregisterCodeModule(const ModuleIdentity& identity, LONG* error)
{
    if (error) *error = ERROR_SUCCESS;
    const std::string path = CodeModuleKeyPath(identity);
    platform::RegKey key;
    // Opened only to learn whether the key exists and grants full access; the deletion goes by
    // path, after this handle is closed.
    LONG r = key.Open(HKEY_LOCAL_MACHINE, path, KEY_ALL_ACCESS);
    if (r == ERROR_FILE_NOT_FOUND) return 1;
    if (r != ERROR_SUCCESS) return Fail(r, error);
    key.Close();
    r = RegDeleteTree(HKEY_LOCAL_MACHINE, path.c_str());
    return r == ERROR_SUCCESS ? 1 : Fail(r, error);
}

}  // namespace modulecore

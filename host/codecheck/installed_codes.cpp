#include "host/codecheck/installed_codes.h"

#include "platform/registry/registry.h"

namespace codecheck {
namespace {

constexpr const char* kComServices = "SOFTWARE\\Kelvast\\COM Services";

// An open key, closed on every path.
struct Key {
    HKEY handle = nullptr;
    ~Key()
    {
        if (handle) RegCloseKey(handle);
    }
};

std::string QueryString(HKEY key, const char* name)
{
    DWORD type = 0, size = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return {};
    std::string text(size, '\0');
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
        return {};
    text.resize(size);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

DWORD QueryDword(HKEY key, const char* name)
{
    DWORD type = 0, value = 0, size = sizeof value;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return 0;
    return value;
}

InstalledCode ReadEntry(HKEY services, const std::string& groupName)
{
    InstalledCode code;
    code.groupName = groupName;
    Key entry;
    if (RegOpenKeyEx(services, groupName.c_str(), 0, KEY_READ, &entry.handle) != ERROR_SUCCESS) return code;
    code.codeName = QueryString(entry.handle, "Code Name");
    code.groupId = QueryDword(entry.handle, "Group ID");
    code.guid = QueryString(entry.handle, "GUID");
    return code;
}

}  // namespace

InstalledCodes ReadInstalledCodes()
{
    InstalledCodes result;
    Key services;
    LONG r = RegOpenKeyEx(HKEY_LOCAL_MACHINE, kComServices, 0, KEY_READ, &services.handle);
    if (r == ERROR_FILE_NOT_FOUND) return result;
    if (r != ERROR_SUCCESS) {
        result.error = r;
        return result;
    }
    for (DWORD index = 0;; ++index) {
        char name[512];
        DWORD length = sizeof name;
        r = RegEnumKeyEx(services.handle, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (r == ERROR_NO_MORE_ITEMS) break;
        if (r != ERROR_SUCCESS) {
            result.error = r;
            break;
        }
        result.codes.push_back(ReadEntry(services.handle, std::string(name, length)));
    }
    return result;
}

std::optional<InstalledCode> FindInstalledCode(const std::vector<InstalledCode>& codes, const std::string& codeName)
{
    for (const InstalledCode& code : codes)
        if (code.codeName == codeName) return code;
    return std::nullopt;
}

}  // namespace codecheck

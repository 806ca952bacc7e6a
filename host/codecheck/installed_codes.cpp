/*
 * Lists the installed code modules by walking the subkeys of one registry key, one record per
 * subkey, and finds a record by its code name. Errors of the walk travel in the result next to the
 * list, so callers test the error before they use the codes.
 */
#include "host/codecheck/installed_codes.h"

#include "hostapi/com_services.h"
#include "platform/registry/reg_key.h"

namespace codecheck {
namespace {

InstalledCode ReadEntry(HKEY services, const std::string& groupName)
{
    InstalledCode code;
    code.groupName = groupName;
    platform::RegKey entry;
    // A subkey that cannot be opened still gives a record, with its group name and the other
    // fields at their defaults.
    if (entry.Open(services, groupName, KEY_READ) != ERROR_SUCCESS) return code;
    code.codeName = entry.QueryString("Code Name").value_or("");
    code.groupId = entry.QueryDword("Group ID").value_or(0);
    code.guid = entry.QueryString("GUID").value_or("");
    return code;
}

}  // namespace

InstalledCodes ReadInstalledCodes()
{
    InstalledCodes result;
    platform::RegKey services;
    LONG r = services.Open(HKEY_LOCAL_MACHINE, hostapi::kComServicesKey, KEY_READ);
    // A missing key means that nothing is installed: an empty list, not an error.
    if (r == ERROR_FILE_NOT_FOUND) return result;
    if (r != ERROR_SUCCESS) {
        result.error = r;
        return result;
    }
    for (DWORD index = 0;; ++index) {
        char name[512];
        // Reset on each pass, because the call overwrites it with the length of the name it
        // returned.
        DWORD length = sizeof name;
        r = RegEnumKeyEx(services.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (r == ERROR_NO_MORE_ITEMS) break;
        if (r != ERROR_SUCCESS) {
            // Entries read before the error stay in the list.
            result.error = r;
            break;
        }
        result.codes.push_back(ReadEntry(services.Get(), std::string(name, length)));
    }
    return result;
}

// The comparison is exact, including case; of several entries with one name the first is returned,
// as a copy.
std::optional<InstalledCode> FindInstalledCode(const std::vector<InstalledCode>& codes, const std::string& codeName)
{
    for (const InstalledCode& code : codes)
        if (code.codeName == codeName) return code;
    return std::nullopt;
}

}  // namespace codecheck

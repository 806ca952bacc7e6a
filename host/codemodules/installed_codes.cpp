#include "host/codemodules/installed_codes.h"

#include <stdexcept>

#include "hostapi/com_services.h"
#include "platform/registry/reg_key.h"
#include "platform/registry/registry.h"

namespace codecheck {
namespace {

InstalledCode ReadEntry(HKEY services, const std::string& groupName)
{
    InstalledCode code;
    code.groupName = groupName;
    platform::RegKey entry;
    if (entry.Open(services, groupName, KEY_READ) != ERROR_SUCCESS) return code;
    code.codeName = entry.QueryString("Code Name").value_or("");
    code.groupId = entry.QueryDword("Group ID").value_or(0);
    code.guid = entry.QueryString("GUID").value_or("");
    return code;
}

std::string CodeNames(const std::vector<InstalledCode>& codes)
{
    std::string names;
    for (const InstalledCode& code : codes) names += (names.empty() ? "'" : ", '") + code.codeName + "'";
    return names;
}

}  // namespace

InstalledCodes ReadInstalledCodes()
{
    InstalledCodes result;
    platform::RegKey services;
    LONG r = services.Open(HKEY_LOCAL_MACHINE, hostapi::kComServicesKey, KEY_READ);
    if (r == ERROR_FILE_NOT_FOUND) return result;
    if (r != ERROR_SUCCESS) {
        result.error = r;
        return result;
    }
    for (DWORD index = 0;; ++index) {
        char name[512];
        DWORD length = sizeof name;
        r = RegEnumKeyEx(services.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (r == ERROR_NO_MORE_ITEMS) break;
        if (r != ERROR_SUCCESS) {
            result.error = r;
            break;
        }
        result.codes.push_back(ReadEntry(services.Get(), std::string(name, length)));
    }
    return result;
}

std::optional<InstalledCode> FindInstalledCode(const std::vector<InstalledCode>& codes, const std::string& codeName)
{
    for (const InstalledCode& code : codes)
        if (code.codeName == codeName) return code;
    return std::nullopt;
}

std::string NothingInstalled()
{
    return "no code is installed in the registry '" + platform::registry::FilePath() +
           "'; register a module first: codecheck register MODULE";
}

std::string RegistryFailure(long error)
{
    const std::string detail = platform::registry::LastError();
    if (!detail.empty()) return detail;
    return "the registry '" + platform::registry::FilePath() + "' cannot be read (error " + std::to_string(error) +
           ")";
}

std::optional<std::string> UnreadableRegistry()
{
    const InstalledCodes installed = ReadInstalledCodes();
    if (installed.error) return RegistryFailure(installed.error);
    return std::nullopt;
}

InstalledCode ChooseCode(const std::string& name)
{
    const InstalledCodes installed = ReadInstalledCodes();
    if (installed.error) throw RegistryUnreadable(RegistryFailure(installed.error));
    if (!name.empty()) {
        if (auto code = FindInstalledCode(installed.codes, name)) return *code;
        throw std::runtime_error("no installed code named '" + name + "'" +
                                 (installed.codes.empty() ? ": " + NothingInstalled()
                                                          : " (installed: " + CodeNames(installed.codes) + ")"));
    }
    if (installed.codes.size() == 1) return installed.codes.front();
    throw std::runtime_error(installed.codes.empty() ? NothingInstalled()
                                                     : "several codes are installed (" + CodeNames(installed.codes) +
                                                           "): choose one with --code CODE_NAME");
}

}  // namespace codecheck

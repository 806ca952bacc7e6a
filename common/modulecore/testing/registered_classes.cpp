/*
 * Finds a module's classes by walking the CLSID key and keeping those whose server file resolves
 * to the same real path as the module. Discovery entries are gathered apart from that, one for
 * each subkey of the services key. Both read whatever registry the process uses at the time, so
 * the module must have been registered there first.
 */
#include "common/modulecore/testing/registered_classes.h"

#include "common/modulecore/testing/loaded_module.h"
#include "common/modulecore/testing/registry_reader.h"
#include "hostapi/com_services.h"

namespace moduletest {
namespace {

std::string ClassKey(const std::string& clsid) { return "CLSID\\" + clsid; }

std::string ServerOfKey(const std::string& clsid)
{
    // The null name asks for the key's default value, which holds the path of the server file.
    const auto server = ReadString(HKEY_CLASSES_ROOT, ClassKey(clsid) + "\\InprocServer32", nullptr);
    return server ? RealPathOf(*server) : std::string();
}

}  // namespace

std::vector<RegisteredClass> ClassesServedBy(const std::string& modulePath)
{
    const std::string module = RealPathOf(modulePath);
    std::vector<RegisteredClass> classes;
    for (const std::string& clsid : SubkeyNames(HKEY_CLASSES_ROOT, "CLSID")) {
        RegisteredClass c;
        // A class without a server gives an empty path, so an empty module path has to be ruled
        // out first or the two would compare equal. Subkeys whose names do not parse as a GUID are
        // skipped.
        if (module.empty() || ServerOfKey(clsid) != module || !platform::ParseGuid(clsid, c.clsid)) continue;
        c.progId = ReadString(HKEY_CLASSES_ROOT, ClassKey(clsid) + "\\ProgID", nullptr).value_or("");
        classes.push_back(std::move(c));
    }
    return classes;
}

std::vector<DiscoveryEntry> DiscoveryEntries()
{
    std::vector<DiscoveryEntry> entries;
    for (const std::string& group : SubkeyNames(HKEY_LOCAL_MACHINE, hostapi::kComServicesKey)) {
        const std::string key = std::string(hostapi::kComServicesKey) + "\\" + group;
        // A missing value reads as empty or 0, the same as one stored so; valueNames tells the two
        // apart.
        entries.push_back({
            .groupName = group,
            .codeName = ReadString(HKEY_LOCAL_MACHINE, key, "Code Name").value_or(""),
            .groupId = ReadDword(HKEY_LOCAL_MACHINE, key, "Group ID").value_or(0),
            .guid = ReadString(HKEY_LOCAL_MACHINE, key, "GUID").value_or(""),
            .guidType = ReadDword(HKEY_LOCAL_MACHINE, key, "GUID Type").value_or(0),
            .valueNames = ValueNames(HKEY_LOCAL_MACHINE, key),
        });
    }
    return entries;
}

std::string ServerOf(const CLSID& clsid) { return ServerOfKey(platform::GuidToString(clsid)); }

}  // namespace moduletest

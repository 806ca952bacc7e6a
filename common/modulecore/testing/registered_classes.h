// What a module's DllRegisterServer left in the registry, read back as the host reads it: the
// classes whose "InprocServer32" names the module file, and the "COM Services" entries.
#pragma once

#include <string>
#include <vector>

#include "platform/com/guid.h"
#include "platform/com/types.h"

namespace moduletest {

struct RegisteredClass {
    CLSID clsid{};
    std::string progId;  // "ProgID" of the class key
};

struct DiscoveryEntry {
    std::string groupName;  // the entry's key name
    std::string codeName;
    DWORD groupId = 0;
    std::string guid;
    DWORD guidType = 0;
    std::vector<std::string> valueNames;  // as stored
};

// The classes served by the file at modulePath (compared by real path), in key order.
std::vector<RegisteredClass> ClassesServedBy(const std::string& modulePath);
// Every entry under the "COM Services" key.
std::vector<DiscoveryEntry> DiscoveryEntries();
// The real path of the file registered for a class; empty when the class has none.
std::string ServerOf(const CLSID& clsid);

}  // namespace moduletest

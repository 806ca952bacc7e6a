// The code modules installed on this machine, read from the "COM Services" entries.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/types.h"

namespace codecheck {

struct InstalledCode {
    std::string groupName;
    std::string codeName;
    DWORD groupId = 0;
    std::string guid;
};

struct InstalledCodes {
    LONG error = 0;  // registry error; 0 when the list could be read (it may be empty)
    std::vector<InstalledCode> codes;
};

// A registry that cannot be read: the run's, not a member's, said in the registry's own words.
class RegistryUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

InstalledCodes ReadInstalledCodes();
// "no code is installed in the registry '...'; register a module first: ...".
std::string NothingInstalled();
// The registry's own words for a failed read: "the registry 'r.txt' cannot be read: line 3 is not
// a key, value or comment line".
std::string RegistryFailure(long error);
// Why the registry cannot be read, in those words; none when it can (a registry not made yet is
// empty).
std::optional<std::string> UnreadableRegistry();
std::optional<InstalledCode> FindInstalledCode(const std::vector<InstalledCode>& codes, const std::string& codeName);

// The installed code named, or with no name the only one installed. Throws RegistryUnreadable
// when the registry cannot be read, std::runtime_error when no such code is installed: the message
// names the codes that are, or tells to register a module when none is.
InstalledCode ChooseCode(const std::string& name);

}  // namespace codecheck

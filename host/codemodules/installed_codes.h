// The code modules installed on this machine, read from the "COM Services" entries.
#pragma once

#include <optional>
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

InstalledCodes ReadInstalledCodes();
// "no code is installed in the registry '...'; register a module first: ...".
std::string NothingInstalled();
// The registry's own words for a failed read.
std::string RegistryFailure(long error);
std::optional<InstalledCode> FindInstalledCode(const std::vector<InstalledCode>& codes, const std::string& codeName);

// The installed code named, or with no name the only one installed. Throws std::runtime_error
// when the registry cannot be read or no such code is installed: the message names the codes
// that are, or tells to register a module when none is.
InstalledCode ChooseCode(const std::string& name);

}  // namespace codecheck

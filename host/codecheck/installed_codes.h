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
std::optional<InstalledCode> FindInstalledCode(const std::vector<InstalledCode>& codes, const std::string& codeName);

}  // namespace codecheck

// The discovery entry of a code module: HKLM "SOFTWARE\Kelvast\COM Services\<group name>"
// with "Code Name", "Group ID", "GUID" and "GUID Type", through which the host finds the
// module's code object.
#pragma once

#include <string>

#include "common/modulecore/module_identity.h"
#include "hostapi/com_services.h"

namespace modulecore {

using hostapi::kComServicesKey;

std::string CodeModuleKeyPath(const ModuleIdentity& identity);

// 1 when the key and its four values were written, 0 at the first failure; the registry
// error goes to *error when given. Values written before a failure stay.
int RegisterCodeModule(const ModuleIdentity& identity, LONG* error = nullptr);
// 1 when the key does not exist or was deleted; 0 when it cannot be opened for another reason
// (such as no write access) or deleting it failed. The "COM Services" key itself stays.
int UnregisterCodeModule(const ModuleIdentity& identity, LONG* error = nullptr);

}  // namespace modulecore

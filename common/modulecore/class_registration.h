// The COM class keys of a module: ProgID, version-independent ProgID and CLSID trees.
#pragma once

#include <string>

#include "common/modulecore/module_identity.h"

namespace modulecore {

struct ClassKeyData {
    std::string description;  // default value of every key
    std::string modulePath;   // "InprocServer32"
};

// Registers the classes in table order and stops at the first failure:
// HRESULT_FROM_WIN32 of the registry error, S_OK when all were written.
HRESULT RegisterClassKeys(const ModuleIdentity& identity, const ClassKeyData& data);
// Deletes the three trees of every class; missing keys are no error.
void UnregisterClassKeys(const ModuleIdentity& identity);

}  // namespace modulecore

// What DllRegisterServer and DllUnregisterServer do for a code module.
#pragma once

#include "common/modulecore/module_identity.h"
#include "platform/dynlib/dynlib.h"

namespace modulecore {

// The discovery entry first; when it cannot be written, the registry error as a failure
// HRESULT and no class key. Then the class keys (stopping at the first failure) and the type
// library; answers the result of the last step performed.
HRESULT RegisterServer(const ModuleIdentity& identity, HMODULE module);
// Removes the class keys and, unless the module keeps it, the type library (their results are
// ignored), then the discovery entry: S_OK when it is gone or was never there, else the
// registry error as a failure HRESULT.
HRESULT UnregisterServer(const ModuleIdentity& identity, HMODULE module);

}  // namespace modulecore

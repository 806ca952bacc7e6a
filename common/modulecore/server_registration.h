// What DllRegisterServer and DllUnregisterServer do for a code module. Each is one change of
// the registry file (platform::registry::Transaction): another process sees the module's whole
// registration or none of it, never one half done.
#pragma once

#include "common/modulecore/module_identity.h"
#include "platform/dynlib/dynlib.h"

namespace modulecore {

// The discovery entry first; when it cannot be written, the registry error as a failure
// HRESULT and no class key. Then the class keys (stopping at the first failure) and the type
// library; answers the result of the last step performed. What the steps wrote stays, also
// after a failed step; when it cannot be written, the write error and nothing is written.
HRESULT RegisterServer(const ModuleIdentity& identity, HMODULE module);
// Removes the class keys and, unless the module keeps it, the type library (their results are
// ignored), then the discovery entry: S_OK when it is gone or was never there, else the
// registry error as a failure HRESULT (also when the change cannot be written).
HRESULT UnregisterServer(const ModuleIdentity& identity, HMODULE module);

}  // namespace modulecore

/*
 * Runs the registration steps of a module inside one registry transaction and turns their outcome
 * into an HRESULT. The step functions do the work in a fixed order, and Committed then writes the
 * change and picks which result is answered. Registry errors travel as LONG codes until FailureOf
 * or Committed converts them.
 */
#include "common/modulecore/server_registration.h"

#include <string>

#include "common/modulecore/class_registration.h"
#include "common/modulecore/code_module_entry.h"
#include "common/modulecore/type_library_registration.h"
#include "platform/registry/transaction.h"
#include "platform/resources/resources.h"

namespace modulecore {
namespace {

std::string ModulePath(HMODULE module)
{
    char path[4096] = {};
    const DWORD n = GetModuleFileName(module, path, sizeof path);
    // A result equal to the buffer size means the path was cut, so it counts as no path; 4095
    // characters still fit.
    return n > 0 && n < sizeof path ? std::string(path, n) : std::string();
}

std::string Description(const ModuleIdentity& identity, HMODULE module)
{
    char text[256] = {};
    const int n = LoadString(module, identity.descriptionStringId, text, sizeof text);
    return std::string(text, n > 0 ? n : 0);
}

// HRESULT_FROM_WIN32 of ERROR_SUCCESS would be S_OK, so a failed step that left no error code
// answers E_FAIL instead.
HRESULT FailureOf(LONG error) { return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error); }

HRESULT RegisterSteps(const ModuleIdentity& identity, HMODULE module)
{
    LONG error = ERROR_SUCCESS;
    if (!RegisterCodeModule(identity, &error)) return FailureOf(error);
    const std::string path = ModulePath(module);
    if (path.empty()) return HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
    HRESULT hr = RegisterClassKeys(identity, {Description(identity, module), path});
    if (FAILED(hr)) return hr;
    return RegisterModuleTypeLib(path);
}

HRESULT UnregisterSteps(const ModuleIdentity& identity, HMODULE module)
{
    UnregisterClassKeys(identity);
    if (!identity.keepTypeLibOnUnregister) UnregisterModuleTypeLib(ModulePath(module));
    LONG error = ERROR_SUCCESS;
    return UnregisterCodeModule(identity, &error) ? S_OK : FailureOf(error);
}

// What the steps answered, once what they wrote is in the file; when it cannot be written,
// the write error (and the file is as it was).
HRESULT Committed(platform::registry::Transaction& change, HRESULT steps)
{
    const LONG written = change.Commit();
    // Commits even when a step failed; a write error replaces whatever the steps answered.
    return written == ERROR_SUCCESS ? steps : HRESULT_FROM_WIN32(written);
}

}  // namespace

HRESULT RegisterServer(const ModuleIdentity& identity, HMODULE module)
{
    platform::registry::Transaction change;
    // The steps run while the arguments are evaluated, so they are finished before Committed calls
    // Commit.
    return Committed(change, RegisterSteps(identity, module));
}

HRESULT UnregisterServer(const ModuleIdentity& identity, HMODULE module)
{
    platform::registry::Transaction change;
    return Committed(change, UnregisterSteps(identity, module));
}

}  // namespace modulecore

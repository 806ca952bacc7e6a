#include "host/codecheck/cli/module_commands.h"

#include <optional>
#include <ostream>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/load_probe.h"
#include "host/codemodules/hresult_text.h"
#include "host/codemodules/loaded_library.h"
#include "host/codemodules/module_record.h"
#include "host/codemodules/recorded_registration.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/registry.h"
#include "platform/registry/transaction.h"

namespace codecheck {
namespace {

std::string RegistryDetail()
{
    const std::string detail = platform::registry::LastError();
    return detail.empty() ? std::string() : " (" + detail + ")";
}

// The unregistration export, and the removal of codecheck's record of the file, as one change.
HRESULT RunUnregistration(const std::string& path, DllRegisterServerFn run)
{
    platform::registry::Transaction change;
    const HRESULT hr = run();
    if (FAILED(hr)) return hr;
    if (const long r = DeleteModuleRecord(path); r != ERROR_SUCCESS) return HRESULT_FROM_WIN32(r);
    const LONG written = change.Commit();
    return written == ERROR_SUCCESS ? hr : HRESULT_FROM_WIN32(written);
}

// The keys codecheck recorded when it registered the file, removed without loading it.
HRESULT RemoveFromRecord(const std::string& path, const ModuleRecord& record)
{
    platform::registry::Transaction change;
    if (const long r = RemoveRecordedRegistration(path, record); r != ERROR_SUCCESS) return HRESULT_FROM_WIN32(r);
    return HRESULT_FROM_WIN32(change.Commit());
}

struct Export {
    const char* name;
    const char* verb;
    HRESULT (*run)(const std::string& path, DllRegisterServerFn run);
};
constexpr Export kRegister{"DllRegisterServer", "register", RunRecordedRegistration};
constexpr Export kUnregister{"DllUnregisterServer", "unregister", RunUnregistration};

// Loads the module (first in a child process, whose crash refuses it) and runs the export; false
// with the error reported when it cannot. why: what kept the module from loading, when it did
// not.
bool RunExport(const CommandContext& context, const std::string& path, const Export& exported, std::string& why)
{
    if (const std::string crash = LoadCrash(path); !crash.empty()) {
        why = crash + ": the file is damaged";
        return false;
    }
    const LoadedLibrary module(path);
    if (!module.Get()) {
        why = platform::LastLoadError();
        return false;
    }
    auto run = platform::GetProc<DllRegisterServerFn>(module.Get(), exported.name);
    if (!run) {
        Fail(context, "'" + path + "' is not a code module (no " + exported.name + ")");
        return false;
    }
    const HRESULT hr = exported.run(path, run);
    if (FAILED(hr)) {
        Fail(context, std::string(exported.verb) + " '" + path + "' failed: " + HResultText(hr) + RegistryDetail());
        return false;
    }
    return true;
}

// The registry is left as it was for a module that cannot be registered.
int RegisterOne(const CommandContext& context, const std::string& path)
{
    std::string why;
    if (RunExport(context, path, kRegister, why)) {
        context.out << "registered " << path << '\n';
        return 0;
    }
    if (!why.empty()) Fail(context, "cannot load '" + path + "': " + why);
    return kExitError;
}

// A module that no longer loads is unregistered from codecheck's record of it.
int UnregisterOne(const CommandContext& context, const std::string& path)
{
    std::string why;
    if (RunExport(context, path, kUnregister, why)) {
        context.out << "unregistered " << path << '\n';
        return 0;
    }
    if (why.empty()) return kExitError;
    const std::optional<ModuleRecord> record = ReadModuleRecord(path);
    if (!record) return Fail(context, "cannot load '" + path + "': " + why);
    if (const HRESULT hr = RemoveFromRecord(path, *record); FAILED(hr))
        return Fail(context, "unregister '" + path + "' failed: " + HResultText(hr) + RegistryDetail());
    context.out << "unregistered " << path << " from codecheck's record of it, without loading it (" << why << ")\n";
    return 0;
}

int ForEachModule(const CommandContext& context, int (*one)(const CommandContext&, const std::string&))
{
    int status = 0;
    for (const std::string& path : context.args)
        if (const int result = one(context, path); result != 0) status = result;
    return status;
}

}  // namespace

int RegisterCommand(const CommandContext& context)
{
    return ForEachModule(context, RegisterOne);
}

int UnregisterCommand(const CommandContext& context)
{
    return ForEachModule(context, UnregisterOne);
}

}  // namespace codecheck

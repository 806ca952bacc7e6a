#include "host/codecheck/module_commands.h"

#include <ostream>

#include "host/codecheck/hresult_text.h"
#include "host/codecheck/loaded_library.h"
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

// What the export answered, once a change that holds all it wrote is in the file: the write
// error when it cannot be written. A failed export writes nothing.
HRESULT RunAllOrNothing(DllRegisterServerFn run)
{
    platform::registry::Transaction change;
    const HRESULT hr = run();
    if (FAILED(hr)) return hr;  // the change ends unwritten
    const LONG written = change.Commit();
    return written == ERROR_SUCCESS ? hr : HRESULT_FROM_WIN32(written);
}

// Loads each module and calls one of its registration exports; with allOrNothing, one whose
// export fails leaves the registry file as it was.
int RunExport(const CommandContext& context, const char* exportName, const char* verb, bool allOrNothing)
{
    int status = 0;
    for (const std::string& path : context.args) {
        const LoadedLibrary module(path);
        if (!module.Get()) {
            status = Fail(context, "cannot load '" + path + "': " + platform::LastLoadError());
            continue;
        }
        auto run = platform::GetProc<DllRegisterServerFn>(module.Get(), exportName);
        if (!run) {
            status = Fail(context, "'" + path + "' is not a code module (no " + exportName + ")");
            continue;
        }
        const HRESULT hr = allOrNothing ? RunAllOrNothing(run) : run();
        if (FAILED(hr)) {
            status = Fail(context, std::string(verb) + " '" + path + "' failed: " + HResultText(hr) + RegistryDetail());
            continue;
        }
        context.out << verb << "ed " << path << '\n';
    }
    return status;
}

}  // namespace

int RegisterCommand(const CommandContext& context)
{
    return RunExport(context, "DllRegisterServer", "register", true);
}

int UnregisterCommand(const CommandContext& context)
{
    return RunExport(context, "DllUnregisterServer", "unregister", false);
}

}  // namespace codecheck

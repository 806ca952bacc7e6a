// codecheck_load_probe: the test process in which codecheck loads a module or a language library
// (probe_protocol.h), so that a load or an export that crashes, exits or never ends takes down
// this process alone. Started by codecheck with nothing else open but its report pipe; it ends
// with _exit, so nothing of the library runs again after its tags are written.
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <string>
#include <string_view>

#include "host/codecheck/cli/probe_protocol.h"
#include "host/codemodules/hresult_text.h"
#include "host/codemodules/recorded_registration.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/registry.h"

namespace {

using namespace codecheck::probe;

void Report(char tag, std::string_view text = {})
{
    std::string message(1, tag);
    message += text;
    std::string_view left = message;
    while (!left.empty()) {
        const ssize_t written = ::write(kReportFd, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) ::_exit(1);
        left.remove_prefix(static_cast<std::size_t>(written));
    }
}

struct Export {
    std::string_view task;  // also the verb of its failure
    const char* name;
    HRESULT (*run)(const std::string& path, DllRegisterServerFn run);
};
constexpr Export kExports[] = {
    {TaskName(Task::kRegister), ExportName(Task::kRegister), codecheck::RunRecordedRegistration},
    {TaskName(Task::kUnregister), ExportName(Task::kUnregister), codecheck::RunRecordedUnregistration},
};

// The message of a failed export; empty when it ran and its change is written.
std::string RunExport(const Export& exported, const std::string& path, HMODULE module)
{
    auto run = platform::GetProc<DllRegisterServerFn>(module, exported.name);
    if (!run) return "'" + path + "' is not a code module (no " + exported.name + ")";
    const std::string failed = std::string(exported.task) + " '" + path + "' failed: ";
    try {
        const HRESULT hr = exported.run(path, run);
        if (SUCCEEDED(hr)) return {};
        const std::string detail = platform::registry::LastError();
        return failed + codecheck::HResultText(hr) + (detail.empty() ? std::string() : " (" + detail + ")");
    } catch (const std::exception& error) {
        return failed + error.what();
    }
}

const Export* ExportOf(std::string_view task)
{
    for (const Export& exported : kExports)
        if (exported.task == task) return &exported;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) return 2;
    // Killed with codecheck however it ends; a codecheck gone already is not worked for.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(::getppid()) != argv[2]) ::_exit(2);
    const std::string_view task = argv[1];
    const std::string path = argv[3];
    const Export* exported = ExportOf(task);
    if (!exported && task != TaskName(Task::kLoad)) ::_exit(2);

    Report(kStarted);
    const HMODULE module = LoadLibrary(path.c_str());
    if (!module) {
        Report(kNotLoaded, platform::LastLoadError());
        ::_exit(0);
    }
    Report(kLoaded);
    if (!exported) ::_exit(0);
    platform::registry::SetFilePath(argv[4]);
    const std::string failure = RunExport(*exported, path, module);
    if (failure.empty()) Report(kDone);
    else Report(kFailed, failure);
    ::_exit(0);
}

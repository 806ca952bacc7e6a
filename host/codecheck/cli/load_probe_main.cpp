// codecheck_load_probe: the test process in which codecheck loads a module or a language library
// (probe_protocol.h), so that a load or an export that crashes, exits or never ends takes down
// this process alone. Started by codecheck with nothing else open but its report pipe and the
// file to load; it ends with _exit, so nothing of the library runs again after its tags are
// written. It leads a process group, which a watcher forked before anything is loaded kills when
// this process ends: a library that forks while it loads leaves nothing running.
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "host/codecheck/cli/probe_protocol.h"
#include "host/codemodules/file_identity.h"
#include "host/codemodules/hresult_text.h"
#include "host/codemodules/recorded_registration.h"
#include "platform/com/cocreate.h"
#include "platform/dynlib/dynlib.h"
#include "platform/dynlib/library_file.h"
#include "platform/registry/registry.h"

namespace {

using namespace codecheck::probe;
using codecheck::FileIdentity;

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

HRESULT Register(const std::string& path, const FileIdentity& identity, DllRegisterServerFn run)
{
    return codecheck::RunRecordedRegistration(path, identity, run);
}

HRESULT Unregister(const std::string& path, const FileIdentity&, DllRegisterServerFn run)
{
    return codecheck::RunRecordedUnregistration(path, run);
}

struct Export {
    std::string_view task;  // also the verb of its failure
    const char* name;
    HRESULT (*run)(const std::string& path, const FileIdentity& identity, DllRegisterServerFn run);
};
constexpr Export kExports[] = {
    {TaskName(Task::kRegister), ExportName(Task::kRegister), Register},
    {TaskName(Task::kUnregister), ExportName(Task::kUnregister), Unregister},
};

// The message of a failed export; empty when it ran and its change is written.
std::string RunExport(const Export& exported, const std::string& path, const FileIdentity& identity, HMODULE module)
{
    auto run = platform::GetProc<DllRegisterServerFn>(module, exported.name);
    if (!run) return "'" + path + "' is not a code module (no " + exported.name + ")";
    const std::string failed = std::string(exported.task) + " '" + path + "' failed: ";
    try {
        const HRESULT hr = exported.run(path, identity, run);
        if (SUCCEEDED(hr)) return {};
        return failed + codecheck::RegistrationFailureText(hr);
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

void KillGroup(int) { ::kill(0, SIGKILL); }

// The watcher: told of this process's end, however it ends, it kills the group, itself with it.
// Nothing of the library ever runs in it, so nothing changes how it hears.
void ForkWatcher()
{
    const pid_t probe = ::getpid();
    if (::fork() != 0) return;  // a watcher that cannot be made leaves the probe as it was
    ::close(kReportFd);
    ::close(kLibraryFd);
    struct sigaction kill {};
    kill.sa_handler = KillGroup;
    sigemptyset(&kill.sa_mask);
    ::sigaction(SIGTERM, &kill, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != probe) KillGroup(0);
    for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) return 2;
    // Killed with codecheck however it ends; a codecheck gone already is not worked for.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(::getppid()) != argv[2]) ::_exit(2);
    ForkWatcher();
    const std::string_view task = argv[1];
    const std::string path = argv[3];
    const Export* exported = ExportOf(task);
    if (!exported && task != TaskName(Task::kLoad)) ::_exit(2);

    Report(kStarted);
    std::string error;
    const platform::dynlib::LibraryFile file = platform::dynlib::LibraryFile::Adopt(kLibraryFd, path, error);
    // Read before it is loaded: the identity registered is that of the file loaded.
    std::optional<FileIdentity> identity = FileIdentity{};
    if (file && exported) identity = codecheck::ReadFileIdentity(file.Descriptor());
    if (!file || !identity) {
        Report(kNotLoaded, path + ": " + (error.empty() ? "it cannot be read" : error));
        ::_exit(0);
    }
    const HMODULE module = platform::dynlib::LoadLibraryFile(file);
    if (!module) {
        Report(kNotLoaded, platform::LastLoadError());
        ::_exit(0);
    }
    Report(kLoaded);
    if (!exported) ::_exit(0);
    platform::registry::SetFilePath(argv[4]);
    const std::string failure = RunExport(*exported, path, *identity, module);
    if (failure.empty()) Report(kDone);
    else Report(kFailed, failure);
    ::_exit(0);
}

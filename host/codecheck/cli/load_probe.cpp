#include "host/codecheck/cli/load_probe.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/dynlib/dynlib.h"

namespace codecheck {
namespace {

// The child's exit codes: its load done or refused in words. Any other end is a crash (under a
// sanitizer, its report of the fault ends the child with an exit code of its own).
constexpr int kLoaded = 0;
constexpr int kNotLoaded = 97;

[[noreturn]] void LoadInChild(const std::string& path)
{
    // The loader's and a sanitizer's reports stay out of codecheck's own output.
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
    }
    const HMODULE module = LoadLibrary(path.c_str());
    // Left loaded: the child ends here, without running anything of the module's again.
    ::_exit(module ? kLoaded : kNotLoaded);
}

std::string SignalText(int signal)
{
    const char* name = sigabbrev_np(signal);
    return "signal " + std::to_string(signal) + (name ? std::string(", SIG") + name : std::string());
}

}  // namespace

std::string LoadCrash(const std::string& path)
{
    const pid_t child = ::fork();
    if (child < 0) return std::string("no test process could be started to load it: ") + std::strerror(errno);
    if (child == 0) LoadInChild(path);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return std::string("its test process was lost: ") + std::strerror(errno);
    }
    if (WIFSIGNALED(status)) return "loading it killed a test process (" + SignalText(WTERMSIG(status)) + ")";
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == kLoaded || code == kNotLoaded) return {};
    return "loading it ended a test process with exit code " + std::to_string(code);
}

}  // namespace codecheck

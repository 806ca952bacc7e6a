#include "host/codecheck/cli/reaper.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "host/codecheck/cli/descendants.h"
#include "host/codecheck/cli/exit_codes.h"

namespace codecheck {
namespace {

// What a person or a tool sends to end a program: passed on to the run.
constexpr int kPassedOn[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM};

// The signals a process above the run waits for: those passed on, and the end of its child.
sigset_t Waited()
{
    sigset_t waited;
    sigemptyset(&waited);
    for (const int signal : kPassedOn) sigaddset(&waited, signal);
    sigaddset(&waited, SIGCHLD);
    return waited;
}

// The signal state codecheck began with, given back to the run.
struct Inherited {
    sigset_t mask;
    struct sigaction childEnded;  // SIGCHLD's action
};

// Held from before the first fork, so that none arrives unseen between a fork and its wait; SIGCHLD
// at its default, so that a child that ended waits to be reaped (a caller may leave it ignored).
Inherited HoldSignals()
{
    Inherited inherited{};
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(SIGCHLD, &standard, &inherited.childEnded);
    const sigset_t waited = Waited();
    ::sigprocmask(SIG_BLOCK, &waited, &inherited.mask);
    return inherited;
}

void GiveBack(const Inherited& inherited)
{
    ::sigaction(SIGCHLD, &inherited.childEnded, nullptr);
    ::sigprocmask(SIG_SETMASK, &inherited.mask, nullptr);
}

// Whether this process has a child, running, stopped or ended and not yet reaped; one that cannot
// be told counts as one.
bool HasChildren()
{
    siginfo_t info{};
    return ::waitid(P_ALL, 0, &info, WEXITED | WSTOPPED | WCONTINUED | WNOHANG | WNOWAIT) == 0 || errno != ECHILD;
}

[[noreturn]] void CannotStart()
{
    const std::string line =
        std::string("codecheck: no process could be started for its run: ") + std::strerror(errno) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    ::_exit(kExitError);
}

// A child's end: its waitpid status.
int WaitFor(pid_t child)
{
    const sigset_t waited = Waited();
    for (;;) {
        const int signal = ::sigwaitinfo(&waited, nullptr);
        if (signal < 0) continue;
        if (signal != SIGCHLD) {
            ::kill(child, signal);
            continue;
        }
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return status;
        if (ended < 0 && errno != EINTR) return W_EXITCODE(kExitError, 0);
    }
}

// Ends this process as status says its child ended: with its exit code, or by its signal, the
// child's core dump, if any, the only one.
[[noreturn]] void EndAs(int status)
{
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        rlimit core{};
        ::getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &core);
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        ::sigaction(signal, &standard, nullptr);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::raise(signal);
        ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
        ::_exit(128 + signal);
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : kExitError);
}

// Forks. The parent waits for the child, passing the signals on, then does what after says and
// ends as the child ended; the child returns, to be sent whenParentEnds when its parent ends (at
// once, where that happened already).
void ForkBelow(int whenParentEnds, void (*after)())
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) CannotStart();
    if (child > 0) {
        const int status = WaitFor(child);
        after();
        EndAs(status);
    }
    ::prctl(PR_SET_PDEATHSIG, whenParentEnds);
    if (::getppid() != parent) ::raise(whenParentEnds);
}

}  // namespace

void StartRunBelowReaper()
{
    const Inherited inherited = HoldSignals();
    // The caller's children stay with this process, which reaps nothing of codecheck's. Its end
    // ends the run as a caller's SIGTERM would: the reaper passes it on.
    if (HasChildren()) ForkBelow(SIGTERM, [] {});
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // A run whose reaper is gone ends at once.
    ForkBelow(SIGKILL, EndDescendants);
    GiveBack(inherited);
}

}  // namespace codecheck

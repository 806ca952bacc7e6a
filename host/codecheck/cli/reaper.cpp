#include "host/codecheck/cli/reaper.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "host/codecheck/cli/child_watch.h"
#include "host/codecheck/cli/descendants.h"
#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/raw_syscall.h"
#include "host/codecheck/cli/run_board.h"
#include "host/codecheck/cli/run_ending.h"
#include "host/codecheck/cli/run_process.h"
#include "host/codecheck/cli/run_signals.h"

namespace codecheck {
namespace {

// The signal state codecheck began with, given back to the run.
struct Inherited {
    KernelSignals mask = 0;
    struct sigaction childEnded {};  // SIGCHLD's action
};

// Held from before the first process is started, so that none arrives unseen between its start
// and the wait; SIGCHLD at its default, so that a child that ended waits to be reaped (a caller
// may leave it ignored).
Inherited HoldSignals()
{
    Inherited inherited;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(SIGCHLD, &standard, &inherited.childEnded);
    SetMask(SIG_BLOCK, Taken(), &inherited.mask);
    return inherited;
}

void GiveBack(const Inherited& inherited)
{
    ::sigaction(SIGCHLD, &inherited.childEnded, nullptr);
    SetMask(SIG_SETMASK, inherited.mask);
}

// What the processes above the run share: made by the first, read by those it starts.
struct RunStart {
    RunFunction run;
    int argc;
    char** argv;
    Inherited inherited;
    long keeper = 0;  // the process that keeps its caller's children; 0 where there is none
    long reaper = 0;
    RunBoard* board = nullptr;
};

[[noreturn]] void CannotStart()
{
    const std::string line =
        std::string("codecheck: no process could be started for its run: ") + std::strerror(errno) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    ::_exit(kExitError);
}

// Sent signal when its parent ends, at once where that happened already.
void EndsWithParent(long parent, int signal)
{
    ::prctl(PR_SET_PDEATHSIG, signal);
    if (::getppid() != parent) ::raise(signal);
}

int TheRun(void* started)
{
    const RunStart& start = *static_cast<const RunStart*>(started);
    // A run whose reaper is gone ends at once.
    EndsWithParent(start.reaper, SIGKILL);
    GiveBack(start.inherited);
    TellOn(start.board);
    start.run(start.argc, start.argv);
    return kExitError;
}

// The reaper: starts the run, waits for it, ends what it left and ends as it decided.
int TheReaper(void* started)
{
    RunStart& start = *static_cast<RunStart*>(started);
    // Below a keeper, its end ends the run as a caller's SIGTERM would: the reaper passes it on.
    if (start.keeper != 0) EndsWithParent(start.keeper, SIGTERM);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    start.reaper = OwnId();
    // Without a board the run could not hand its exit code up, and its every end would read as a
    // module's: none is started.
    start.board = NewRunBoard();
    if (!start.board) CannotStart();
    const pid_t run = StartBelow(TheRun, &start);
    if (run < 0) CannotStart();
    const ChildEnd end = WaitFor(run, true);
    EndDescendants();
    EndAsTheRun(end, ReadBoard(start.board));
}

}  // namespace

void RunBelowReaper(RunFunction run, int argc, char** argv)
{
    RunStart start{run, argc, argv, HoldSignals()};
    // The caller's children stay with this process, which reaps nothing of codecheck's and ends
    // as the reaper does.
    if (HasChildren()) {
        start.keeper = OwnId();
        const pid_t reaper = StartBelow(TheReaper, &start);
        if (reaper < 0) CannotStart();
        EndAsTheChild(WaitFor(reaper, false));
    }
    TheReaper(&start);
    ExitWith(kExitError);
}

}  // namespace codecheck

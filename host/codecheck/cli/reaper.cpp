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
#include "host/codecheck/cli/fixed_text.h"
#include "host/codecheck/cli/raw_syscall.h"
#include "host/codecheck/cli/run_board.h"
#include "host/codecheck/cli/run_process.h"
#include "host/codecheck/cli/run_signals.h"

namespace codecheck {
namespace {

// A signal's action as the kernel's own call takes it.
struct KernelAction {
    void (*handler)(int) = SIG_DFL;
    unsigned long flags = 0;
    void (*restorer)() = nullptr;
    KernelSignals mask = 0;
};

long SetMask(int how, KernelSignals signals, KernelSignals* before = nullptr)
{
    return RawSyscall(SYS_rt_sigprocmask, how, Arg(&signals), Arg(before), sizeof(KernelSignals));
}

long OwnId() { return RawSyscall(SYS_getpid); }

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

// How a child ended, and what its parent did meanwhile.
struct ChildEnd {
    bool signaled = false;
    int value = 0;                 // its exit code, or the signal that ended it
    KernelSignals passedOn = 0;    // the signals passed on to it
    int endedFor = 0;              // a signal it could not take, for which it was killed
};

// Stops this process as its child stopped: by the same stop signal where that stops it, else by
// SIGSTOP; continues once a SIGCONT comes.
void StopAlong(int stop)
{
    KernelAction action;
    RawSyscall(SYS_rt_sigaction, stop, 0, Arg(&action), sizeof(KernelSignals));
    const int by = ActionOn(stop) == OnSignal::kStop && action.handler == SIG_DFL ? stop : SIGSTOP;
    SetMask(SIG_UNBLOCK, Only(by));
    RawSyscall(SYS_kill, OwnId(), by);
    SetMask(SIG_BLOCK, Only(by) & Taken());
}

// Takes the child's changes since the last: true once it has ended (end says how).
bool Changed(long child, ChildEnd& end)
{
    for (;;) {
        siginfo_t info{};
        const long waited = RawSyscall(SYS_waitid, P_PID, child, Arg(&info), WEXITED | WSTOPPED | WCONTINUED | WNOHANG, 0);
        if (waited == -EINTR) continue;
        if (waited < 0) {  // lost: another part of the process reaped it
            end.value = kExitError;
            return true;
        }
        if (info.si_pid == 0) return false;
        if (info.si_code == CLD_STOPPED) {
            StopAlong(info.si_status);
            continue;
        }
        if (info.si_code == CLD_CONTINUED || info.si_code == CLD_TRAPPED) continue;
        end.signaled = info.si_code != CLD_EXITED;
        end.value = info.si_status;
        return true;
    }
}

// Waits for the child to end, passing the signals on; where endsRun, one the run cannot take ends
// it instead.
ChildEnd WaitFor(long child, bool endsRun)
{
    const KernelSignals taken = Taken();
    ChildEnd end;
    for (;;) {
        const long signal = RawSyscall(SYS_rt_sigtimedwait, Arg(&taken), 0, 0, sizeof(KernelSignals));
        if (signal <= 0) continue;
        const OnSignal action = ActionOn(static_cast<int>(signal));
        if (action == OnSignal::kChildEnded) {
            if (Changed(child, end)) return end;
        } else if (action == OnSignal::kEndRun && endsRun) {
            end.endedFor = static_cast<int>(signal);
            RawSyscall(SYS_kill, child, SIGKILL);
        } else {
            end.passedOn |= Only(static_cast<int>(signal));
            RawSyscall(SYS_kill, child, signal);
        }
    }
}

// How this process ends: with an exit code, or by a signal.
struct Ending {
    bool bySignal = false;
    int value = 0;
};

using Line = FixedText<4096 + 256>;

// "the module steelnl.dll ended the process (_exit, exit code 0) while codecheck was checking
// beam.json: the run did not finish", as an exit's line says it (exit_watch.h); by a signal the
// code did not raise itself, "the run was ended (signal 9, SIGKILL) while ...".
void SayUnmade(const Told& told, const ChildEnd& end, Line& line)
{
    line << "codecheck: ";
    if (!end.signaled)
        line << told.who << " ended the process (_exit, exit code " << end.value;
    else if (RaisedByCode(end.value))
        line << told.who << " ended the process (signal " << end.value << ", " << NameOf(end.value).Data();
    else
        line << "the run was ended (signal " << end.value << ", " << NameOf(end.value).Data();
    line << ") while codecheck was " << told.doing << ": the run did not finish\n";
}

// How the reaper ends for a run that ended so, and what it says first (line; empty for nothing):
// by the signal the caller sent, one the run could not take, or SIGPIPE (the printout's reader
// left); with the run's decided exit code; else with exit code 2, or by the signal that ended the
// run, said.
Ending Judged(const ChildEnd& end, const Told& told, Line& line)
{
    if (end.signaled && end.value == SIGKILL && end.endedFor != 0) return {true, end.endedFor};
    if (end.signaled && ((end.passedOn & Only(end.value)) != 0 || end.value == SIGPIPE)) return {true, end.value};
    if (told.handed) return {false, told.code};
    SayUnmade(told, end, line);
    return end.signaled ? Ending{true, end.value} : Ending{false, kExitError};
}

[[noreturn]] void Exit(int code)
{
    for (;;) RawSyscall(SYS_exit_group, code);
}

// Ends this process as ending says; by a signal, without a core dump: the run's, if any, the only
// one.
[[noreturn]] void EndAs(const Ending& ending)
{
    if (!ending.bySignal) Exit(ending.value);
    rlimit core{};
    RawSyscall(SYS_prlimit64, 0, RLIMIT_CORE, 0, Arg(&core));
    core.rlim_cur = 0;
    RawSyscall(SYS_prlimit64, 0, RLIMIT_CORE, Arg(&core), 0);
    const KernelAction standard;
    RawSyscall(SYS_rt_sigaction, ending.value, Arg(&standard), 0, sizeof(KernelSignals));
    RawSyscall(SYS_kill, OwnId(), ending.value);
    SetMask(SIG_UNBLOCK, Only(ending.value));
    Exit(128 + ending.value);
}

void WriteAll(const Line& line)
{
    const char* at = line.Data();
    for (long left = static_cast<long>(line.Size()); left > 0;) {
        const long written = RawSyscall(SYS_write, STDERR_FILENO, Arg(at), left);
        if (written == -EINTR) continue;
        if (written <= 0) return;
        at += written;
        left -= written;
    }
}

int Run(void* started)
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
int Reap(void* started)
{
    RunStart& start = *static_cast<RunStart*>(started);
    // Below a keeper, its end ends the run as a caller's SIGTERM would: the reaper passes it on.
    if (start.keeper != 0) EndsWithParent(start.keeper, SIGTERM);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    start.reaper = OwnId();
    start.board = NewRunBoard();
    const pid_t run = StartBelow(Run, &start);
    if (run < 0) CannotStart();
    const ChildEnd end = WaitFor(run, true);
    EndDescendants();
    Line line;
    const Ending ending = Judged(end, ReadBoard(start.board), line);
    WriteAll(line);
    EndAs(ending);
}

}  // namespace

void RunBelowReaper(RunFunction run, int argc, char** argv)
{
    RunStart start{run, argc, argv, HoldSignals()};
    // The caller's children stay with this process, which reaps nothing of codecheck's and ends
    // as the reaper does.
    if (HasChildren()) {
        start.keeper = OwnId();
        const pid_t reaper = StartBelow(Reap, &start);
        if (reaper < 0) CannotStart();
        const ChildEnd end = WaitFor(reaper, false);
        EndAs({end.signaled, end.value});
    }
    Reap(&start);
    Exit(kExitError);
}

}  // namespace codecheck

#include "host/codecheck/cli/child_watch.h"

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/raw_syscall.h"

namespace codecheck {
namespace {

// Stops this process as its child stopped by stop; goes on once a SIGCONT comes.
void StopAlong(int stop)
{
    KernelAction action;
    RawSyscall(SYS_rt_sigaction, stop, 0, Arg(&action), sizeof(KernelSignals));
    const int by = ActionOn(stop) == OnSignal::kStop && action.handler == SIG_DFL ? stop : SIGSTOP;
    // Sent while held, so that it joins one pending already (a stop sent to the whole group) and
    // stops this process once: unheld first, that one would stop it, and this one again after the
    // SIGCONT.
    RawSyscall(SYS_kill, OwnId(), by);
    SetMask(SIG_UNBLOCK, Only(by));
    SetMask(SIG_BLOCK, Only(by) & Taken());
}

// Takes the child's changes since the last: true once it has ended (end says how).
bool Changed(long child, ChildEnd& end)
{
    for (;;) {
        siginfo_t info{};
        const long waited =
            RawSyscall(SYS_waitid, P_PID, child, Arg(&info), WEXITED | WSTOPPED | WCONTINUED | WNOHANG, 0);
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

}  // namespace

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

}  // namespace codecheck

#include "host/codecheck/cli/run_ending.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/fixed_text.h"
#include "host/codecheck/cli/raw_syscall.h"

namespace codecheck {
namespace {

// How this process ends: with an exit code, or by a signal.
struct Ending {
    bool bySignal = false;
    int value = 0;
};

using SaidLine = FixedText<4096 + 256>;

void SayUnmade(const Told& told, const ChildEnd& end, SaidLine& line)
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

// How the run's end ends this process, and what is said first (line; empty for nothing).
Ending EndingFor(const ChildEnd& end, const Told& told, SaidLine& line)
{
    if (end.signaled && end.value == SIGKILL && end.endedFor != 0) return {true, end.endedFor};
    if (end.signaled && ((end.passedOn & Only(end.value)) != 0 || end.value == SIGPIPE)) return {true, end.value};
    if (told.handed) return {false, told.code};
    SayUnmade(told, end, line);
    return end.signaled ? Ending{true, end.value} : Ending{false, kExitError};
}

void SayOnStderr(const SaidLine& line)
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

[[noreturn]] void EndAs(const Ending& ending)
{
    if (!ending.bySignal) ExitWith(ending.value);
    rlimit core{};
    RawSyscall(SYS_prlimit64, 0, RLIMIT_CORE, 0, Arg(&core));
    core.rlim_cur = 0;
    RawSyscall(SYS_prlimit64, 0, RLIMIT_CORE, Arg(&core), 0);
    const KernelAction standard;
    RawSyscall(SYS_rt_sigaction, ending.value, Arg(&standard), 0, sizeof(KernelSignals));
    RawSyscall(SYS_kill, OwnId(), ending.value);
    SetMask(SIG_UNBLOCK, Only(ending.value));
    ExitWith(128 + ending.value);
}

}  // namespace

void EndAsTheRun(const ChildEnd& end, const Told& told)
{
    SaidLine line;
    const Ending ending = EndingFor(end, told, line);
    SayOnStderr(line);
    EndAs(ending);
}

void EndAsTheChild(const ChildEnd& end) { EndAs({end.signaled, end.value}); }

void ExitWith(int code)
{
    for (;;) RawSyscall(SYS_exit_group, code);
}

}  // namespace codecheck

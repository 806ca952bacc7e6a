// What a process above codecheck's run (reaper.h) does with each signal sent to it, by the kernel's
// numbers (1 to 64), the two the C library keeps for itself (32, 33) included.
#pragma once

#include <cstdint>

#include "host/codecheck/cli/fixed_text.h"
#include "host/codecheck/cli/raw_syscall.h"

namespace codecheck {

enum class OnSignal {
    kNone,       // not taken: its default action is the process's own (SIGKILL, SIGSTOP, SIGWINCH, ...)
    kPassOn,     // ends a process by default: the run meets it with the action it inherited
    kEndRun,     // a fault's signal, or one the C library keeps: the run would read it as its own; it is
                 // ended instead (SIGKILL), and its end read as this signal's
    kStop,       // SIGTSTP, SIGTTIN, SIGTTOU: passed on; the process above stops once the run stopped
    kContinue,   // SIGCONT: passed on
    kChildEnded  // SIGCHLD: the run stopped, continued or ended
};

OnSignal ActionOn(int signal);

// Whether the code that runs raises it itself, by a fault or an abort (SIGSEGV, SIGABRT, ...),
// rather than something outside it (SIGKILL, SIGXCPU, ...).
bool RaisedByCode(int signal);

// A set of the kernel's signals: bit n - 1 for signal n, as the kernel's calls take it.
using KernelSignals = std::uint64_t;
inline constexpr int kKernelSignals = 64;

constexpr KernelSignals Only(int signal) { return KernelSignals{1} << (signal - 1); }

// Every signal taken: what the processes above the run hold blocked and wait for.
KernelSignals Taken();

// This process's signal mask changed as how says (SIG_BLOCK, ...), by the kernel's call; what it
// was in before, where given.
inline long SetMask(int how, KernelSignals signals, KernelSignals* before = nullptr)
{
    return RawSyscall(SYS_rt_sigprocmask, how, Arg(&signals), Arg(before), sizeof(KernelSignals));
}

// A signal's action as the kernel's own call takes it; the default action as made.
struct KernelAction {
    void (*handler)(int) = nullptr;  // SIG_DFL
    unsigned long flags = 0;
    void (*restorer)() = nullptr;
    KernelSignals mask = 0;
};

// "SIGSEGV", "SIGRTMIN+1"; empty for 32 and 33, which have no name.
using SignalName = FixedText<16>;
SignalName NameOf(int signal);

}  // namespace codecheck

// codecheck's run goes on in a child process of its own, below a reaper that outlives it. Every
// process the run starts (a module's child, one in a session of its own, a double fork's
// grandchild, a test process) stays below the reaper, and once the run has ended, however it
// ended, the reaper ends them (descendants.h) and then ends as the run decided: the run hands its
// exit code up before it ends (run_board.h), and the reaper ends with it. A run that ended any
// other way (a module's _exit, a crash) never ends codecheck as success: the reaper says on stderr
// how it ended, naming the module that was running, and ends with exit code 2, or by the signal
// that ended the run. Every signal sent to codecheck that ends a process by default is passed on
// to the run, which meets it with whatever action it inherited (a caller's ignored SIGHUP, as nohup
// leaves it, stays ignored), and the reaper then ends by it, saying nothing: the caller sent it.
// A fault's signal sent from outside (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS), which the
// run's own handlers would read as a fault of its own, and the two the C library keeps, end the
// run instead, and codecheck by that signal. A stop (SIGTSTP, SIGTTIN, SIGTTOU) and SIGCONT are
// passed on too; the reaper stops once the run has stopped, by the same signal, so that a shell
// sees the job stop, and a SIGCONT to it continues the run. A reaper that ends by a signal writes
// no core of its own.
// The children codecheck's process has when it starts are its caller's (a shell that exec'd
// codecheck leaves it its jobs and the readers of its process substitutions): that process then
// keeps them, no reaper, and starts the reaper below it, so that nothing they or their children
// leave behind (a daemon) ever comes to the reaper; it is never signalled. Out of reach: a SIGKILL
// of the process the caller started ends the run at once (its parent-death signal) and may leave
// what its modules started running; a SIGSTOP of it stops only that process, the run going on.
#pragma once

namespace codecheck {

using RunFunction = void (*)(int argc, char** argv);

// Runs run(argc, argv) in the run's process, its signal mask and SIGCHLD's action as codecheck
// inherited them; run never returns, and neither does this. Where no process can be started for
// the run, codecheck says so on stderr and ends with exit code 2.
[[noreturn]] void RunBelowReaper(RunFunction run, int argc, char** argv);

}  // namespace codecheck

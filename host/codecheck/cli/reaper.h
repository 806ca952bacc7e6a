// codecheck's run goes on in a child process of its own, below a reaper that outlives it. Every
// process the run starts (a module's child, one in a session of its own, a double fork's
// grandchild, a test process) stays below the reaper, and once the run has ended, however it
// ended (its own end, a module's exit or _exit, a crash, a signal), the reaper ends them
// (descendants.h) and then ends as the run did: with its exit code, or by the same signal, so that
// a caller reads codecheck's end as the run's. The signals a caller sends to end a program
// (SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM) are passed on to the run, which
// meets them with whatever action it inherited: a caller's ignored SIGHUP (nohup) stays ignored.
// The children codecheck's process has when it starts are its caller's (a shell that exec'd
// codecheck leaves it its jobs and the readers of its process substitutions): that process then
// keeps them, no reaper, and starts the reaper below it, so that nothing they or their children
// leave behind (a daemon) ever comes to the reaper; it is never signalled. A SIGKILL of the
// process the caller started ends the run at once and may leave what its modules started running.
#pragma once

namespace codecheck {

// Returns in the run's process, its signal mask and SIGCHLD's action as codecheck inherited them;
// the processes above it never return. Where no process can be started for the run, codecheck
// says so on stderr and ends with exit code 2.
void StartRunBelowReaper();

}  // namespace codecheck

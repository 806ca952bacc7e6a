// What codecheck's run leaves behind, ended by its reaper (reaper.h) once the run has ended: a
// child a module's code forked, one that left for a session of its own (setsid), a grandchild
// whose parent ended at once (a double fork), what escaped a test process's group while a module
// loaded there. The reaper has no child but the run, so everything below it is the run's: each is
// its child by then, or becomes its child as its parent is killed. Out of reach: a process
// another one started on the module's asking (a service, a scheduler), and one that took another
// user's ids, which codecheck may not signal. Nothing here allocates or writes errno: the run may
// have ended holding the allocator's lock in the memory the reaper shares with it.
#pragma once

namespace codecheck {

// Whether this process has a child, running, stopped or ended and not yet reaped; one that cannot
// be told counts as one.
bool HasChildren();

// Kills every process below this one, generation by generation, and reaps it; SIGCHLD takes its
// default action. Where there is none, /proc is not read. Where /proc is not this process's PID
// namespace's, each child's id in this process's namespace is read from its NSpid line; where
// /proc does not show this process at all, nothing is killed.
void EndDescendants();

}  // namespace codecheck

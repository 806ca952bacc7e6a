// The processes a module's code starts from codecheck's process: a child it forks, one that leaves
// for a session of its own (setsid), a grandchild whose parent ended at once (a double fork), and
// what escapes a test process's group while a module loads there. codecheck is the reaper of every
// process below it, so that none of them leaves its tree while codecheck lives, and ends them
// when it ends. The children its process had when codecheck began are its caller's (a shell that
// exec'd codecheck leaves it its process substitutions, the reader of its output among them, and
// the jobs it started before): they, and what they start, are never signalled. Out of reach: a
// process another one started on the module's asking (a service, a scheduler), one that took
// another user's ids (which codecheck may not signal), one a caller's child left to codecheck
// while it ran (taken for a module's), and all of them when codecheck itself is killed or a
// module ends it with _exit.
#pragma once

namespace codecheck {

// From now on, a process below codecheck whose parent ends becomes codecheck's child; the
// children it has now are its caller's.
void AdoptDescendants();
// Kills every process below codecheck but its caller's children and theirs, generation by
// generation, and reaps it. Where /proc is not this process's PID namespace's, each child's id
// in codecheck's namespace is read from its NSpid line; where /proc does not show codecheck at
// all, nothing is killed.
void EndDescendants();

}  // namespace codecheck

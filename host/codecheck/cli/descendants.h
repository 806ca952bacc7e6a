// The processes a module's code starts from codecheck's process: a child it forks, one that leaves
// for a session of its own (setsid), a grandchild whose parent ended at once (a double fork), and
// what escapes a test process's group while a module loads there. codecheck is the reaper of every
// process below it, so that none of them leaves its tree while codecheck lives, and ends them all
// when it ends. Out of reach: a process another one started on the module's asking (a service,
// a scheduler), one that took another user's ids (which codecheck may not signal), and all of
// them when codecheck itself is killed or a module ends it with _exit.
#pragma once

namespace codecheck {

// From now on, a process below codecheck whose parent ends becomes codecheck's child.
void AdoptDescendants();
// Kills every process below codecheck, generation by generation, and reaps it. Where /proc is
// not this process's PID namespace's (its ids are not the ones kill takes), nothing is killed:
// codecheck is then the first process of its namespace, whose end ends them all, or leaves them.
void EndDescendants();

}  // namespace codecheck

// How the reaper (reaper.h) ends once its run has ended, and what it says first: by the signal the
// caller sent, by one the run could not take, or by SIGPIPE (the printout's reader left), saying
// nothing; with the exit code the run handed up (run_board.h); else, the run having ended without
// codecheck's own end, with exit code 2, or by the signal that ended the run, said on stderr:
// "codecheck: the module steelnl.dll ended the process (_exit, exit code 0) while codecheck was
// checking beam.json: the run did not finish", as an exit's line says it (exit_watch.h), and by a
// signal the code did not raise itself, "codecheck: the run was ended (signal 9, SIGKILL) while
// ...". By a signal, it writes no core dump: the run's, if any, is the only one. Nothing here
// allocates or calls the C library but for a signal's name.
#pragma once

#include "host/codecheck/cli/child_watch.h"
#include "host/codecheck/cli/run_board.h"

namespace codecheck {

// This process's end as its run's ended so.
[[noreturn]] void EndAsTheRun(const ChildEnd& end, const Told& told);

// This process's end as its child's ended so, saying nothing.
[[noreturn]] void EndAsTheChild(const ChildEnd& end);

// This process's end with code.
[[noreturn]] void ExitWith(int code);

}  // namespace codecheck

// A child waited for by the process above it (reaper.h), which passes on every signal it takes
// (run_signals.h) and stops once its child has stopped, by the same stop signal where that stops
// it, else by SIGSTOP. Only the kernel's own calls are made: the child may share this process's
// memory and run meanwhile (run_process.h).
#pragma once

#include "host/codecheck/cli/run_signals.h"

namespace codecheck {

// How a child ended, and what its parent did meanwhile.
struct ChildEnd {
    bool signaled = false;
    int value = 0;               // its exit code, or the signal that ended it
    KernelSignals passedOn = 0;  // the signals passed on to it
    int endedFor = 0;            // a signal it could not take, for which it was killed
};

// Waits for the child to end, every signal taken held blocked; where endsRun, a signal the run
// cannot take (OnSignal::kEndRun) ends it instead of being passed on.
ChildEnd WaitFor(long child, bool endsRun);

}  // namespace codecheck

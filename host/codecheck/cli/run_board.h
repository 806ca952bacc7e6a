// What codecheck's run tells the reaper above it (reaper.h), on a page they share: the exit code it
// decided, handed up before it ends, and the module it runs and what it does with it, for the line
// the reaper says where the run ended otherwise (a module's _exit, a crash). No process the run
// starts has the page. A run without a reaper (a test's own process) has no board: it tells
// nothing then.
#pragma once

#include <string>

namespace codecheck {

struct RunBoard;

// The reaper's, before the run starts: a board shared with the processes it starts; null where
// none could be mapped.
RunBoard* NewRunBoard();

// The run's, at its start: the board it tells from now on.
void TellOn(RunBoard* board);
// The run's exit code, decided (exit_watch.h).
void HandUp(int code);
// Who would end the run now and how codecheck was busy, as an exit's line says them ("the module
// steelnl.dll", "checking beam.json"; "a library", "running").
void TellRunning(const std::string& who, const std::string& doing);

// What the run told, read by the reaper once the run has ended; nothing is allocated.
struct Told {
    bool handed = false;  // the run decided its exit code: code
    int code = 0;
    const char* who = "a library";
    const char* doing = "running";
};
Told ReadBoard(const RunBoard* board);

}  // namespace codecheck

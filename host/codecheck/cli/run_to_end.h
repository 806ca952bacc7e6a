// codecheck's run, from its arguments to the end of its process, below a reaper (main.cpp) or, for
// the reaper's cost measured beside it, alone (benchmark/unreaped_main.cpp).
#pragma once

namespace codecheck {

// Runs the command argv names and ends the process with its exit code (exit_watch.h).
[[noreturn]] void RunToEnd(int argc, char** argv, const char* defaultRegistry);

}  // namespace codecheck

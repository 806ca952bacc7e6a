// An exit codecheck's own flow did not make: a module's code that ends the process while codecheck
// runs it (exit from a check, a load or a destructor). Once watched, such an exit ends codecheck
// with exit code 2 and a line on stderr naming the module being run, never with the code the module
// chose: a run that did not finish is never success. What the process cannot see of itself (_exit,
// a kill) is not watched.
#pragma once

#include <string>

namespace codecheck {

// From now on, an exit is told unless ExitIsCodechecks was called first.
void WatchExits();
// codecheck's own flow ends the process now, with the exit code it chose.
void ExitIsCodechecks();

// While it lives, the module codecheck runs and what it does with it ("checking beam.json"), for
// the line an exit of the module's makes. Nested ones stand for the time they live; one thread.
class RunningModule {
public:
    RunningModule(std::string module, std::string doing);
    ~RunningModule();
    RunningModule(const RunningModule&) = delete;
    RunningModule& operator=(const RunningModule&) = delete;

    const std::string& Module() const { return module_; }
    const std::string& Doing() const { return doing_; }

private:
    std::string module_;
    std::string doing_;
    const RunningModule* outer_;
};

}  // namespace codecheck

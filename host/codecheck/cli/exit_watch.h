// How codecheck's run ends (reaper.h). An exit its own flow did not make (a module's code that
// ends the process while codecheck runs it: exit from a check or a load, on codecheck's thread or
// one of the module's) ends codecheck with exit code 2 and a line on stderr naming the module
// being run, never with the code the module chose: a run that did not finish is never success.
// What codecheck printed before stays, closed so that it reads whole (StoppedPrintout). The end is
// made once, by the first thread to end the process, codecheck's own end or an exit; a thread that
// ends it meanwhile waits for that end. Its exit code is judged before it is final: a printout
// that could not be written whole (standard_output.h) turns any code into 2, with a line on
// stderr saying so. At its own end codecheck runs nothing of any library after it has decided its
// exit code: no library is unloaded and no destructor or exit handler of one runs, so nothing a
// library does at teardown changes that code, which the reaper above the run is handed before
// the process ends (run_board.h). What the process cannot see of itself (_exit, a signal) is not
// watched here: the reaper, told which module runs, says it and ends what the run left.
#pragma once

#include <string>

namespace codecheck {

// From now on, an exit is told unless EndProcess made it.
void WatchExits();
// codecheck's own end, with the exit code it decided: its output flushed (2 when it could not be
// written), the leak check of a sanitizer's made, then _exit.
[[noreturn]] void EndProcess(int code);

// While it lives, the module codecheck runs and what it does with it ("checking beam.json"), for
// the line an exit of the module's makes. Nested ones stand for the time they live; made and
// ended on codecheck's thread, read by the thread that exits.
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

// What a run has printed, closed when a module's exit stops the run, before the process ends.
class StoppedPrintout {
public:
    // why: the line the exit writes on stderr, without "codecheck: " and the line's end.
    virtual void Stop(const std::string& why) = 0;

protected:
    ~StoppedPrintout() = default;
};

// While it lives, an exit told hands printout why the run stopped. Nested ones are closed
// innermost first (a member's document, then the document of the members); made and ended on
// codecheck's thread, closed by the thread that exits.
class ClosedOnExit {
public:
    explicit ClosedOnExit(StoppedPrintout& printout);
    ~ClosedOnExit();
    ClosedOnExit(const ClosedOnExit&) = delete;
    ClosedOnExit& operator=(const ClosedOnExit&) = delete;

    // Closes this printout, then the ones it is nested in.
    void Close(const std::string& why) const;

private:
    StoppedPrintout& printout_;
    const ClosedOnExit* outer_;
};

}  // namespace codecheck

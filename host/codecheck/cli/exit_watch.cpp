#include "host/codecheck/cli/exit_watch.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <utility>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/run_board.h"
#include "host/codecheck/cli/sanitizer_end.h"
#include "host/codecheck/cli/standard_output.h"
#include "platform/text/shown_text.h"

namespace codecheck {
namespace {

// What the exit handlers read: set by codecheck's own thread, read by whichever thread exits.
std::atomic<pid_t> watcher{0};  // the process watched: a copy a module forked is not
std::atomic<pid_t> ender{0};    // the thread that ends the process, once one began to
// The module run and the printouts to close, made and ended under Registered() by codecheck's
// thread, read under it by the thread that ends the process, which keeps it to its end.
const RunningModule* running = nullptr;
const ClosedOnExit* closing = nullptr;

std::mutex& Registered()
{
    static std::mutex registered;
    return registered;
}

void WriteAll(const std::string& text)
{
    const char* at = text.data();
    std::size_t size = text.size();
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, at, size);
        if (written <= 0) return;
        at += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Who ends the run if it ends now, and how codecheck is busy: "the module .../steelnl.dll",
// "checking beam.json".
std::string Who() { return running ? "the module " + running->Module() : std::string("a library"); }
std::string Doing() { return running ? running->Doing() : std::string("running"); }

// "the module .../steelnl.dll ended the process (exit code 0) while codecheck was checking
// beam.json: the run did not finish".
std::string Why(const std::string& how)
{
    return Who() + " ended the process (" + how + ") while codecheck was " + Doing() + ": the run did not finish";
}

// The reaper says it so too, where the process ends unseen (_exit, a crash).
void TellReaper() { TellRunning(platform::text::ControlEscaped(Who()), platform::text::ControlEscaped(Doing())); }

void Flush()
{
    std::cout.flush();
    std::fflush(nullptr);
}

std::string Line(const std::string& text) { return "codecheck: " + platform::text::ControlEscaped(text) + "\n"; }

// The exit code once what was printed went out: a printout that could not be written is no
// success, and said so.
int Judged(int code)
{
    Flush();
    const std::string unwritten = UnwrittenOutput();
    if (unwritten.empty()) return code;
    WriteAll(Line(unwritten));
    return kExitError;
}

// The process's end with code, which the reaper is handed first.
[[noreturn]] void EndWith(int code)
{
    HandUp(code);
    ::_exit(code);
}

// Whether this thread makes the end. While another thread makes it, this one waits for the end of
// the process; the thread that makes it, ended again from within its own end, does not.
bool TakeTheEnd()
{
    const pid_t self = ::gettid();
    pid_t first = 0;
    if (ender.compare_exchange_strong(first, self)) return true;
    if (first == self) return false;
    for (;;) ::pause();
}

// The process ends as the module asked, but never as success: what codecheck printed is closed
// and goes out (or its line says it could not), its line says why the run stopped, and the exit
// code is codecheck's.
[[noreturn]] void EndUnmade(const std::string& how)
{
    if (!TakeTheEnd()) EndWith(kExitError);
    const std::lock_guard lock(Registered());
    const std::string why = Why(how);
    if (closing) {
        try {
            closing->Close(why);
        } catch (...) {
        }
    }
    Flush();
    WriteAll(Line(why));
    EndWith(Judged(kExitError));
}

bool Watched() { return watcher.load() == ::getpid(); }

void OnExit(int status, void*)
{
    if (Watched()) EndUnmade("exit code " + std::to_string(status));
}

void OnQuickExit()
{
    if (Watched()) EndUnmade("quick_exit");
}

}  // namespace

void WatchExits()
{
    if (watcher.exchange(::getpid()) != 0) return;
    ::on_exit(OnExit, nullptr);
    std::at_quick_exit(OnQuickExit);
}

void EndProcess(int code)
{
    if (!TakeTheEnd()) EndWith(kExitError);
    code = Judged(code);
    EndSanitizers();
    EndWith(code);
}

RunningModule::RunningModule(std::string module, std::string doing)
    : module_(std::move(module)), doing_(std::move(doing))
{
    const std::lock_guard lock(Registered());
    outer_ = std::exchange(running, this);
    TellReaper();
}

RunningModule::~RunningModule()
{
    const std::lock_guard lock(Registered());
    running = outer_;
    TellReaper();
}

ClosedOnExit::ClosedOnExit(StoppedPrintout& printout) : printout_(printout)
{
    const std::lock_guard lock(Registered());
    outer_ = std::exchange(closing, this);
}

ClosedOnExit::~ClosedOnExit()
{
    const std::lock_guard lock(Registered());
    closing = outer_;
}

void ClosedOnExit::Close(const std::string& why) const
{
    printout_.Stop(why);
    if (outer_) outer_->Close(why);
}

}  // namespace codecheck

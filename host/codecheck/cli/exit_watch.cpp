#include "host/codecheck/cli/exit_watch.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/cli/sanitizer_end.h"
#include "host/codecheck/cli/standard_output.h"
#include "platform/text/shown_text.h"

namespace codecheck {
namespace {

constexpr int kUndecided = -1;

// What the exit handlers read: set by codecheck's own thread, read by whichever thread exits.
std::atomic<pid_t> watcher{0};  // the process watched: a copy a module forked is not
std::atomic<int> decided{kUndecided};
std::atomic<const RunningModule*> running{nullptr};
std::atomic<const ClosedOnExit*> closing{nullptr};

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

// "the module .../steelnl.dll ended the process (exit code 0) while codecheck was checking
// beam.json: the run did not finish".
std::string Why(const std::string& how)
{
    const RunningModule* module = running.load();
    return (module ? "the module " + module->Module() : std::string("a library")) + " ended the process (" + how +
           ") while codecheck was " + (module ? module->Doing() : std::string("running")) +
           ": the run did not finish";
}

void Flush()
{
    std::cout.flush();
    std::fflush(nullptr);
}

std::string Line(const std::string& text) { return "codecheck: " + platform::text::ControlEscaped(text) + "\n"; }

// The exit code once what was printed went out: a printout that could not be written is no
// success, and said so.
int AfterOutput(int code)
{
    const std::string unwritten = UnwrittenOutput();
    if (unwritten.empty()) return code;
    WriteAll(Line(unwritten));
    return kExitError;
}

// The process ends as the module asked, but never as success: what codecheck printed is closed
// and goes out (or its line says it could not), its line says why the run stopped, and the exit
// code is codecheck's. Once
// codecheck decided its code (an exit from another thread while it ends), that code stands.
[[noreturn]] void EndUnmade(const std::string& how)
{
    int code = decided.load();
    if (code == kUndecided) {
        const std::string why = Why(how);
        if (const ClosedOnExit* printout = closing.load()) {
            try {
                printout->Close(why);
            } catch (...) {
            }
        }
        Flush();
        WriteAll(Line(why));
        code = AfterOutput(kExitError);
    }
    Flush();
    ::_exit(code);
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
    decided.store(code);
    Flush();
    code = AfterOutput(code);
    decided.store(code);
    EndSanitizers();
    ::_exit(code);
}

RunningModule::RunningModule(std::string module, std::string doing)
    : module_(std::move(module)), doing_(std::move(doing)), outer_(running.exchange(this))
{
}

RunningModule::~RunningModule() { running.store(outer_); }

ClosedOnExit::ClosedOnExit(StoppedPrintout& printout) : printout_(printout), outer_(closing.exchange(this)) {}

ClosedOnExit::~ClosedOnExit() { closing.store(outer_); }

void ClosedOnExit::Close(const std::string& why) const
{
    printout_.Stop(why);
    if (outer_) outer_->Close(why);
}

}  // namespace codecheck

#include "host/codecheck/cli/exit_watch.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "host/codecheck/cli/exit_codes.h"

namespace codecheck {
namespace {

// What the exit handlers read: set by codecheck's own thread, read by whichever thread exits.
std::atomic<bool> watching{false};
std::atomic<bool> ownExit{false};
std::atomic<const RunningModule*> running{nullptr};

void WriteAll(const char* text, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

// "codecheck: the module .../steelnl.dll ended the process (exit code 0) while codecheck was
// checking beam.json: the run did not finish".
void Tell(const std::string& how)
{
    const RunningModule* module = running.load();
    const std::string text = "codecheck: " + (module ? "the module " + module->Module() : std::string("a library")) +
                             " ended the process (" + how + ") while codecheck was " +
                             (module ? module->Doing() : std::string("running")) + ": the run did not finish\n";
    WriteAll(text.data(), text.size());
}

// The process ends as the module asked, but never as success: what codecheck printed goes out,
// its line says why the run stopped, and the exit code is codecheck's.
void OnExit(int status, void*)
{
    if (!watching.load() || ownExit.load()) return;
    std::fflush(stdout);
    Tell("exit code " + std::to_string(status));
    ::_exit(kExitError);
}

void OnQuickExit()
{
    if (!watching.load() || ownExit.load()) return;
    std::fflush(stdout);
    Tell("quick_exit");
    ::_exit(kExitError);
}

}  // namespace

void WatchExits()
{
    if (watching.exchange(true)) return;
    ::on_exit(OnExit, nullptr);
    std::at_quick_exit(OnQuickExit);
}

void ExitIsCodechecks() { ownExit.store(true); }

RunningModule::RunningModule(std::string module, std::string doing)
    : module_(std::move(module)), doing_(std::move(doing)), outer_(running.exchange(this))
{
}

RunningModule::~RunningModule() { running.store(outer_); }

}  // namespace codecheck

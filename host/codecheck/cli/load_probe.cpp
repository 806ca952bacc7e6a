#include "host/codecheck/cli/load_probe.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/codecheck/cli/executable_directory.h"
#include "host/codecheck/cli/test_process.h"
#include "platform/dynlib/descriptor_names.h"
#include "platform/registry/registry.h"

namespace codecheck {
namespace {

// "signal 11, SIGSEGV", "exit code 0".
std::string Cause(const ProcessEnd& end)
{
    if (!WIFSIGNALED(end.status)) return "exit code " + std::to_string(WEXITSTATUS(end.status));
    const int signal = WTERMSIG(end.status);
    const char* name = sigabbrev_np(signal);
    return "signal " + std::to_string(signal) + (name ? std::string(", SIG") + name : std::string());
}

std::string Within(std::chrono::seconds wait) { return "within " + std::to_string(wait.count()) + " s"; }

// The test process's own start runs nothing of the file: a shorter wait for the file's code does
// not cut it.
std::chrono::seconds StartWait(std::chrono::seconds wait) { return std::max(wait, kDefaultLoadTimeout); }

// "killed its test process (signal 11, SIGSEGV)", "did not end within 10 s".
std::string HowItEnded(const ProcessEnd& end, std::chrono::seconds wait)
{
    if (end.timedOut) return "did not end " + Within(wait);
    if (WIFSIGNALED(end.status)) return "killed its test process (" + Cause(end) + ")";
    return "ended its test process with " + Cause(end);
}

// What a person can do about it: wait longer, or know the file for what it is.
std::string Verdict(const ProcessEnd& end)
{
    return end.timedOut ? " (--load-timeout SECONDS waits longer)"
                        : ": the file is damaged, or its code ends the process that loads it";
}

// A test process that never began to load the file: codecheck's own failure, not the file's.
ProbeOutcome NotStarted(const ProcessEnd& end, std::chrono::seconds wait)
{
    if (end.timedOut) return {ProbeOutcome::kNotRun, "its test process did not start " + Within(StartWait(wait))};
    return {ProbeOutcome::kNotRun, "its test process ended (" + Cause(end) + ") before it began to load it"};
}

// The tags the test process wrote, read against how it ended.
ProbeOutcome Read(probe::Task task, const ProcessEnd& end, std::chrono::seconds wait)
{
    if (end.report.empty() || end.report[0] != probe::kStarted) return NotStarted(end, wait);
    const std::string report = end.report.substr(1);
    if (report.empty() || (report[0] != probe::kLoaded && report[0] != probe::kNotLoaded))
        return {ProbeOutcome::kLoadEnded, "loading it " + HowItEnded(end, wait) + Verdict(end), end.timedOut};
    if (report[0] == probe::kNotLoaded) return {ProbeOutcome::kNotLoaded, report.substr(1)};
    if (task == probe::Task::kLoad) return {ProbeOutcome::kDone, {}};
    if (report.size() > 1 && report[1] == probe::kDone) return {ProbeOutcome::kDone, {}};
    if (report.size() > 1 && report[1] == probe::kFailed) return {ProbeOutcome::kExportFailed, report.substr(2)};
    return {ProbeOutcome::kExportEnded,
            std::string("running its ") + probe::ExportName(task) + " " + HowItEnded(end, wait) +
                (end.timedOut ? Verdict(end) : std::string()),
            end.timedOut};
}

}  // namespace

ProbeOutcome RunInTestProcess(probe::Task task, const platform::dynlib::LibraryFile& file, std::chrono::seconds wait)
{
    // Without this process in /proc, neither the test program beside it nor the library can be
    // named: the library is refused as what it is, as its load here would be.
    if (!platform::dynlib::ProcShowsThisProcess())
        return {ProbeOutcome::kNotRun, platform::dynlib::kNotLoadedWithoutProc};
    // Beside the running executable: codecheck, or a test that runs it in its own process.
    const std::string program = ExecutableDirectory() + std::string(probe::kProgram);
    const std::vector<std::string> args = {std::string(probe::kProgram), std::string(probe::TaskName(task)),
                                           std::to_string(::getpid()), file.Path(), platform::registry::FilePath()};
    const HandedDescriptor library[] = {{file.Descriptor(), probe::kLibraryFd}};
    TestProcess child;
    if (std::string why = child.Start(program, args, probe::kReportFd, library); !why.empty())
        return {ProbeOutcome::kNotRun, "no test process could be started to load it (" + why + ")"};
    ProcessEnd end;
    if (std::string lost = child.Wait(StartWait(wait), wait, end); !lost.empty()) return {ProbeOutcome::kNotRun, lost};
    return Read(task, end, wait);
}

}  // namespace codecheck

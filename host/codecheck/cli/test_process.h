// A child process that codecheck starts from a program file and watches for a bounded time,
// never left behind: killed and reaped when it has been silent too long or its watcher goes. It is started
// with posix_spawn, so a parent of several threads runs nothing in a forked copy of itself. It
// leads a process group of its own, which goes with it: whatever it started (a library that
// forks while it loads) is killed when it ends, is killed or its watcher goes.
// SIGCHLD takes its default action while any test process lives (a launcher that left it ignored
// would have the child reaped by the system, out of its watcher's sight), and is given back when
// the last one is gone, however many live at once on however many threads.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "platform/registry/unique_fd.h"

namespace codecheck {

struct ProcessEnd {
    bool timedOut = false;  // still running, silent, when the time was up: killed and reaped then
    int status = 0;         // waitpid's status
    std::string report;     // what it wrote on its report pipe, at most 64 KiB
};

// A descriptor of the parent's that the child gets as number `as`.
struct HandedDescriptor {
    int descriptor;
    int as;
};

class TestProcess {
public:
    TestProcess();
    TestProcess(const TestProcess&) = delete;
    TestProcess& operator=(const TestProcess&) = delete;
    ~TestProcess();

    // Starts program with args (args[0] its name) on /dev/null for its standard input, output
    // and error, with the write end of the report pipe as descriptor reportFd, the handed
    // descriptors as they say, and every signal at its default and unblocked. Empty, or why it
    // could not be started.
    std::string Start(const std::string& program, const std::vector<std::string>& args, int reportFd,
                      std::span<const HandedDescriptor> handed = {});
    // Reads the report until the child ends, or kills it when it has reported nothing for
    // firstWait, or nothing new since for wait; either way its group is killed before it is
    // reaped. Empty, or why the child could not be watched (it was lost: another part of the
    // process reaped it).
    std::string Wait(std::chrono::milliseconds firstWait, std::chrono::milliseconds wait, ProcessEnd& end);

private:
    // Whether the child ended, left unreaped so that its group is still its own: empty, or why
    // it was lost.
    std::string Ended(bool& ended);
    // Kills what is left of its group, then reaps it.
    void EndGroupAndReap(int& status);
    // Reads what the pipe holds now, for at most slice when it holds nothing.
    void ReadReport(std::chrono::milliseconds slice, std::string& report);
    void DrainReport(std::string& report);
    bool ReadAvailable(std::string& report);

    platform::registry::UniqueFd report_;
    pid_t pid_ = -1;
    bool running_ = false;
};

}  // namespace codecheck

// A test of what a user without root's rights meets (a file they may not read, a folder they may
// not write) runs its case in a forked child that has given those rights up: where the test runs
// as root (CI does), the child takes the user and group nobody (65534) before it runs the case;
// otherwise it runs as the test's own user, who is denied already.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace unprivileged_run {

inline constexpr uid_t kNobody = 65534;

struct ChildRun {
    bool ran = false;     // false: root's rights could not be given up, and nothing ran
    int exitCode = -1;    // the child's exit code; -1 where a signal ended it
    std::string out;      // what the child wrote to its stdout and stderr
};

// Runs body in a forked child without root's rights; its exit code is body's return value.
inline ChildRun RunUnprivileged(const std::function<int()>& body)
{
    constexpr int kNotDropped = 125;
    int pipeEnds[2];
    ChildRun run;
    if (::pipe(pipeEnds) != 0) return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[1]);
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::geteuid() == 0))
            ::_exit(kNotDropped);
        ::_exit(body());
    }
    ::close(pipeEnds[1]);
    if (child < 0) {
        ::close(pipeEnds[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;)
        if (got > 0) run.out.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR) break;
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.ran = run.exitCode != kNotDropped;
    return run;
}

// The shell command line run so; its exit code is the command's.
inline ChildRun ShellUnprivileged(const std::string& commandLine)
{
    return RunUnprivileged([&] {
        ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
}

}  // namespace unprivileged_run

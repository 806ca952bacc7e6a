#include "host/codecheck/cli/descendants.h"

#include <dirent.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace codecheck {
namespace {

// A round kills the children alive; their own children become codecheck's then. A tree that
// forks faster than the rounds end it is left after this many.
constexpr int kRounds = 1000;

struct CloseDirectory {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// Whether /proc names processes by the ids this process's calls take.
bool ProcIsOwn()
{
    char link[32];
    const ssize_t size = ::readlink("/proc/self", link, sizeof link - 1);
    return size > 0 && std::string(link, static_cast<std::size_t>(size)) == std::to_string(::getpid());
}

// The children of every thread of this process, ended ones not yet reaped included.
std::vector<pid_t> Children()
{
    std::vector<pid_t> children;
    const std::unique_ptr<DIR, CloseDirectory> tasks(::opendir("/proc/self/task"));
    if (!tasks) return children;
    while (const dirent* task = ::readdir(tasks.get())) {
        if (task->d_name[0] == '.') continue;
        std::ifstream list(std::string("/proc/self/task/") + task->d_name + "/children");
        for (long pid = 0; list >> pid;)
            if (pid > 0) children.push_back(static_cast<pid_t>(pid));
    }
    return children;
}

void Reap(pid_t pid)
{
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

void AdoptDescendants() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }

void EndDescendants()
{
    // An ended child stays until it is reaped here: no id read below can be another process's by
    // then. (A child that ended while SIGCHLD was ignored is gone already.)
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(SIGCHLD, &standard, nullptr);
    if (ProcIsOwn()) {
        for (int round = 0; round < kRounds; ++round) {
            // One codecheck may not signal (a program that took another user's ids) is not waited for.
            std::vector<pid_t> killed;
            for (const pid_t child : Children())
                if (::kill(child, SIGKILL) == 0) killed.push_back(child);
            if (killed.empty()) break;
            for (const pid_t child : killed) Reap(child);
        }
    }
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

}  // namespace codecheck

#include "host/codecheck/cli/descendants.h"

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace codecheck {
namespace {

// A round kills the children alive; their own children become the reaper's then. A tree that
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

// The ids of the "NSpid:" line of /proc/<shown>/status: the process's id in the PID namespace of
// the /proc mounted here, then in each namespace nested in it, down to the process's own. Empty
// where the kernel writes no such line.
std::vector<pid_t> NamespaceIds(const std::string& shown)
{
    std::ifstream status("/proc/" + shown + "/status");
    std::vector<pid_t> ids;
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("NSpid:")) continue;
        std::istringstream list(line.substr(6));
        for (long id = 0; list >> id;) ids.push_back(static_cast<pid_t>(id));
        break;
    }
    return ids;
}

// Where codecheck's own namespace lies among the ids of an NSpid line (0 where /proc is its own
// namespace's, 1 under `unshare -p` without a /proc of its own). None where /proc does not show
// codecheck, or without NSpid lines a /proc not its own.
std::optional<std::size_t> OwnDepth()
{
    const std::vector<pid_t> own = NamespaceIds("self");
    if (own.empty()) return ProcIsOwn() ? std::optional<std::size_t>(0) : std::nullopt;
    if (own.back() != ::getpid()) return std::nullopt;
    return own.size() - 1;
}

// The id in codecheck's namespace (depth: OwnDepth) of the process /proc shows as shown.
std::optional<pid_t> Shown(const std::string& shown, std::size_t depth)
{
    const std::vector<pid_t> ids = NamespaceIds(shown);
    if (ids.empty() && depth == 0) return static_cast<pid_t>(std::stol(shown));
    if (ids.size() > depth) return ids[depth];
    return std::nullopt;
}

// The children of every thread of this process, ended ones not yet reaped included.
std::vector<pid_t> Children(std::size_t depth)
{
    std::vector<pid_t> children;
    const std::unique_ptr<DIR, CloseDirectory> tasks(::opendir("/proc/self/task"));
    if (!tasks) return children;
    while (const dirent* task = ::readdir(tasks.get())) {
        if (task->d_name[0] == '.') continue;
        std::ifstream list(std::string("/proc/self/task/") + task->d_name + "/children");
        for (long shown = 0; list >> shown;)
            if (const std::optional<pid_t> child = Shown(std::to_string(shown), depth)) children.push_back(*child);
    }
    return children;
}

void Reap(pid_t pid)
{
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

void EndDescendants()
{
    // An ended child stays until it is reaped here (SIGCHLD takes its default action): no id read
    // below can be another process's by then.
    if (const std::optional<std::size_t> depth = OwnDepth()) {
        for (int round = 0; round < kRounds; ++round) {
            // One codecheck may not signal (a program that took another user's ids) is not waited for.
            std::vector<pid_t> killed;
            for (const pid_t child : Children(*depth))
                if (::kill(child, SIGKILL) == 0) killed.push_back(child);
            if (killed.empty()) break;
            for (const pid_t child : killed) Reap(child);
        }
    }
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

}  // namespace codecheck

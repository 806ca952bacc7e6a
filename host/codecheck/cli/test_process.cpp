#include "host/codecheck/cli/test_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

extern char** environ;

namespace codecheck {
namespace {

constexpr std::size_t kLongestReport = 64 * 1024;
// How often a child that keeps its pipe open, or closed it, is looked at.
constexpr std::chrono::milliseconds kSlice{10};

std::string ErrorText(int error) { return std::strerror(error); }

// A posix_spawn attribute object, made and destroyed by its pair of functions.
template <class T, int (*Init)(T*), int (*Destroy)(T*)>
class SpawnObject {
public:
    SpawnObject() { Init(&object_); }
    ~SpawnObject() { Destroy(&object_); }
    SpawnObject(const SpawnObject&) = delete;
    SpawnObject& operator=(const SpawnObject&) = delete;
    T* Get() { return &object_; }

private:
    T object_;
};
using SpawnActions = SpawnObject<posix_spawn_file_actions_t, ::posix_spawn_file_actions_init,
                                 ::posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnObject<posix_spawnattr_t, ::posix_spawnattr_init, ::posix_spawnattr_destroy>;

// The child's report descriptor from the write end and the handed descriptors, its standard
// streams on /dev/null.
int PrepareActions(SpawnActions& actions, int write, int reportFd, std::span<const HandedDescriptor> handed)
{
    if (const int e = ::posix_spawn_file_actions_adddup2(actions.Get(), write, reportFd)) return e;
    for (const HandedDescriptor& one : handed)
        if (const int e = ::posix_spawn_file_actions_adddup2(actions.Get(), one.descriptor, one.as)) return e;
    if (const int e = ::posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0))
        return e;
    if (const int e = ::posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0))
        return e;
    return ::posix_spawn_file_actions_adddup2(actions.Get(), STDOUT_FILENO, STDERR_FILENO);
}

// Every signal at its default and none blocked, whatever the parent ignores or blocks, in a
// process group it leads.
int PrepareAttributes(SpawnAttributes& attributes)
{
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    if (const int e = ::posix_spawnattr_setsigmask(attributes.Get(), &none)) return e;
    if (const int e = ::posix_spawnattr_setsigdefault(attributes.Get(), &all)) return e;
    if (const int e = ::posix_spawnattr_setpgroup(attributes.Get(), 0)) return e;
    return ::posix_spawnattr_setflags(attributes.Get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                            POSIX_SPAWN_SETPGROUP);
}

// SIGCHLD's action before the first test process alive, and how many live: the first one sets
// the default, the last one gone gives the action back.
class SigchldDefault {
public:
    static SigchldDefault& Instance()
    {
        static SigchldDefault held;
        return held;
    }

    void Take()
    {
        const std::lock_guard lock(mutex_);
        if (users_++ > 0) return;
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        saved_ = ::sigaction(SIGCHLD, &standard, &before_) == 0;
    }

    void Give()
    {
        const std::lock_guard lock(mutex_);
        if (--users_ > 0 || !saved_) return;
        ::sigaction(SIGCHLD, &before_, nullptr);
        saved_ = false;
    }

private:
    std::mutex mutex_;
    int users_ = 0;
    bool saved_ = false;
    struct sigaction before_ {};
};

int PollMilliseconds(std::chrono::milliseconds slice) { return static_cast<int>(std::max<long long>(1, slice.count())); }

}  // namespace

TestProcess::TestProcess() { SigchldDefault::Instance().Take(); }

TestProcess::~TestProcess()
{
    if (running_) {
        int status = 0;
        EndGroupAndReap(status);
    }
    SigchldDefault::Instance().Give();
}

std::string TestProcess::Start(const std::string& program, const std::vector<std::string>& args, int reportFd,
                               std::span<const HandedDescriptor> handed)
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) return "cannot make its report pipe: " + ErrorText(errno);
    report_.Reset(ends[0]);
    const platform::registry::UniqueFd pipeEnd(ends[1]);
    // Each descriptor handed from a number above every one it becomes: a dup2 onto the number it
    // already is would leave it closed on exec, and onto one handed after it would take its place.
    int above = reportFd;
    for (const HandedDescriptor& one : handed) above = std::max(above, one.as);
    platform::registry::UniqueFd write(::fcntl(pipeEnd.Get(), F_DUPFD_CLOEXEC, above + 1));
    if (!write.Valid() || ::fcntl(report_.Get(), F_SETFL, O_NONBLOCK) != 0)
        return "cannot make its report pipe: " + ErrorText(errno);
    std::vector<platform::registry::UniqueFd> sources;
    std::vector<HandedDescriptor> raised;
    for (const HandedDescriptor& one : handed) {
        sources.emplace_back(::fcntl(one.descriptor, F_DUPFD_CLOEXEC, above + 1));
        if (!sources.back().Valid()) return "cannot hand it its descriptors: " + ErrorText(errno);
        raised.push_back({sources.back().Get(), one.as});
    }
    SpawnActions actions;
    SpawnAttributes attributes;
    if (const int e = PrepareActions(actions, write.Get(), reportFd, raised)) return ErrorText(e);
    if (const int e = PrepareAttributes(attributes)) return ErrorText(e);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    if (const int e = ::posix_spawn(&pid_, program.c_str(), actions.Get(), attributes.Get(), argv.data(), environ))
        return program + ": " + ErrorText(e);
    running_ = true;
    return {};
}

std::string TestProcess::Wait(std::chrono::milliseconds firstWait, std::chrono::milliseconds wait, ProcessEnd& end)
{
    auto deadline = std::chrono::steady_clock::now() + firstWait;
    while (running_) {
        bool ended = false;
        if (std::string lost = Ended(ended); !lost.empty()) return lost;
        if (ended) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            end.timedOut = true;
            break;
        }
        const std::size_t before = end.report.size();
        ReadReport(std::min(left, kSlice), end.report);
        if (end.report.size() > before) deadline = std::chrono::steady_clock::now() + wait;
    }
    if (running_) EndGroupAndReap(end.status);
    DrainReport(end.report);
    return {};
}

std::string TestProcess::Ended(bool& ended)
{
    for (;;) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0) {
            ended = info.si_pid == pid_;
            return {};
        }
        if (errno == EINTR) continue;
        running_ = false;
        return "its test process was lost: " + ErrorText(errno);
    }
}

void TestProcess::EndGroupAndReap(int& status)
{
    // While it is not reaped, its id is still its group's: no other group can have it.
    ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    running_ = false;
}

void TestProcess::ReadReport(std::chrono::milliseconds slice, std::string& report)
{
    if (!report_.Valid()) {
        ::poll(nullptr, 0, PollMilliseconds(slice));
        return;
    }
    pollfd pipe{report_.Get(), POLLIN, 0};
    if (::poll(&pipe, 1, PollMilliseconds(slice)) > 0) ReadAvailable(report);
}

void TestProcess::DrainReport(std::string& report)
{
    while (ReadAvailable(report)) {
    }
}

bool TestProcess::ReadAvailable(std::string& report)
{
    if (!report_.Valid()) return false;
    char piece[4096];
    const ssize_t got = ::read(report_.Get(), piece, sizeof piece);
    if (got < 0) return errno == EINTR;
    if (got == 0) {
        report_.Reset();
        return false;
    }
    const std::size_t room = kLongestReport - std::min(kLongestReport, report.size());
    report.append(piece, std::min(room, static_cast<std::size_t>(got)));
    return true;
}

}  // namespace codecheck

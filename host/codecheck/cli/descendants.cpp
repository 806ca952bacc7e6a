#include "host/codecheck/cli/descendants.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <optional>

#include "host/codecheck/cli/fixed_text.h"
#include "host/codecheck/cli/raw_syscall.h"

namespace codecheck {
namespace {

// A round kills the children alive; their own children become the reaper's then. A tree that
// forks faster than the rounds end it is left after this many.
constexpr int kRounds = 1000;
// The children a round kills at most; the others are the next round's.
constexpr std::size_t kMostKilled = 4096;
// The nesting of PID namespaces the kernel allows, and one.
constexpr std::size_t kMostIds = 34;

using Path = FixedText<64>;

// A small file of /proc, whole or cut at the buffer's end, ended with '\0'; empty where it cannot
// be read.
template <std::size_t N>
void ReadWhole(const Path& path, char (&text)[N])
{
    std::size_t size = 0;
    const long file = RawSyscall(SYS_openat, AT_FDCWD, Arg(path.Data()), O_RDONLY | O_CLOEXEC);
    while (file >= 0 && size + 1 < N) {
        const long got = RawSyscall(SYS_read, file, Arg(text + size), static_cast<long>(N - 1 - size));
        if (got == -EINTR) continue;
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (file >= 0) RawSyscall(SYS_close, file);
    text[size] = '\0';
}

// The numbers of text from at on, each read by next in turn; false once none is left.
bool NextNumber(const char*& at, long& number)
{
    while (*at && (*at < '0' || *at > '9')) {
        if (*at == '\n') return false;
        ++at;
    }
    if (!*at) return false;
    number = 0;
    for (; *at >= '0' && *at <= '9'; ++at) number = number * 10 + (*at - '0');
    return true;
}

// The ids of the "NSpid:" line of /proc/<shown>/status: the process's id in the PID namespace of
// the /proc mounted here, then in each namespace nested in it, down to the process's own. None
// where the kernel writes no such line.
std::size_t NamespaceIds(const char* shown, long (&ids)[kMostIds])
{
    char status[4096];
    ReadWhole(Path() << "/proc/" << shown << "/status", status);
    const char* line = std::strstr(status, "\nNSpid:");
    std::size_t count = 0;
    if (!line) return 0;
    for (const char* at = line + 7; count < kMostIds && NextNumber(at, ids[count]);) ++count;
    return count;
}

std::size_t NamespaceIds(long shown, long (&ids)[kMostIds])
{
    return NamespaceIds((Path() << shown).Data(), ids);
}

// Whether /proc names processes by the ids this process's calls take.
bool ProcIsOwn()
{
    char link[32] = {};
    const long size = RawSyscall(SYS_readlinkat, AT_FDCWD, Arg("/proc/self"), Arg(link), sizeof link - 1);
    return size > 0 && std::strcmp(link, (Path() << OwnId()).Data()) == 0;
}

// Where codecheck's own namespace lies among the ids of an NSpid line (0 where /proc is its own
// namespace's, 1 under `unshare -p` without a /proc of its own). None where /proc does not show
// codecheck, or without NSpid lines a /proc not its own.
std::optional<std::size_t> OwnDepth()
{
    long own[kMostIds];
    const std::size_t count = NamespaceIds("self", own);
    if (count == 0) return ProcIsOwn() ? std::optional<std::size_t>(0) : std::nullopt;
    if (own[count - 1] != OwnId()) return std::nullopt;
    return count - 1;
}

// The id in codecheck's namespace (depth: OwnDepth) of the process /proc shows as shown.
std::optional<long> Shown(long shown, std::size_t depth)
{
    long ids[kMostIds];
    const std::size_t count = NamespaceIds(shown, ids);
    if (count == 0 && depth == 0) return shown;
    if (count > depth) return ids[depth];
    return std::nullopt;
}

// Kills the children /proc/self/task/<task>/children lists, adding those killed to killed.
void KillChildrenOf(const char* task, std::size_t depth, long (&killed)[kMostKilled], std::size_t& count)
{
    char list[65536];
    ReadWhole(Path() << "/proc/self/task/" << task << "/children", list);
    long shown = 0;
    for (const char* at = list; count < kMostKilled && NextNumber(at, shown);) {
        const std::optional<long> child = Shown(shown, depth);
        // One codecheck may not signal (a program that took another user's ids) is not waited for.
        if (child && RawSyscall(SYS_kill, *child, SIGKILL) == 0) killed[count++] = *child;
    }
}

// The entries of a directory read by getdents64.
struct DirectoryEntry {
    unsigned long long inode;
    long long offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

// Kills the children of every thread of this process, ended ones not yet reaped included; how
// many were killed.
std::size_t KillChildren(std::size_t depth, long (&killed)[kMostKilled])
{
    std::size_t count = 0;
    const long tasks = RawSyscall(SYS_openat, AT_FDCWD, Arg("/proc/self/task"), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (tasks < 0) return 0;
    alignas(DirectoryEntry) char entries[4096];
    for (long got; (got = RawSyscall(SYS_getdents64, tasks, Arg(entries), sizeof entries)) > 0;) {
        for (long at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const DirectoryEntry*>(entries + at);
            if (entry->name[0] != '.') KillChildrenOf(entry->name, depth, killed, count);
            at += entry->length;
        }
    }
    RawSyscall(SYS_close, tasks);
    return count;
}

void Reap(long pid)
{
    while (RawSyscall(SYS_wait4, pid, 0, 0, 0) == -EINTR) {
    }
}

}  // namespace

bool HasChildren()
{
    siginfo_t info{};
    return RawSyscall(SYS_waitid, P_ALL, 0, Arg(&info), WEXITED | WNOHANG | WNOWAIT, 0) != -ECHILD;
}

void EndDescendants()
{
    // Where the run left nothing, nothing is looked for.
    if (!HasChildren()) return;
    // An ended child stays until it is reaped here (SIGCHLD takes its default action): no id read
    // below can be another process's by then.
    if (const std::optional<std::size_t> depth = OwnDepth()) {
        for (int round = 0; round < kRounds; ++round) {
            long killed[kMostKilled];
            const std::size_t count = KillChildren(*depth, killed);
            if (count == 0) break;
            for (std::size_t i = 0; i < count; ++i) Reap(killed[i]);
        }
    }
    while (RawSyscall(SYS_wait4, -1, 0, WNOHANG, 0) > 0) {
    }
}

}  // namespace codecheck

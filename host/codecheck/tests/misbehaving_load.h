// Copies of the library whose load misbehaves (fixtures/misbehaving_load.cpp) in a test's folder,
// and the process that loaded one.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/test_paths.h"

namespace misbehaving_load {

namespace fs = std::filesystem;

// A sanitizer's handler of SIGSEGV reports the fault and exits with its own code (1).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSegvExits = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSegvExits = true;
#else
inline constexpr bool kSegvExits = false;
#endif
#else
inline constexpr bool kSegvExits = false;
#endif

// How a load that raises SIGSEGV ends its test process.
inline std::string SegvEnd()
{
    return kSegvExits ? "ended its test process with exit code 1" : "killed its test process (signal 11, SIGSEGV)";
}

// The library copied into folder as name, misbehaving as word says ("segv", "loop", ...,
// "export-loop"; empty: it loads, and registers writing nothing); its path.
inline std::string Copy(const fs::path& folder, const std::string& name, const std::string& word)
{
    const fs::path copy = folder / name;
    fs::copy_file(test_paths::FromBin(MISBEHAVING_LOAD), copy, fs::copy_options::overwrite_existing);
    for (const char* beside : {".pid", ".child", ".load", ".loads", ".code"}) fs::remove(copy.string() + beside);
    if (!word.empty()) std::ofstream(copy.string() + ".load") << word << '\n';
    return copy.string();
}

// The process id a file beside the copy at path holds; none while there is none.
inline std::optional<pid_t> PidIn(const std::string& file)
{
    long pid = 0;
    if (std::ifstream(file) >> pid && pid > 0) return static_cast<pid_t>(pid);
    return std::nullopt;
}

// The process that loaded the copy at path; none while no process did.
inline std::optional<pid_t> LoaderPid(const std::string& path) { return PidIn(path + ".pid"); }

// The child a load forked first; none while it has not written its id.
inline std::optional<pid_t> ChildPid(const std::string& path) { return PidIn(path + ".child"); }

// Every child the loads of the copy at path forked, in the order they were forked.
inline std::vector<pid_t> ChildPids(const std::string& path)
{
    std::vector<pid_t> pids;
    std::ifstream list(path + ".child");
    for (long pid = 0; list >> pid;)
        if (pid > 0) pids.push_back(static_cast<pid_t>(pid));
    return pids;
}

// The programs that loaded the copy at path, one a line, in the order they loaded it.
inline std::string Loads(const std::string& path)
{
    std::ifstream list(path + ".loads");
    return {std::istreambuf_iterator<char>(list), std::istreambuf_iterator<char>()};
}

// False once the process is gone, or ended and waits only to be reaped by a parent that is not
// the test's.
inline bool Running(pid_t pid)
{
    if (::kill(pid, 0) != 0) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() || text[close + 2] != 'Z';
}

// Looks every 20 ms, for at most a minute (a machine under load can be slow to deliver a death).
inline bool StopsRunning(pid_t pid)
{
    for (int i = 0; i < 3000 && Running(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !Running(pid);
}

}  // namespace misbehaving_load

// codecheck copied into a folder of its own with its test process and woodpol's language library,
// where a test puts beside it the libraries codecheck finds there; run on the test's registry,
// woodpol registered from the bin folder, through a shell or started by the test itself.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace codecheck_test {

class AloneCodecheckCli : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodpol.dll"});
        alone_ = fs::canonical(dir_) / "alone";
        fs::create_directories(alone_);
        for (const char* file : {"codecheck", "codecheck_load_probe", "timbra_001.dll"})
            fs::copy_file(test_paths::BinDir() + file, alone_ / file);
    }

    // The codecheck of the folder of its own, run in folder on the test's registry.
    CliRun AloneIn(const fs::path& folder, const std::string& args)
    {
        return Run("cd '" + folder.string() + "' && '" + (alone_ / "codecheck").string() + "' --registry '" +
                   registry_.string() + "' " + args + " >'" + Out().string() + "' 2>'" + Err().string() + "'");
    }

    // The codecheck of the folder of its own started on the test's registry with args, its stdout
    // and stderr on the descriptors given, its stdin on /dev/null, every signal at its default and
    // none blocked; its process id, -1 where it could not be started. Given a shell line before,
    // bash runs it, then execs codecheck. In a process group of its own where ownGroup, as a shell
    // starts a job: a group whose parent lies in another group of the session, where a stop signal
    // stops (the kernel drops SIGTSTP in a group that has none, as the test's may be under CI).
    pid_t SpawnAlone(const std::vector<std::string>& args, int out, int err, const std::string& before = {},
                     bool ownGroup = false) const
    {
        std::vector<std::string> line = {(alone_ / "codecheck").string(), "--registry", registry_.string()};
        line.insert(line.end(), args.begin(), args.end());
        if (!before.empty()) line.insert(line.begin(), {"bash", "-c", before + "; exec \"$0\" \"$@\""});
        std::vector<char*> argv;
        for (std::string& arg : line) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
        ::posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
        ::posix_spawnattr_init(&attributes);
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        ::posix_spawnattr_setsigdefault(&attributes, &all);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setpgroup(&attributes, 0);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                                    (ownGroup ? POSIX_SPAWN_SETPGROUP : 0));
        pid_t pid = -1;
        if (::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid = -1;
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    fs::path alone_;
};

// Waits for a child of the test to end; its waitpid status.
inline int EndOf(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Looks every 2 ms whether holds() while the test's child runs: true once it holds, false once
// the child has ended without (left to be reaped by EndOf).
template <class Holds>
bool HoldsWhileRunning(pid_t child, Holds holds)
{
    for (;;) {
        if (holds()) return true;
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == child)
            return holds();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace codecheck_test

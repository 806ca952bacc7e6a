// register and unregister at the door, where a module's code runs. A module is loaded, and its
// registration export run, in a test process of codecheck's: a load that exits, crashes, loops or
// sleeps is refused naming the file, within the wait, the registry byte for byte as it was and no
// process left, not even one the load forked; a file changed while it loads is refused. unregister
// loads only the file registered: a file replaced since is unregistered from codecheck's record of
// it, one without a record is refused, never loaded, and one whose load was only slow stays.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "host/codecheck/tests/misbehaving_load.h"
#include "host/testing/cli_fixture.h"

extern char** environ;

namespace module_door_test {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::ReadFile;
namespace fs = std::filesystem;

const std::string kBin = test_paths::BinDir();
const std::string kDamagedOrEnding = ": the file is damaged, or its code ends the process that loads it";
const std::string kTimedOut = "loading it did not end within 1 s (--load-timeout SECONDS waits longer)";

class ModuleDoorCli : public CodecheckCli {
protected:
    // codecheck started on the test's registry with args, its output to Out() and Err().
    pid_t Start(const std::vector<std::string>& args)
    {
        std::vector<std::string> all = {Exe(), "--registry", registry_.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, Out().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, Exe().c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    CliRun Finish(pid_t pid)
    {
        CliRun run;
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        run.out = ReadFile(Out());
        run.err = ReadFile(Err());
        return run;
    }

    // A module and its type library copied into the test's folder; the copy's path.
    std::string CopyModule(const std::string& name)
    {
        fs::copy_file(kBin + name + ".dll", dir_ / (name + ".dll"), fs::copy_options::overwrite_existing);
        fs::copy_file(kBin + name + ".tlb", dir_ / (name + ".tlb"), fs::copy_options::overwrite_existing);
        return fs::canonical(dir_ / (name + ".dll")).string();
    }
};

// Each load that does not return: refused in one line naming the file and how its test process
// ended, with exit 2; nothing registered, no process left, and the load never ran in codecheck.
TEST_F(ModuleDoorCli, ALoadThatDoesNotReturnIsRefusedNamingTheFileAndLeavesNoProcess)
{
    RegisterFromBin({"woodpol.dll"});
    const std::string before = ReadFile(registry_);
    // A load that ends is given a minute: a sanitizer's report of a fault takes its time.
    const struct {
        const char* word;
        const char* wait;
        std::string how;
    } cases[] = {
        {"exit0", "60", "loading it ended its test process with exit code 0" + kDamagedOrEnding},
        {"exit97", "60", "loading it ended its test process with exit code 97" + kDamagedOrEnding},
        {"segv", "60", "loading it " + misbehaving_load::SegvEnd() + kDamagedOrEnding},
        {"abort", "60", "loading it killed its test process (signal 6, SIGABRT)" + kDamagedOrEnding},
        {"loop", "1", kTimedOut},
        {"sleep", "1", kTimedOut},  // 20 s
        {"forkloop", "1", kTimedOut},  // its child goes with it
    };
    for (const auto& c : cases) {
        const std::string bad = misbehaving_load::Copy(dir_, "bad.dll", c.word);
        const pid_t codecheck = Start({"register", "--load-timeout", c.wait, bad});
        const CliRun run = Finish(codecheck);
        EXPECT_EQ(run.exitCode, 2) << c.word;
        EXPECT_EQ(run.err, "codecheck: cannot load '" + bad + "': " + c.how + "\n") << c.word;
        EXPECT_EQ(run.out, "") << c.word;
        EXPECT_EQ(ReadFile(registry_), before) << c.word;
        const std::optional<pid_t> loader = misbehaving_load::LoaderPid(bad);
        ASSERT_TRUE(loader) << c.word;
        EXPECT_NE(*loader, codecheck) << c.word;
        EXPECT_FALSE(misbehaving_load::Running(*loader)) << c.word;
        if (const std::optional<pid_t> child = misbehaving_load::ChildPid(bad))
            EXPECT_TRUE(misbehaving_load::StopsRunning(*child)) << c.word;
        else
            EXPECT_NE(std::string(c.word), "forkloop");
    }
}

// A load that forks and returns: registered, and the child it left is gone with its test process.
TEST_F(ModuleDoorCli, AChildForkedWhileLoadingGoesWithItsTestProcess)
{
    const std::string module = misbehaving_load::Copy(dir_, "module.dll", "fork");
    const CliRun run = Codecheck("register '" + module + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "registered " + module + "\n");
    const std::optional<pid_t> child = misbehaving_load::ChildPid(module);
    ASSERT_TRUE(child);
    EXPECT_TRUE(misbehaving_load::StopsRunning(*child));
}

// The file the test process loads is the one codecheck opened, its identity read before the load:
// another file put in its place, or a byte written into it, while it loads is refused naming it,
// and nothing is registered.
TEST_F(ModuleDoorCli, AFileChangedWhileItLoadsIsRefused)
{
    RegisterFromBin({"woodpol.dll"});
    const std::string before = ReadFile(registry_);
    const std::string bad = misbehaving_load::Copy(dir_, "bad.dll", "");
    const std::uintmax_t size = fs::file_size(bad);
    const struct {
        const char* word;
        std::string how;
    } cases[] = {
        {"swap", "it was replaced by another file"},
        {"rewrite", "it changed (" + std::to_string(size) + " bytes then, " + std::to_string(size + 1) + " now)"},
    };
    for (const auto& c : cases) {
        misbehaving_load::Copy(dir_, "bad.dll", c.word);
        fs::copy_file(bad, bad + ".swap", fs::copy_options::overwrite_existing);
        const CliRun run = Codecheck("register '" + bad + "'");
        EXPECT_EQ(run.exitCode, 2) << c.word;
        EXPECT_EQ(run.err, "codecheck: cannot load '" + bad + "': " + bad + ": " + c.how +
                               " while it was loaded: it is not loaded\n")
            << c.word;
        EXPECT_EQ(run.out, "") << c.word;
        EXPECT_EQ(ReadFile(registry_), before) << c.word;
    }
}

// What is no library file is not handed to a test process: register says what it is.
TEST_F(ModuleDoorCli, RegisterOfWhatIsNoLibraryFileSaysWhatItIs)
{
    const fs::path folder = dir_ / "folder.dll";
    const fs::path fifo = dir_ / "fifo.dll";
    fs::create_directory(folder);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const CliRun run = Codecheck("register '" + folder.string() + "' '" + fifo.string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: cannot load '" + folder.string() + "': it is a directory, not a library file\n"
                       "codecheck: cannot load '" + fifo.string() + "': it is a FIFO (a named pipe), not a library file\n");
    EXPECT_EQ(run.out, "");
}

// The load returns, and the registration export crashes or does not end: register and unregister
// say so naming the export, and the registry stays byte for byte as it was.
TEST_F(ModuleDoorCli, AnExportThatDoesNotReturnChangesNothing)
{
    RegisterFromBin({"woodpol.dll"});
    const std::string module = misbehaving_load::Copy(dir_, "module.dll", "");
    // The module misbehaving as word says, args refused with the failure named, no process left.
    const auto expectRefused = [&](const char* word, const std::string& args, const std::string& failure) {
        misbehaving_load::Copy(dir_, "module.dll", word);
        const std::string before = ReadFile(registry_);
        const CliRun run = Codecheck(args + " '" + module + "'");
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(run.err, "codecheck: " + failure + "; the registry is as it was\n") << args;
        EXPECT_EQ(ReadFile(registry_), before) << args;
        const std::optional<pid_t> loader = misbehaving_load::LoaderPid(module);
        ASSERT_TRUE(loader) << args;
        EXPECT_FALSE(misbehaving_load::Running(*loader)) << args;
    };
    const std::string timedOut = " did not end within 1 s (--load-timeout SECONDS waits longer)";
    expectRefused("export-segv", "register",
                  "register '" + module + "' failed: running its DllRegisterServer " + misbehaving_load::SegvEnd());
    expectRefused("export-loop", "register --load-timeout 1",
                  "register '" + module + "' failed: running its DllRegisterServer" + timedOut);

    misbehaving_load::Copy(dir_, "module.dll", "");
    ASSERT_EQ(Codecheck("register '" + module + "'").exitCode, 0);
    expectRefused("export-loop", "unregister --load-timeout 1",
                  "unregister '" + module + "' failed: running its DllUnregisterServer" + timedOut);
}

// Several modules are registered one by one, as ever: one whose load exits is refused in words,
// the module after it is registered, and the exit code says that one failed.
TEST_F(ModuleDoorCli, AModuleWhoseLoadExitsHidesNoOther)
{
    const std::string bad = misbehaving_load::Copy(dir_, "bad.dll", "exit0");
    const CliRun run = Codecheck("register '" + bad + "' '" + Module() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: cannot load '" + bad + "': loading it ended its test process with exit code 0" +
                           kDamagedOrEnding + "\n");
    EXPECT_EQ(run.out, "registered " + Module() + "\n");
    EXPECT_NE(Codecheck("list").out.find("| PN-B-03150 |"), std::string::npos);
}

// A launcher that leaves SIGCHLD ignored would have the test process reaped out of codecheck's
// sight: codecheck gives it its default action while it waits.
TEST_F(ModuleDoorCli, AnIgnoredSigchldChangesNothing)
{
    const auto ignoring = [this](const std::string& args) {
        return Run("env --ignore-signal=CHLD " + CommandLine(args, Out(), Err()));
    };
    const std::string bad = misbehaving_load::Copy(dir_, "bad.dll", "exit97");
    const CliRun refused = ignoring("register '" + bad + "'");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "codecheck: cannot load '" + bad + "': loading it ended its test process with exit code 97" +
                               kDamagedOrEnding + "\n");
    const CliRun registered = ignoring("register '" + Module() + "'");
    EXPECT_EQ(registered.exitCode, 0) << registered.err;
    EXPECT_EQ(registered.out, "registered " + Module() + "\n");
    const CliRun unregistered = ignoring("unregister '" + Module() + "'");
    EXPECT_EQ(unregistered.exitCode, 0) << unregistered.err;
    EXPECT_EQ(unregistered.out, "unregistered " + Module() + "\n");
}

// codecheck killed, or ended by SIGTERM, while a load that forked loops: its test process goes
// with it, and so does the child it forked; the registry is as it was.
TEST_F(ModuleDoorCli, TheTestProcessDiesWithCodecheck)
{
    RegisterFromBin({"woodpol.dll"});
    const std::string before = ReadFile(registry_);
    for (const int signal : {SIGKILL, SIGTERM}) {
        const std::string looping = misbehaving_load::Copy(dir_, "looping.dll", "forkloop");
        const pid_t codecheck = Start({"register", "--load-timeout", "600", looping});
        std::optional<pid_t> child;
        for (int i = 0; i < 3000 && !(child = misbehaving_load::ChildPid(looping)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::optional<pid_t> loader = misbehaving_load::LoaderPid(looping);
        ASSERT_TRUE(loader && child) << signal;
        ASSERT_TRUE(misbehaving_load::Running(*loader)) << signal;
        kill(codecheck, signal);
        Finish(codecheck);
        EXPECT_TRUE(misbehaving_load::StopsRunning(*loader)) << signal;
        EXPECT_TRUE(misbehaving_load::StopsRunning(*child)) << signal;
        EXPECT_EQ(ReadFile(registry_), before) << signal;
    }
}

// A test process that cannot be started, or ends before it begins to load the module, says so:
// the module is not called damaged.
TEST_F(ModuleDoorCli, ATestProcessThatDoesNotRunIsNoDamagedModule)
{
    RegisterFromBin({"woodeu.dll"});
    const std::string before = ReadFile(registry_);
    const fs::path alone = fs::canonical(dir_) / "codecheck";
    const fs::path probe = alone.parent_path() / "codecheck_load_probe";
    fs::copy_file(Exe(), alone);
    const auto registering = [&] {
        return Run("'" + alone.string() + "' --registry '" + registry_.string() + "' register '" + Module() + "' >'" +
                   Out().string() + "' 2>'" + Err().string() + "'");
    };
    const CliRun missing = registering();
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "codecheck: register '" + Module() + "' failed: no test process could be started to load it (" +
                               probe.string() + ": No such file or directory); the registry is as it was\n");
    EXPECT_EQ(ReadFile(registry_), before);

    std::ofstream(probe) << "#!/bin/sh\nexit 3\n";
    fs::permissions(probe, fs::perms::owner_all);
    const CliRun ended = registering();
    EXPECT_EQ(ended.exitCode, 2);
    EXPECT_EQ(ended.err, "codecheck: register '" + Module() +
                             "' failed: its test process ended (exit code 3) before it began to load it; the registry "
                             "is as it was\n");
    EXPECT_EQ(ReadFile(registry_), before);
}

// woodeu.dll copied over a registered woodpol.dll: unregister of woodpol.dll loads neither,
// removes woodpol's registration from codecheck's record of it, and leaves woodeu's as it was,
// the registry byte for byte as with woodeu alone registered.
TEST_F(ModuleDoorCli, UnregisterOfAModuleReplacedByAnotherLeavesTheOthersRegistration)
{
    const std::string woodeu = CopyModule("woodeu");
    const std::string woodpol = CopyModule("woodpol");
    ASSERT_EQ(Codecheck("register '" + woodeu + "'").exitCode, 0);
    const std::string woodeuAlone = ReadFile(registry_);
    ASSERT_EQ(Codecheck("register '" + woodpol + "'").exitCode, 0);
    fs::copy_file(woodeu, woodpol, fs::copy_options::overwrite_existing);

    const CliRun run = Codecheck("unregister '" + woodpol + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("unregistered " + woodpol +
                                " from codecheck's record of it, without loading it (it changed since it was registered (",
                            0),
              0u)
        << run.out;
    EXPECT_EQ(ReadFile(registry_), woodeuAlone);
    const CliRun list = Codecheck("list");
    EXPECT_NE(list.out.find("| EC5 |"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("PN-B-03150"), std::string::npos) << list.out;
}

// A file codecheck keeps no record of is refused in words, and one replaced since it was
// registered is unregistered from the record: neither is loaded.
TEST_F(ModuleDoorCli, UnregisterLoadsNoFileItCannotTellIsTheOneRegistered)
{
    RegisterFromBin({"woodeu.dll"});
    const std::string before = ReadFile(registry_);
    const std::string stranger = misbehaving_load::Copy(dir_, "stranger.dll", "segv");
    const CliRun refused = Codecheck("unregister '" + stranger + "'");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "codecheck: '" + stranger +
                               "' is not unregistered: codecheck keeps no record of registering it, and loads no file "
                               "it cannot tell is the one registered (one registered before codecheck kept records: "
                               "register it again, then unregister it)\n");
    EXPECT_EQ(ReadFile(registry_), before);

    const std::string woodpol = CopyModule("woodpol");
    ASSERT_EQ(Codecheck("register '" + woodpol + "'").exitCode, 0);
    misbehaving_load::Copy(dir_, "woodpol.dll", "segv");
    const CliRun replaced = Codecheck("unregister '" + woodpol + "'");
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_NE(replaced.out.find(" from codecheck's record of it, without loading it (it changed since"), std::string::npos)
        << replaced.out;
    EXPECT_EQ(ReadFile(registry_), before);
    EXPECT_FALSE(misbehaving_load::LoaderPid(stranger));
    EXPECT_FALSE(misbehaving_load::LoaderPid(woodpol));
}

// The file registered, unchanged, whose load now crashes (what it loads beside it changed): it is
// unregistered from codecheck's record of it, and the registry is as before it was registered.
TEST_F(ModuleDoorCli, UnregisterOfTheFileRegisteredThatNoLongerLoadsUsesTheRecord)
{
    RegisterFromBin({"woodpol.dll"});
    const std::string before = ReadFile(registry_);
    const std::string module = misbehaving_load::Copy(dir_, "module.dll", "");
    ASSERT_EQ(Codecheck("register '" + module + "'").exitCode, 0);
    ASSERT_NE(ReadFile(registry_), before);
    misbehaving_load::Copy(dir_, "module.dll", "segv");
    const CliRun run = Codecheck("unregister '" + module + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "unregistered " + module + " from codecheck's record of it, as it no longer loads (loading it " +
                           misbehaving_load::SegvEnd() + kDamagedOrEnding + ")\n");
    EXPECT_EQ(ReadFile(registry_), before);
}

// The file registered, unchanged, whose load only takes longer than the wait: it is not taken for
// a file that no longer loads, and stays registered, the registry as it was.
TEST_F(ModuleDoorCli, AnUnregisterWhoseLoadIsOnlySlowIsRefused)
{
    const std::string module = misbehaving_load::Copy(dir_, "module.dll", "");
    ASSERT_EQ(Codecheck("register '" + module + "'").exitCode, 0);
    const std::string registered = ReadFile(registry_);
    misbehaving_load::Copy(dir_, "module.dll", "sleep");  // the word beside it, the file as registered
    const CliRun run = Codecheck("unregister --load-timeout 1 '" + module + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: '" + module + "' is not unregistered: " + kTimedOut + "; the registry is as it was\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(registry_), registered);
}

// A registry whose class names its server by a bare name: the file the loader finds for it, beside
// codecheck, is the one checked against codecheck's record before it is loaded, wherever the
// current folder is; here it is not the file registered, and is refused unloaded.
TEST_F(ModuleDoorCli, ARegisteredServerIsCheckedWhereverItIsFound)
{
    const std::string copy = CopyModule("woodpol");
    ASSERT_EQ(Codecheck("register '" + copy + "'").exitCode, 0);
    std::string registry = ReadFile(registry_);
    const std::string server = "@=sz:\"" + copy + "\"";
    for (std::size_t at = registry.find(server); at != std::string::npos; at = registry.find(server, at))
        registry.replace(at, server.size(), "@=sz:\"woodpol.dll\"");
    std::ofstream(registry_, std::ios::trunc) << registry;
    const CliRun run = Codecheck("check '" + test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("failed: its module " + kBin + "woodpol.dll was registered without the size and hash "
                           "codecheck keeps of a module file: register it again\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(ModuleDoorCli, TheLoadTimeoutIsWholeSecondsFromOneToAnHour)
{
    for (const char* value : {"0", "-1", "3601", "1.5", "ten", ""}) {
        const CliRun run = Codecheck("register --load-timeout '" + std::string(value) + "' '" + Module() + "'");
        EXPECT_EQ(run.exitCode, 2) << value;
        EXPECT_EQ(run.err, "codecheck: --load-timeout '" + std::string(value) +
                               "': expected whole seconds from 1 to 3600; usage: codecheck register [--load-timeout "
                               "SECONDS] MODULE...\n")
            << value;
        EXPECT_FALSE(fs::exists(registry_)) << value;
    }
    const CliRun run = Codecheck("register --load-timeout 3600 '" + Module() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace module_door_test

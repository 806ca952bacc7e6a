// codecheck ends only what it or a module's code started. A shell that execs codecheck leaves it
// the processes it started before: a job in the background, a program that daemonizes while
// codecheck runs, and the reader of a process substitution that codecheck's printout goes to.
// They live on, and the reader writes the whole printout, while a child a module's load forked in
// the same run is ended; also in a PID namespace whose first process is a shell and whose /proc
// is not its own, where codecheck reads each child's id in its namespace from /proc. codecheck
// runs here from a folder of its own, a copy of the test's library beside it as steelnl.dll,
// whose load forks a sleeping child.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "host/codecheck/tests/alone_codecheck.h"
#include "host/codecheck/tests/misbehaving_load.h"

namespace callers_processes_test {

using codecheck_test::CliRun;
using codecheck_test::ReadFile;

const std::string kStud = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json";
const std::string kNen = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";

bool UnshareAllowed() { return std::system("unshare -Urpf true >/dev/null 2>&1") == 0; }

// Runs line under bash in a child process that is the reaper of what the line leaves behind and
// waits for all of it: a reader that outlives codecheck has ended, and written what it read, once
// this returns. The line's exit code.
int RunAndWaitForWhatItLeaves(const std::string& line)
{
    const pid_t helper = ::fork();
    if (helper == 0) {
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        const std::string command = "bash -c \"" + line + "\"";
        const int status = std::system(command.c_str());
        while (::wait(nullptr) > 0 || errno == EINTR) {
        }
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 255);
    }
    int status = 0;
    while (::waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class CallersProcessesCli : public codecheck_test::AloneCodecheckCli {
protected:
    void TearDown() override
    {
        for (const char* file : {"sleeper.pid", "helper.pid", "daemon.pid"}) {
            const std::optional<pid_t> left = misbehaving_load::PidIn((dir_ / file).string());
            if (left && misbehaving_load::Running(*left)) ::kill(*left, SIGKILL);
        }
        for (const pid_t child : misbehaving_load::ChildPids(library_))
            if (misbehaving_load::Running(child)) ::kill(child, SIGKILL);
        AloneCodecheckCli::TearDown();
    }

    // The alone codecheck's command line, args given.
    std::string Codecheck(const std::string& args) const
    {
        return "'" + (alone_ / "codecheck").string() + "' --registry '" + registry_.string() + "' " + args;
    }

    // bash starts job in the background, its id written to jobFile, then execs codecheck on the
    // stud and a steelnl member: exit code 2, as steelnl.dll's copy makes no calculation object.
    CliRun CheckedAfterAJob(const std::string& job, const std::string& jobFile)
    {
        return Run("bash -c \"" + job + " </dev/null >/dev/null 2>&1 & echo \\$! >'" + jobFile + "'; exec " +
                   Codecheck("check '" + kStud + "' '" + kNen + "' >'" + Out().string() + "' 2>'" + Err().string() +
                             "'") +
                   "\"");
    }

    std::string library_;  // the copy whose load forks
};

// bash starts a sleeper, then execs codecheck, whose steelnl.dll forks a child as it loads. The
// child the module's load forked is ended with codecheck; the caller's sleeper lives on.
TEST_F(CallersProcessesCli, ACallersChildStartedBeforeCodecheckLivesOn)
{
    library_ = misbehaving_load::Copy(alone_, "steelnl.dll", "fork");
    const std::string pidFile = (dir_ / "sleeper.pid").string();
    const CliRun run = CheckedAfterAJob("sleep 120", pidFile);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.out.find("verdict: passed"), std::string::npos) << run.out;

    const std::vector<pid_t> forked = misbehaving_load::ChildPids(library_);
    EXPECT_EQ(forked.size(), 2u);  // the load in the test process, then in codecheck's
    for (const pid_t child : forked) EXPECT_FALSE(misbehaving_load::Running(child)) << child;
    const std::optional<pid_t> sleeper = misbehaving_load::PidIn(pidFile);
    ASSERT_TRUE(sleeper);
    EXPECT_TRUE(misbehaving_load::Running(*sleeper)) << "the caller's sleeper was ended";
}

// bash starts a program that daemonizes, then execs codecheck. The program's parent ends while
// steelnl.dll's check reads the FIFO it writes, and its child, in a session of its own, has another
// parent before the check goes on: the daemon lives on after codecheck has ended.
TEST_F(CallersProcessesCli, ADaemonTheCallerStartedLivesOn)
{
    library_ = misbehaving_load::Copy(alone_, "steelnl.dll", "check-readfifo");
    ASSERT_EQ(::mkfifo((library_ + ".fifo").c_str(), 0600), 0);
    const std::string helper = test_paths::FromBin(DAEMONIZING_HELPER);
    const std::string daemonFile = (dir_ / "daemon.pid").string();
    const CliRun run =
        CheckedAfterAJob("'" + helper + "' '" + library_ + ".fifo' '" + daemonFile + "'", (dir_ / "helper.pid").string());
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.out.find("verdict: passed"), std::string::npos) << run.out;
    const std::optional<pid_t> daemon = misbehaving_load::PidIn(daemonFile);
    ASSERT_TRUE(daemon) << "the check went on before the daemon was orphaned";
    EXPECT_TRUE(misbehaving_load::Running(*daemon)) << "the daemon the caller started was ended";
}

// codecheck's printout read through a process substitution of the shell that exec'd it: the
// reader is the caller's, is not ended, and its log holds the whole printout, the same as the
// printout written to a file, while the child a module's load forked is ended.
TEST_F(CallersProcessesCli, AReaderOfTheCallersGetsTheWholePrintout)
{
    library_ = misbehaving_load::Copy(alone_, "steelnl.dll", "fork");
    const std::string args = "check '" + kStud + "' '" + kNen + "'";
    const CliRun written = Run(Codecheck(args + " >'" + Out().string() + "' 2>'" + Err().string() + "'"));
    EXPECT_EQ(written.exitCode, 2) << written.err;
    ASSERT_NE(written.out.find("verdict: passed"), std::string::npos) << written.out;

    const std::string log = (dir_ / "log.txt").string();
    const int exitCode = RunAndWaitForWhatItLeaves(
        "exec " + Codecheck(args + " 2>/dev/null > >(cat >'" + log + "')"));
    EXPECT_EQ(exitCode, 2);
    EXPECT_EQ(ReadFile(log), written.out);
    for (const pid_t child : misbehaving_load::ChildPids(library_))
        EXPECT_FALSE(misbehaving_load::Running(child)) << child;
}

// `unshare -Urpf sh -c ...`: the shell is the first process of the PID namespace, codecheck its
// child, and /proc the one outside. The children of the module's loads (they wrote their ids in
// the namespace) are forked, and once codecheck has ended, while the shell still runs, none of them
// is alive.
TEST_F(CallersProcessesCli, AModulesChildIsEndedInAPidNamespaceWithoutAProcOfItsOwn)
{
    if (!UnshareAllowed()) GTEST_SKIP() << "no PID namespace can be made here (unshare -Urpf)";
    // Its children's ids are the namespace's: not for TearDown, and gone with the namespace.
    const std::string library = misbehaving_load::Copy(alone_, "steelnl.dll", "fork");
    const std::string alive = (dir_ / "alive.txt").string();
    const CliRun run = Run("unshare -Urpf sh -c \"" +
                           Codecheck("check '" + kNen + "' >'" + Out().string() + "' 2>'" + Err().string() + "'") +
                           "; code=\\$?; for id in \\$(cat '" + library + ".child'); do kill -0 \\$id 2>/dev/null && "
                           "echo \\$id; done >'" + alive + "'; exit \\$code\"");
    EXPECT_EQ(run.exitCode, 2) << run.err;  // steelnl.dll's copy makes no calculation object
    EXPECT_EQ(misbehaving_load::ChildPids(library).size(), 2u);
    EXPECT_EQ(ReadFile(alive), "");
}

}  // namespace callers_processes_test

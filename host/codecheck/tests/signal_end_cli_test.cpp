// How codecheck ends on a signal sent to it: SIGTERM from `timeout` or `kill`, SIGINT from Ctrl-C,
// SIGHUP from a closed terminal, and every other signal whose default action ends a process, the
// real-time ones and a fault's sent from outside included. What its modules started is ended, the
// members checked before stay printed, and codecheck ends by that signal, saying nothing, so that
// its caller sees it; a signal the caller left ignored stays ignored. A stop and a continue reach
// the run: it stops with codecheck. The test starts the alone codecheck itself, a copy of its
// library beside it as steelnl.dll, whose check forks a child and then never returns; also after a
// job its caller started, which lives on.
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "host/codecheck/tests/alone_codecheck.h"
#include "host/codecheck/tests/misbehaving_load.h"

namespace signal_end_test {

using codecheck_test::ReadFile;

const std::string kStud = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json";
const std::string kNen = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";

// "SIGTERM", "SIGRTMIN+1", "signal 32".
std::string NameOf(int signal)
{
    if (const char* name = sigabbrev_np(signal)) return std::string("SIG") + name;
    if (signal > SIGRTMIN && signal <= SIGRTMAX) return "SIGRTMIN+" + std::to_string(signal - SIGRTMIN);
    return signal == SIGRTMIN ? "SIGRTMIN" : "signal " + std::to_string(signal);
}

// The state letter of a process in its stat file ('T' while it is stopped); none once it is gone.
char StateOf(pid_t pid)
{
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '\0' : stat[close + 2];
}

class SignalEndCli : public codecheck_test::AloneCodecheckCli {
protected:
    // No signal that dumps a core leaves one in the test's folder.
    void SetUp() override
    {
        AloneCodecheckCli::SetUp();
        ::getrlimit(RLIMIT_CORE, &core_);
        const rlimit none{0, core_.rlim_max};
        ::setrlimit(RLIMIT_CORE, &none);
    }

    void TearDown() override
    {
        const std::optional<pid_t> job = misbehaving_load::PidIn((dir_ / "job.pid").string());
        if (job && misbehaving_load::Running(*job)) ::kill(*job, SIGKILL);
        for (const pid_t child : misbehaving_load::ChildPids(library_))
            if (misbehaving_load::Running(child)) ::kill(child, SIGKILL);
        ::setrlimit(RLIMIT_CORE, &core_);
        AloneCodecheckCli::TearDown();
    }

    // codecheck checking the stud, then a steelnl member whose check forks a child and loops,
    // started after the shell line before where there is one (in a process group of its own where
    // ownGroup); its id once the child is there, -1 where it was not (the test has failed then).
    pid_t StartedToTheLoop(const std::string& before = {}, bool ownGroup = false)
    {
        library_ = misbehaving_load::Copy(alone_, "steelnl.dll", "check-forkloop");
        const int out = ::open(Out().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open(Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const pid_t codecheck = SpawnAlone({"check", kStud, kNen}, out, err, before, ownGroup);
        ::close(out);
        ::close(err);
        if (codecheck <= 0) return -1;
        const bool forked = codecheck_test::HoldsWhileRunning(
            codecheck, [&] { return ReadFile(library_ + ".child").ends_with('\n'); });
        if (forked) return codecheck;
        codecheck_test::EndOf(codecheck);
        ADD_FAILURE() << "the module's check forked no child: " << ReadFile(Err());
        return -1;
    }

    // What every signal's end leaves: the module's child gone, the stud printed whole, no line.
    void ExpectTheRunEnded(const std::string& name)
    {
        const std::vector<pid_t> children = misbehaving_load::ChildPids(library_);
        ASSERT_EQ(children.size(), 1u) << name;
        EXPECT_FALSE(misbehaving_load::Running(children[0])) << name << ": the module's child outlived codecheck";
        const std::string printed = ReadFile(Out());
        EXPECT_TRUE(printed.starts_with("code: PN-B-03150\n")) << name << ": " << printed;
        EXPECT_TRUE(printed.ends_with("verdict: passed\n\n")) << name << ": " << printed;
        EXPECT_EQ(ReadFile(Err()).find("the run"), std::string::npos) << name << ": " << ReadFile(Err());
    }

    std::string library_;  // the copy whose check forks, then loops
    rlimit core_{};
};

// The stud is checked and printed, then steelnl.dll's check forks a child and loops: each signal,
// sent once the child is there, ends codecheck by that signal and the child with it: those the
// run meets itself, a fault's (which it would read as its own fault) and the C library's own
// (which it answers only from itself) alike. A job bash started before it exec'd codecheck is
// passed over: the signal reaches the run all the same.
TEST_F(SignalEndCli, ASignalEndsWhatTheModulesStartedThenCodecheckByThatSignal)
{
    const std::string jobFile = (dir_ / "job.pid").string();
    const struct {
        int signal;
        std::string before;  // a job started before
    } cases[] = {
        {SIGTERM, {}},       {SIGINT, {}},         {SIGHUP, {}},    {SIGQUIT, {}},   {SIGUSR1, {}},
        {SIGUSR2, {}},       {SIGALRM, {}},        {SIGABRT, {}},   {SIGPIPE, {}},   {SIGPWR, {}},
        {SIGIO, {}},         {SIGPROF, {}},        {SIGVTALRM, {}}, {SIGXCPU, {}},   {SIGXFSZ, {}},
        {SIGSTKFLT, {}},     {SIGSYS, {}},         {SIGTRAP, {}},   {SIGSEGV, {}},   {SIGBUS, {}},
        {SIGFPE, {}},        {SIGILL, {}},         {SIGRTMIN, {}},  {SIGRTMIN + 1, {}}, {SIGRTMAX, {}},
        {32, {}},            {33, {}},
        {SIGTERM, "sleep 120 </dev/null >/dev/null 2>&1 & echo $! >'" + jobFile + "'"},
        {SIGSEGV, "sleep 120 </dev/null >/dev/null 2>&1 & echo $! >'" + jobFile + "'"},
    };
    for (const auto& [signal, before] : cases) {
        const std::string name = NameOf(signal) + (before.empty() ? "" : ", after a job");
        const pid_t codecheck = StartedToTheLoop(before);
        ASSERT_GT(codecheck, 0) << name;
        ::kill(codecheck, signal);
        const int status = codecheck_test::EndOf(codecheck);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << name << ": status " << status;
        ExpectTheRunEnded(name);
        if (before.empty()) continue;
        const std::optional<pid_t> job = misbehaving_load::PidIn(jobFile);
        ASSERT_TRUE(job);
        EXPECT_TRUE(misbehaving_load::Running(*job)) << name << ": the caller's job was ended";
        ::kill(*job, SIGKILL);
    }
}

// SIGHUP where the caller left it ignored (nohup) changes nothing; SIGTERM after it ends the run.
// Without the trap the same SIGHUP ends codecheck (above).
TEST_F(SignalEndCli, ASignalTheCallerIgnoresStaysIgnored)
{
    const pid_t codecheck = StartedToTheLoop("trap '' HUP");
    ASSERT_GT(codecheck, 0);
    ::kill(codecheck, SIGHUP);
    ::kill(codecheck, SIGTERM);
    const int status = codecheck_test::EndOf(codecheck);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    ExpectTheRunEnded("SIGHUP ignored");
}

// A signal sent to the run's own process, not to codecheck's (the kernel's SIGKILL when memory runs
// out), ends codecheck by that signal, said on stderr with what codecheck was doing; SIGPIPE, the
// printout's reader gone, is not said. Either way the module's child is ended.
TEST_F(SignalEndCli, ASignalThatReachesOnlyTheRunIsSaid)
{
    const std::string said = "codecheck: the run was ended (signal 9, SIGKILL) while codecheck was checking ";
    const struct {
        int signal;
        std::string line;  // the last on stderr; empty: none of the run's end
    } cases[] = {
        {SIGKILL, said + kNen + ": the run did not finish\n"},
        {SIGPIPE, {}},
    };
    for (const auto& [signal, line] : cases) {
        const std::string name = NameOf(signal);
        const pid_t codecheck = StartedToTheLoop();
        ASSERT_GT(codecheck, 0) << name;
        const std::optional<pid_t> run = misbehaving_load::LoaderPid(library_);
        ASSERT_TRUE(run && *run != codecheck) << name;
        ::kill(*run, signal);
        const int status = codecheck_test::EndOf(codecheck);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << name << ": status " << status;
        const std::vector<pid_t> children = misbehaving_load::ChildPids(library_);
        ASSERT_EQ(children.size(), 1u) << name;
        EXPECT_FALSE(misbehaving_load::Running(children[0])) << name << ": the module's child outlived codecheck";
        const std::string err = ReadFile(Err());
        if (line.empty())
            EXPECT_EQ(err.find("the run"), std::string::npos) << name << ": " << err;
        else
            EXPECT_TRUE(err.ends_with(line)) << name << ": " << err;
    }
}

// SIGTSTP to codecheck stops its run, and codecheck once the run has stopped, by SIGTSTP, as a
// shell reads a job stopped; SIGCONT to codecheck continues the run. SIGTERM then ends both. So
// too where codecheck's process keeps a job its caller started, above the reaper, and where both
// go to the whole group, as Ctrl-Z and fg send them: codecheck stops once, and goes on with its run.
TEST_F(SignalEndCli, AStopAndAContinueReachTheRun)
{
    const std::string jobFile = (dir_ / "job.pid").string();
    const std::string job = "sleep 120 </dev/null >/dev/null 2>&1 & echo $! >'" + jobFile + "'";
    const struct {
        std::string before;  // a job started before
        bool toGroup;        // sent to codecheck's process group, not to its process alone
    } cases[] = {{{}, false}, {job, false}, {{}, true}, {job, true}};
    for (const auto& [before, toGroup] : cases) {
        const std::string name =
            std::string(before.empty() ? "alone" : "after a job") + (toGroup ? ", to its group" : "");
        // A job of its own, as a shell starts it: the test's group may have no parent in the session
        // (a CI runner's), where the kernel drops every SIGTSTP.
        const pid_t codecheck = StartedToTheLoop(before, true);
        ASSERT_GT(codecheck, 0) << name;
        const std::optional<pid_t> run = misbehaving_load::LoaderPid(library_);
        ASSERT_TRUE(run && *run != codecheck) << name;
        const pid_t to = toGroup ? -codecheck : codecheck;

        ::kill(to, SIGTSTP);
        int status = 0;
        while (::waitpid(codecheck, &status, WUNTRACED) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGTSTP) << name << ": status " << status;
        EXPECT_EQ(StateOf(*run), 'T') << name << ": codecheck stopped, its run went on";

        ::kill(to, SIGCONT);
        while (::waitpid(codecheck, &status, WCONTINUED) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFCONTINUED(status)) << name << ": status " << status;
        // codecheck passes the continue on as it runs again: the run goes on soon after.
        for (int look = 0; look < 3000 && StateOf(*run) == 'T'; ++look) ::usleep(20000);
        EXPECT_NE(StateOf(*run), 'T') << name << ": codecheck went on, its run stayed stopped";

        // Stopped again here, codecheck would wait while its run goes on: said, and continued.
        ::kill(codecheck, SIGTERM);
        for (;;) {
            if (::waitpid(codecheck, &status, WUNTRACED) < 0 && errno == EINTR) continue;
            if (!WIFSTOPPED(status)) break;
            ADD_FAILURE() << name << ": codecheck stopped again, its run going on";
            ::kill(codecheck, SIGCONT);
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << name << ": status " << status;
        ExpectTheRunEnded(name);
        if (before.empty()) continue;
        if (const std::optional<pid_t> started = misbehaving_load::PidIn(jobFile)) ::kill(*started, SIGKILL);
    }
}

}  // namespace signal_end_test

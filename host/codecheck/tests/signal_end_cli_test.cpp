// How codecheck ends on a signal a caller sends to end it (SIGTERM from `timeout` or `kill`, SIGINT
// from Ctrl-C, SIGHUP from a closed terminal): what its modules started is ended, the members
// checked before stay printed, and codecheck ends by that signal, so that its caller sees it. The
// test starts the alone codecheck itself, a copy of its library beside it as steelnl.dll, whose
// check forks a child and then never returns; also after a job its caller started, which lives on.
#include <fcntl.h>
#include <signal.h>
#include <string.h>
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

class SignalEndCli : public codecheck_test::AloneCodecheckCli {
protected:
    void TearDown() override
    {
        const std::optional<pid_t> job = misbehaving_load::PidIn((dir_ / "job.pid").string());
        if (job && misbehaving_load::Running(*job)) ::kill(*job, SIGKILL);
        for (const pid_t child : misbehaving_load::ChildPids(library_))
            if (misbehaving_load::Running(child)) ::kill(child, SIGKILL);
        AloneCodecheckCli::TearDown();
    }

    std::string library_;  // the copy whose check forks, then loops
};

// The stud is checked and printed, then steelnl.dll's check forks a child and loops: each signal,
// sent once the child is there, ends codecheck by that signal and the child with it. A job bash
// started before it exec'd codecheck is passed over: the signal reaches the run all the same.
TEST_F(SignalEndCli, ASignalEndsWhatTheModulesStartedThenCodecheckByThatSignal)
{
    const std::string jobFile = (dir_ / "job.pid").string();
    const struct {
        int signal;
        std::string before;  // a job started before
    } cases[] = {
        {SIGTERM, {}},
        {SIGINT, {}},
        {SIGHUP, {}},
        {SIGTERM, "sleep 120 </dev/null >/dev/null 2>&1 & echo $! >'" + jobFile + "'"},
    };
    for (const auto& [signal, before] : cases) {
        const std::string name = sigabbrev_np(signal) + std::string(before.empty() ? "" : ", after a job");
        library_ = misbehaving_load::Copy(alone_, "steelnl.dll", "check-forkloop");
        const int out = ::open(Out().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open(Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const pid_t codecheck = SpawnAlone({"check", kStud, kNen}, out, err, before);
        ::close(out);
        ::close(err);
        ASSERT_GT(codecheck, 0) << name;

        const bool forked = codecheck_test::HoldsWhileRunning(
            codecheck, [&] { return ReadFile(library_ + ".child").ends_with('\n'); });
        if (forked) ::kill(codecheck, signal);
        const int status = codecheck_test::EndOf(codecheck);
        ASSERT_TRUE(forked) << name << ": " << ReadFile(Err());
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << name << ": status " << status;
        const std::vector<pid_t> children = misbehaving_load::ChildPids(library_);
        ASSERT_EQ(children.size(), 1u) << name;
        EXPECT_FALSE(misbehaving_load::Running(children[0])) << name << ": the module's child outlived codecheck";
        const std::string printed = ReadFile(Out());
        EXPECT_TRUE(printed.starts_with("code: PN-B-03150\n")) << name << ": " << printed;
        EXPECT_TRUE(printed.ends_with("verdict: passed\n\n")) << name << ": " << printed;
        if (before.empty()) continue;
        const std::optional<pid_t> job = misbehaving_load::PidIn(jobFile);
        ASSERT_TRUE(job);
        EXPECT_TRUE(misbehaving_load::Running(*job)) << name << ": the caller's job was ended";
    }
}

}  // namespace signal_end_test

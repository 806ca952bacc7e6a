// How codecheck's process ends beside a library whose code misbehaves after its load returned,
// tried with each kind of library codecheck loads in its own process: the language library of a
// registered module (woodpol's timbra_001.dll), a registered module, and steelnl.dll. A library
// that ends the process at its teardown leaves the exit code codecheck decided, and so does one
// whose thread exits while codecheck ends; no process a load forks outlives codecheck, in a
// session of its own or not; what codecheck printed before a module's exit stays, a JSON
// document closed with the members checked and the module's error; and an end of the run that
// codecheck's own end did not make (a module's _exit, a crash) is said and is never success.
// codecheck runs here from a folder of its own, beside the test's libraries, with woodpol
// registered from the bin folder.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/tests/alone_codecheck.h"
#include "host/codecheck/tests/misbehaving_load.h"

namespace run_end_test {

using codecheck_test::CliRun;
using json = nlohmann::json;

const std::string kStud = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_stud_38x63.json";
const std::string kNen = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";
// Checked by woodpol without a word on stderr.
const std::string kFloorBeam = test_paths::FromBin(EXAMPLES_DIR) + "woodpol/c24_floor_beam_deflections.json";
const std::string kCode = "Misbehaving";  // the code the registered copy is entered as

enum class Library { kLanguage, kRegistered, kSteelnl };
constexpr Library kLibraries[] = {Library::kLanguage, Library::kRegistered, Library::kSteelnl};

std::string NameOf(Library kind)
{
    switch (kind) {
    case Library::kLanguage: return "language library";
    case Library::kRegistered: return "registered module";
    case Library::kSteelnl: return "steelnl.dll";
    }
    return {};
}

std::string Quoted(const std::vector<std::string>& files)
{
    std::string quoted;
    for (const std::string& file : files) quoted += " '" + file + "'";
    return quoted;
}

// The last program that loaded the copy at path.
std::string LastLoader(const std::string& path)
{
    std::istringstream loads(misbehaving_load::Loads(path));
    std::string last;
    for (std::string line; std::getline(loads, line);) last = line;
    return last;
}

// A run of codecheck that loads the test's library, of the kind asked, in codecheck's process.
struct Loaded {
    std::string library;               // the copy loaded
    std::vector<std::string> members;  // the member files checked
    int exitCode;                      // the run's own: 1 where a member fails, 2 where one is an error
};

class RunEndCli : public codecheck_test::AloneCodecheckCli {
protected:
    void SetUp() override
    {
        AloneCodecheckCli::SetUp();
        // The stud made to fail by a moment ten times its own (150 N·m).
        failing_ = ChangedMember<json>(kStud, [](json& member) { member["points"][0]["forces"]["My"] = 1500.0; },
                                       "failing.json");
    }

    // A forked process the test's library left running is ended however the test went.
    void TearDown() override
    {
        for (const std::string& library : libraries_)
            for (const pid_t child : misbehaving_load::ChildPids(library))
                if (misbehaving_load::Running(child)) ::kill(child, SIGKILL);
        AloneCodecheckCli::TearDown();
    }

    CliRun Alone(const std::string& args) { return AloneIn(dir_, args); }

    // The library misbehaving as word says, put where codecheck loads that kind, and the members
    // whose check loads it: beside the failing stud, the stud (language library), a member of the
    // code the registered copy enters (an error: it serves no class), or a steelnl member (an
    // error: the copy makes no calculation object).
    Loaded Prepare(Library kind, const std::string& word)
    {
        Loaded loaded;
        switch (kind) {
        case Library::kLanguage:
            loaded = {misbehaving_load::Copy(alone_, "timbra_001.dll", word), {failing_, kStud}, 1};
            break;
        case Library::kRegistered: {
            loaded = {misbehaving_load::Copy(dir_, "module.dll", word), {failing_}, 2};
            std::ofstream(loaded.library + ".code") << kCode << '\n';
            const CliRun registered = Alone("register '" + loaded.library + "'");
            EXPECT_EQ(registered.exitCode, 0) << registered.err;
            loaded.members.push_back(ChangedMember<json>(failing_, [](json& member) { member["code"] = kCode; },
                                                         "misbehaving.json"));
            break;
        }
        case Library::kSteelnl:
            loaded = {misbehaving_load::Copy(alone_, "steelnl.dll", word), {failing_, kNen}, 2};
            break;
        }
        libraries_.push_back(loaded.library);
        return loaded;
    }

    // Checks the members of each kind of library misbehaving as each word says, expecting the
    // run's own exit code, then what expect(what, loaded, run) expects.
    template <class Expect>
    void CheckEachKind(std::initializer_list<const char*> words, Expect expect)
    {
        for (const Library kind : kLibraries) {
            for (const char* word : words) {
                const std::string what = NameOf(kind) + ", " + word;
                const Loaded loaded = Prepare(kind, word);
                const CliRun run = Alone("check" + Quoted(loaded.members));
                EXPECT_EQ(run.exitCode, loaded.exitCode) << what << ": " << run.err;
                expect(what, loaded, run);
            }
        }
    }

    std::string failing_;
    std::vector<std::string> libraries_;
};

// A destructor that calls exit(0), a static object's or the library's destructor function, or
// one that crashes: none runs once codecheck has decided how the run ends, and the exit code is
// the run's, its table printed and no line of an exit said.
TEST_F(RunEndCli, ALibraryThatEndsTheProcessAtItsTeardownLeavesCodechecksExitCode)
{
    CheckEachKind({"destructor-exit0", "fini-exit0", "fini-segv"}, [&](const std::string& what, const Loaded& loaded,
                                                                       const CliRun& run) {
        EXPECT_NE(run.out.find("members: file | code | governing ratio | verdict\n  " + failing_ + " | PN-B-03150 | "),
                  std::string::npos)
            << what << ": " << run.out;
        EXPECT_NE(run.out.find(" | failed\n"), std::string::npos) << what << ": " << run.out;
        EXPECT_EQ(run.err.find("ended the process"), std::string::npos) << what << ": " << run.err;
        EXPECT_EQ(LastLoader(loaded.library), "codecheck") << what;
        EXPECT_FALSE(misbehaving_load::LoaderPid(loaded.library)) << what << ": a teardown ran";
    });
}

// A load that forks a child, one that leaves for a session of its own, or a grandchild whose
// parent ends at once: the load in the test process and the load in codecheck's process each
// fork one, and none is left once codecheck has ended.
TEST_F(RunEndCli, NoProcessAModulesLoadForksOutlivesCodecheck)
{
    CheckEachKind({"fork", "forksetsid", "forkdaemon"}, [](const std::string& what, const Loaded& loaded, const CliRun&) {
        const std::vector<pid_t> children = misbehaving_load::ChildPids(loaded.library);
        EXPECT_EQ(children.size(), 2u) << what;
        for (const pid_t child : children) EXPECT_FALSE(misbehaving_load::Running(child)) << what << ": " << child;
    });
}

// steelnl.dll calls exit(0) while codecheck checks the second of three members: the first one's
// printout stays, in text and in JSON, where the document is closed with the members checked and
// the module's error; the third is not checked. Checked alone, the member's JSON names it and the
// module's error.
TEST_F(RunEndCli, WhatWasPrintedBeforeAModulesExitStays)
{
    Prepare(Library::kSteelnl, "check-exit0");
    const std::string files = Quoted({failing_, kNen, kStud});
    const std::string why =
        "the module steelnl.dll ended the process (exit code 0) while codecheck was checking " + kNen +
        ": the run did not finish";

    const CliRun text = Alone("check" + files);
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_TRUE(text.err.ends_with("\ncodecheck: " + why + "\n")) << text.err;
    EXPECT_TRUE(text.out.starts_with("code: PN-B-03150\n")) << text.out;
    EXPECT_TRUE(text.out.ends_with("verdict: failed\n\n")) << text.out;  // the first member's, no table

    const CliRun document = Alone("check --format json" + files);
    EXPECT_EQ(document.exitCode, 2);
    EXPECT_TRUE(document.out.ends_with("\n}\n")) << document.out;  // closed, its last line ended
    const json printed = json::parse(document.out);
    ASSERT_EQ(printed.at("members").size(), 1u) << document.out;
    EXPECT_EQ(printed.at("members")[0].at("file"), failing_);
    EXPECT_EQ(printed.at("members")[0].at("verdict"), "failed");
    const json& table = printed.at("table");
    ASSERT_EQ(table.size(), 2u) << document.out;
    EXPECT_EQ(table[0].at("verdict"), "failed");
    EXPECT_EQ(table[1].at("file"), kNen);
    EXPECT_EQ(table[1].at("verdict"), "error");
    EXPECT_EQ(table[1].at("error"), why);
    EXPECT_EQ(printed.at("error"), why);

    // Alone, its document was not begun: one naming the file and the module's error stands for it.
    const CliRun lone = Alone("check --format json '" + kNen + "'");
    EXPECT_EQ(lone.exitCode, 2);
    EXPECT_EQ(json::parse(lone.out),
              json({{"file", kNen}, {"code", ""}, {"ratio", nullptr}, {"verdict", "error"}, {"error", why}}))
        << lone.out;

    const CliRun summary = Alone("check --summary --format json" + files);
    EXPECT_EQ(summary.exitCode, 2);
    EXPECT_TRUE(summary.out.ends_with("\n}\n")) << summary.out;
    const json rows = json::parse(summary.out);
    ASSERT_EQ(rows.at("members").size(), 2u) << summary.out;
    EXPECT_EQ(rows.at("members")[0].at("verdict"), "failed");
    EXPECT_EQ(rows.at("members")[1].at("error"), why);
    EXPECT_EQ(rows.at("error"), why);
}

std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

// _exit, which the process cannot see, after two failing members: the run did not pass through
// codecheck's own end, so codecheck ends with exit code 2, never the module's 0, and says so on
// stderr, naming the module and the member, as an exit's line does; every member checked before
// went out as its check ended: the failing members' printouts are there, in text and JSON.
TEST_F(RunEndCli, AModulesUnseenExitIsNeverSuccess)
{
    Prepare(Library::kSteelnl, "check-_exit0");
    const std::string files = Quoted({failing_, failing_, kNen, kStud});
    const std::string line = "codecheck: the module steelnl.dll ended the process (_exit, exit code 0) while codecheck "
                             "was checking " + kNen + ": the run did not finish\n";
    const CliRun text = Alone("check" + files);
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_TRUE(text.err.ends_with(line)) << text.err;
    EXPECT_EQ(Count(text.out, "verdict: failed\n"), 2u) << text.out;
    EXPECT_TRUE(text.out.ends_with("verdict: failed\n\n")) << text.out;
    const CliRun document = Alone("check --format json" + files);
    EXPECT_EQ(document.exitCode, 2);
    EXPECT_TRUE(document.err.ends_with(line)) << document.err;
    EXPECT_TRUE(document.out.starts_with("{\n  \"members\": [\n    {\n      \"file\": " + json(failing_).dump()))
        << document.out;
    EXPECT_EQ(Count(document.out, "\n      \"verdict\": \"failed\""), 2u) << document.out;
}

// Every end of the run codecheck's own end did not make, while steelnl.dll checks the second
// member: an _exit with any code ends codecheck with exit code 2; a crash or an abort ends it by
// that signal (a sanitizer's handler of SIGSEGV exits with 1 instead). Each is said on stderr,
// naming the module, after the first member's printout.
TEST_F(RunEndCli, AnEndTheRunDidNotMakeIsSaidAndNeverSuccess)
{
    struct UnmadeEnd {
        const char* word;
        int signal;       // the signal codecheck ends by; 0: exit code 2
        std::string how;  // in the line
    };
    const UnmadeEnd segv = misbehaving_load::kSegvExits ? UnmadeEnd{"check-segv", 0, "_exit, exit code 1"}
                                                        : UnmadeEnd{"check-segv", SIGSEGV, "signal 11, SIGSEGV"};
    const UnmadeEnd cases[] = {
        {"check-_exit0", 0, "_exit, exit code 0"},
        {"check-exit97", 0, "_exit, exit code 97"},
        {"check-abort", SIGABRT, "signal 6, SIGABRT"},
        segv,
    };
    for (const auto& [word, signal, how] : cases) {
        Prepare(Library::kSteelnl, word);
        const int out = ::open(Out().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open(Err().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const pid_t codecheck = SpawnAlone({"check", failing_, kNen}, out, err);
        ::close(out);
        ::close(err);
        ASSERT_GT(codecheck, 0) << word;
        const int status = codecheck_test::EndOf(codecheck);
        if (signal != 0)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << word << ": status " << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << word << ": status " << status;
        const std::string said = codecheck_test::ReadFile(Err());
        EXPECT_TRUE(said.ends_with("codecheck: the module steelnl.dll ended the process (" + how +
                                   ") while codecheck was checking " + kNen + ": the run did not finish\n"))
            << word << ": " << said;
        EXPECT_TRUE(codecheck_test::ReadFile(Out()).ends_with("verdict: failed\n\n")) << word;
    }
}

// A pipe whose writer waits: shrunk to a page and filled. Its ends, read and write.
struct FullPipe {
    int read = -1;
    int write = -1;
};

FullPipe MakeFullPipe()
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    const std::string filler(4096, '.');
    while (::write(ends[1], filler.data(), filler.size()) > 0) {
    }
    ::fcntl(ends[1], F_SETFL, 0);
    return {ends[0], ends[1]};
}

std::string ReadToEnd(int descriptor)
{
    std::string text;
    char piece[4096];
    for (ssize_t got; (got = ::read(descriptor, piece, sizeof piece)) != 0;)
        if (got > 0) text.append(piece, static_cast<std::size_t>(got));
        else if (errno != EINTR) break;
    return text;
}

// The state letter of a thread in its stat file ('S' while it sleeps); none once it is gone.
char ThreadState(const std::string& process, const std::string& thread)
{
    const std::string stat = codecheck_test::ReadFile("/proc/" + process + "/task/" + thread + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '\0' : stat[close + 2];
}

// codecheck's printout refused by /dev/full, it says so on a stderr that waits for its reader; a
// thread of woodpol's language library calls exit(0) then. Its exit waits for the end codecheck
// began (the thread sleeps), which is exit code 2 and that line once stderr is read, never the
// code codecheck had before it judged its printout.
TEST_F(RunEndCli, AModulesThreadThatExitsWhileCodecheckEndsLeavesItsJudgement)
{
    struct stat device {};
    if (::stat("/dev/full", &device) != 0 || !S_ISCHR(device.st_mode)) GTEST_SKIP() << "no /dev/full here";
    if (codecheck_test::ReadFile("/proc/self/task/" + std::to_string(::getpid()) + "/syscall").empty())
        GTEST_SKIP() << "/proc does not show a thread's system call here";
    const std::string library = misbehaving_load::Copy(alone_, "timbra_001.dll", "threadexit");
    const FullPipe err = MakeFullPipe();
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    const pid_t codecheck = SpawnAlone({"check", kFloorBeam}, full, err.write);
    ::close(full);
    ::close(err.write);
    ASSERT_GT(codecheck, 0);

    // Its process and thread, once it exits; stderr is read once it sleeps, or codecheck ended.
    std::string process;
    std::string thread;
    const bool exited = codecheck_test::HoldsWhileRunning(codecheck, [&] {
        std::istringstream(codecheck_test::ReadFile(library + ".exiting")) >> process >> thread;
        return !thread.empty();
    });
    if (exited) {
        codecheck_test::HoldsWhileRunning(codecheck, [&] {
            const char state = ThreadState(process, thread);
            return state == 'S' || state == '\0';
        });
    }
    const std::string said = ReadToEnd(err.read);
    ::close(err.read);
    const int status = codecheck_test::EndOf(codecheck);
    EXPECT_TRUE(exited);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // After the filler, that line alone.
    EXPECT_EQ(said.substr(std::min(said.find_first_not_of('.'), said.size())),
              "codecheck: the printout could not be written to stdout (/dev/full): No space left on device\n");
}

}  // namespace run_end_test

// Twenty codecheck processes registering and unregistering one module at once, round after
// round. Each registration and unregistration is one change of the registry file, so after
// every round the file holds the module's whole registration (every class key with its
// values, the discovery entry and the type library) or none of it, and no process failed but
// an unregister that found the module unregistered already.
#include <spawn.h>

#include <set>
#include <sstream>
#include <vector>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"

extern char** environ;

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::ReadFile;
namespace fs = std::filesystem;

constexpr int kProcesses = 20;
// Under the sanitizers two rounds, one of each order of registering and unregistering processes.
constexpr int kRounds = codecheck_test::kWholeSweeps ? 6 : 2;

std::set<std::string> KeyLines(const std::string& text)
{
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with('[')) lines.insert(line);
    return lines;
}

class ConcurrentRegistration : public CodecheckCli {
protected:
    // Starts one codecheck per entry of args before waiting for any, then collects them all.
    std::vector<CliRun> RunAtOnce(const std::vector<std::string>& args)
    {
        const fs::path runs = dir_ / "runs";
        fs::create_directories(runs);
        std::vector<pid_t> children;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string command = CommandLine(args[i], runs / (std::to_string(i) + ".out"),
                                                    runs / (std::to_string(i) + ".err"));
            char sh[] = "sh", dashC[] = "-c";
            std::vector<char> text(command.begin(), command.end());
            text.push_back('\0');
            char* argv[] = {sh, dashC, text.data(), nullptr};
            pid_t child = 0;
            EXPECT_EQ(::posix_spawn(&child, "/bin/sh", nullptr, nullptr, argv, environ), 0) << command;
            children.push_back(child);
        }
        std::vector<CliRun> results;
        for (std::size_t i = 0; i < children.size(); ++i) {
            int status = 0;
            CliRun run;
            if (children[i] > 0 && ::waitpid(children[i], &status, 0) == children[i])
                run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.out = ReadFile(runs / (std::to_string(i) + ".out"));
            run.err = ReadFile(runs / (std::to_string(i) + ".err"));
            results.push_back(std::move(run));
        }
        fs::remove_all(runs);
        return results;
    }

    // The lines of registration that text holds, as "k of n: [key]...".
    static std::string PresentKeys(const std::string& text, const std::set<std::string>& registration)
    {
        const std::set<std::string> lines = KeyLines(text);
        std::string present;
        int count = 0;
        for (const std::string& key : registration)
            if (lines.contains(key)) {
                ++count;
                present += " " + key;
            }
        return std::to_string(count) + " of " + std::to_string(registration.size()) + ":" + present;
    }

    std::string NoRecord() const
    {
        return "codecheck: '" + Module() +
               "' is not unregistered: codecheck keeps no record of registering it, and loads no file it cannot "
               "tell is the one registered (one registered before codecheck kept records: register it again, then "
               "unregister it)\n";
    }
    std::string Register() const { return "register '" + Module() + "'"; }
    std::string Unregister() const { return "unregister '" + Module() + "'"; }
};

TEST_F(ConcurrentRegistration, EachRoundLeavesTheWholeRegistrationOrNone)
{
    // The file with the module registered, and after it was unregistered again (the parents of
    // its keys stay).
    ASSERT_EQ(Codecheck(Register()).exitCode, 0);
    ASSERT_EQ(Codecheck(Unregister()).exitCode, 0);
    const std::string none = ReadFile(registry_);
    ASSERT_EQ(Codecheck(Register()).exitCode, 0);
    const std::string whole = ReadFile(registry_);
    ASSERT_EQ(Codecheck(Unregister()).exitCode, 0);
    ASSERT_EQ(ReadFile(registry_), none);

    std::set<std::string> registration;
    for (const std::string& key : KeyLines(whole))
        if (!KeyLines(none).contains(key)) registration.insert(key);
    ASSERT_GE(registration.size(), 6u) << whole;  // class keys, discovery entry, type library

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::string> args;
        for (int i = 0; i < kProcesses; ++i) args.push_back((i + round) % 2 == 0 ? Register() : Unregister());
        const std::vector<CliRun> runs = RunAtOnce(args);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // An unregister that comes after another finds no record of the module left, and
            // refuses to load it.
            if (args[i] == Unregister() && runs[i].exitCode == 2) {
                EXPECT_EQ(runs[i].err, NoRecord());
                continue;
            }
            EXPECT_EQ(runs[i].exitCode, 0) << runs[i].err;
            EXPECT_EQ(runs[i].err, "");
        }
        const std::string text = ReadFile(registry_);
        EXPECT_TRUE(text == whole || text == none) << PresentKeys(text, registration) << "\n" << text;

        const CliRun list = Codecheck("list");
        EXPECT_EQ(list.out.empty(), text == none) << list.out;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
        }
    }
}

}  // namespace

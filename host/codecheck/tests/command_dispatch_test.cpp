// The dispatcher called in the process: help and usage errors need neither a registry nor a
// module.
#include "host/codecheck/cli/command_dispatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DispatchOutcome {
    int exitCode;
    std::string out;
    std::string err;
};

DispatchOutcome Dispatch(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const codecheck::HostSetting setting{"./", "/nonexistent-folder/registry.txt"};
    const int exitCode = codecheck::RunCodecheck(args, setting, out, err);
    return {exitCode, out.str(), err.str()};
}

TEST(CommandDispatchTest, EveryCommandHasItsHelp)
{
    for (const char* command : {"register", "unregister", "list", "info", "check", "help"}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"help", command}, {command, "--help"}, {"-h", command}}) {
            const DispatchOutcome outcome = Dispatch(args);
            EXPECT_EQ(outcome.exitCode, 0) << command;
            EXPECT_EQ(outcome.out.rfind("usage: codecheck " + std::string(command), 0), 0u) << outcome.out;
            EXPECT_EQ(outcome.err, "");
        }
    }
}

// A usage error is found before the registry is looked at: the default registry here lies in a
// folder that does not exist, and the error is still the argument's.
TEST(CommandDispatchTest, UsageErrorsComeBeforeTheRegistry)
{
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"list", "x"}, "codecheck: list takes no argument, but 'x' follows; usage: codecheck list\n"},
        {{"help", "a", "b"}, "codecheck: help takes one COMMAND, but 'b' follows; usage: codecheck help [COMMAND]\n"},
        {{"info", "--format", "json", "Code"}, "codecheck: info does not take --format; usage: codecheck info [--keys] [--load-timeout SECONDS] CODE_NAME\n"},
    };
    for (const auto& c : cases) {
        const DispatchOutcome outcome = Dispatch(c.args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err, c.message);
        EXPECT_EQ(outcome.out, "");
    }
    ::unsetenv("CODECHECK_REGISTRY");  // the default is the one asked of
    const DispatchOutcome list = Dispatch({"list"});
    EXPECT_EQ(list.exitCode, 2);
    EXPECT_EQ(list.err, "codecheck: the registry '/nonexistent-folder/registry.txt' (the default) is in a folder that "
                        "does not exist: /nonexistent-folder\n");
}

}  // namespace

// codecheck's command line as a person types it: help, options on either side of the command,
// one exit-code rule, usage errors that name the wrong argument, and registry paths it refuses.
// The test module stands in wherever the module does not matter.
#include <sys/stat.h>


#include "host/testing/cli_fixture.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
namespace fs = std::filesystem;

constexpr const char* kCheckSynopsis =
    "usage: codecheck check [--code CODE_NAME] [--language N] [--format text|json] [--items] [--report] [--report-file OUT.rtf] [--summary] [--trust-units] [--load-timeout SECONDS] MEMBER.json...";

// The smallest member the file reader takes.
constexpr const char* kMember = R"({"definition": {"name": "x", "memberLength": 1.0},
    "section": {"shapeIndex": 1}, "material": {"name": "m"},
    "points": [{"position": 0.0, "forces": {}}]})";

std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

class CodecheckCommandLine : public CodecheckCli {
protected:
    std::string WriteMember(const std::string& text)
    {
        const fs::path file = dir_ / "member.json";
        std::ofstream(file) << text;
        return "'" + file.string() + "'";
    }
};

TEST_F(CodecheckCommandLine, HelpGoesToStandardOutputWithExitZero)
{
    const struct {
        const char* args;
        std::string expected;  // a line the help holds
    } cases[] = {
        {"--help", "usage: codecheck [--registry FILE] COMMAND [ARGS]\n"},
        {"-h", "  check MEMBER.json...  check members point by point\n"},
        {"help", "Exit codes: 0 success (check: every point passed), 1 a check that did not pass"},
        {"help check", std::string(kCheckSynopsis) + "\n"},
        {"check --help", "  --format text|json   the printout: text for a person (the default), json for tools\n"},
        {"--help check", std::string(kCheckSynopsis) + "\n"},
        {"help register", "usage: codecheck register [--load-timeout SECONDS] MODULE...\n"},
        {"list -h", "usage: codecheck list\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = Codecheck(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args << ": " << run.err;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.args << ":\n" << run.out;
        EXPECT_EQ(run.err, "") << c.args;
    }
}

TEST_F(CodecheckCommandLine, TheRegistryOptionWorksOnEitherSideOfTheCommand)
{
    const std::string registry = "--registry '" + registry_.string() + "'";
    ASSERT_EQ(CodecheckWithoutRegistry("register '" + Module() + "' " + registry).exitCode, 0);
    const CliRun before = CodecheckWithoutRegistry(registry + " list");
    EXPECT_EQ(before.exitCode, 0) << before.err;
    EXPECT_NE(before.out.find("| Test Module |"), std::string::npos) << before.out;
    for (const std::string& args : {"list " + registry, "info 'Test Module' " + registry, "info " + registry + " 'Test Module'"}) {
        const CliRun after = CodecheckWithoutRegistry(args);
        EXPECT_EQ(after.exitCode, 0) << args << ": " << after.err;
        EXPECT_NE(after.out.find("Test Module"), std::string::npos) << args << ":\n" << after.out;
    }
    EXPECT_EQ(CodecheckWithoutRegistry("list " + registry).out, before.out);
}

// Exit 2 for every error, with one line that names what is wrong; nothing on standard output.
TEST_F(CodecheckCommandLine, UsageErrorsNameTheWrongArgumentAndExitTwo)
{
    const std::string member = WriteMember(kMember);
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"", "codecheck: no command given (commands: register, unregister, list, info, check, help)"},
        {"frobnicate", "codecheck: unknown command 'frobnicate'"},
        {"help frobnicate", "codecheck: unknown command 'frobnicate'"},
        {"--frob list", "codecheck: unknown option '--frob'"},
        {"list extra", "codecheck: list takes no argument, but 'extra' follows; usage: codecheck list"},
        {"list --items", "codecheck: list does not take --items; usage: codecheck list"},
        {"info", "codecheck: info needs a CODE_NAME; usage: codecheck info [--keys] [--load-timeout SECONDS] CODE_NAME"},
        {"info a b", "codecheck: info takes one CODE_NAME, but 'b' follows"},
        {"register", "codecheck: register needs at least one MODULE; usage: codecheck register [--load-timeout SECONDS] MODULE..."},
        {"check", "codecheck: check needs at least one MEMBER.json; " + std::string(kCheckSynopsis)},
        {"check --format xml " + member, "codecheck: --format 'xml': expected text or json; " + std::string(kCheckSynopsis)},
        {"check " + member + " --format", "codecheck: --format needs a value (text|json); " + std::string(kCheckSynopsis)},
        {"check --language two " + member, "codecheck: --language 'two': expected a language number, 1 or above"},
        {"check --language 0 " + member, "codecheck: --language '0': expected a language number, 1 or above"},
        {"check --code A --code B " + member, "codecheck: --code is given twice"},
    };
    for (const auto& c : cases) {
        const CliRun run = Codecheck(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.args << ": " << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_EQ(run.out, "") << c.args;
    }
}

// 0 for a command that did its work; 2 for any error, whichever the command.
TEST_F(CodecheckCommandLine, EveryCommandExitsZeroOnSuccessAndTwoOnAnError)
{
    const std::string member = WriteMember(kMember);
    const std::string module = "'" + Module() + "'";
    const std::string missing = "'" + (dir_ / "missing.dll").string() + "'";
    const struct {
        std::string args;
        int exitCode;
    } cases[] = {
        {"list", 0},  // says on stderr that nothing is installed
        {"check " + member, 2},  // nothing installed
        {"register " + missing, 2},
        {"register " + module, 0},
        {"list", 0},
        {"info 'Test Module'", 0},
        {"info 'No Such Code'", 2},
        {"check " + member, 2},  // the test module has no code service
        {"check '" + (dir_ / "missing.json").string() + "'", 2},
        {"unregister " + module, 0},
        {"unregister " + missing, 2},
    };
    for (const auto& c : cases) {
        const CliRun run = Codecheck(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << ": " << run.err;
        const bool saysNothingInstalled = c.args == "list" && &c == &cases[0];
        EXPECT_EQ(Lines(run.err), c.exitCode == 0 && !saysNothingInstalled ? 0u : 1u) << c.args << ": " << run.err;
    }
}

TEST_F(CodecheckCommandLine, InfoCheckAndListTellToRegisterWhenNothingIsInstalled)
{
    const std::string member = WriteMember(kMember);
    const std::string hint = "no code is installed in the registry '" + registry_.string() +
                             "'; register a module first: codecheck register MODULE\n";
    for (const std::string& args : {std::string("info 'Test Module'"), "check " + member}) {
        const CliRun run = Codecheck(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_TRUE(run.err.ends_with(hint)) << args << ": " << run.err;
    }
    // list has done its work: an empty list, and why on stderr.
    const CliRun list = Codecheck("list");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out, "");
    EXPECT_EQ(list.err, "codecheck: " + hint);
    ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    const CliRun other = Codecheck("info 'Other Code'");
    EXPECT_EQ(other.err, "codecheck: no installed code named 'Other Code' (installed: 'Test Module')\n");
}

TEST_F(CodecheckCommandLine, InfoNamesTheModuleFile)
{
    ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    const CliRun run = Codecheck("info 'Test Module'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\nmodule: " + Module() + "\n"), std::string::npos) << run.out;
    // Every host unit code, by its quantity.
    for (const char* quantity : {"section dimension", "area", "section modulus", "second moment of area", "member length",
                                 "force", "deflection", "moment", "stress"})
        EXPECT_NE(run.out.find("\n  " + std::string(quantity) + ": "), std::string::npos) << quantity;
}

// A registry path a command cannot use is an error before anything opens it: a folder that does
// not exist for the commands that read it, a FIFO, a device or a folder for every command.
TEST_F(CodecheckCommandLine, RegistryPathsThatCannotBeARegistryAreRefused)
{
    const fs::path fifo = dir_ / "registry.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string member = WriteMember(kMember);
    const struct {
        fs::path registry;
        std::string args;
        std::string message;
    } cases[] = {
        {dir_ / "no_folder" / "registry.txt", "list", "is in a folder that does not exist: " + (dir_ / "no_folder").string()},
        {dir_ / "no_folder" / "registry.txt", "info 'Test Module'", "is in a folder that does not exist"},
        {dir_ / "no_folder" / "registry.txt", "check " + member, "is in a folder that does not exist"},
        {fifo, "list", "' (--registry) is not a regular file; give the path of a registry file"},
        {fifo, "register '" + Module() + "'", "is not a regular file"},
        {fifo, "check " + member, "is not a regular file"},
        {"/dev/zero", "list", "the registry '/dev/zero' (--registry) is not a regular file"},
        {dir_, "list", "is a folder"},
    };
    for (const auto& c : cases) {
        registry_ = c.registry;
        // A codecheck that opened the FIFO would wait for a writer: the timeout ends it, and its
        // exit code 124 is not the usage error asked for.
        const CliRun run = Run("timeout 30 " + CommandLine(c.args, Out(), Err()));
        EXPECT_EQ(run.exitCode, 2) << c.registry << " " << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir_ / "no_folder"));
}

// The member file reader refuses a key given twice instead of taking the last.
TEST_F(CodecheckCommandLine, AMemberFileWithAKeyGivenTwiceIsRefused)
{
    ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    const std::string member = WriteMember(R"({"definition": {"name": "x", "memberLength": 1.0},
        "section": {"shapeIndex": 1}, "material": {"name": "m"},
        "points": [{"position": 0.0, "forces": {"N": 1.0, "My": 2.0, "N": 3.0}}]})");
    const CliRun run = Codecheck("check " + member);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: " + (dir_ / "member.json").string() +
                           ": points[0].forces: the key \"N\" is given twice\n");
}

}  // namespace

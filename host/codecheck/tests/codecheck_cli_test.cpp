// codecheck as a person runs it: each test runs the built executable on a fresh registry file,
// with the test module, a module of no framework that answers the code object alone.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"
#include "platform/testing/unprivileged_run.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
namespace fs = std::filesystem;

constexpr const char* kListLine =
    "Test Module - Kelvast | Test Module | 0 | {7B3E9A41-2C6D-4F85-A1B0-5E8D2C4F6A01}\n";

TEST_F(CodecheckCli, RegisterListInfoUnregister)
{
    // The module states its values in SI units.
    ExpectRegisteredListedAndGone(kListLine, "Test Module",
                                  {"code: Test Module\ngroup: Test Module - Kelvast (id 0)\n",
                                   "module kind: 0 (no framework)\n", "special flag: 0 (",
                                   "  section dimension: m (1 per m)\n", "  stress: Pa (1 per Pa)\n"});
}

TEST_F(CodecheckCli, ErrorsAreOneLineAndNonZero)
{
    std::ofstream(dir_ / "not_a_module.dll") << "plain text\n";
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {"register '" + (dir_ / "missing.dll").string() + "'", "cannot load"},
        {"register '" + (dir_ / "not_a_module.dll").string() + "'", "cannot load"},
        {"info 'No Such Code'", "no installed code named 'No Such Code'"},
        {"frobnicate", "unknown command 'frobnicate'"},
    };
    for (const Case& c : cases) {
        CliRun run = Codecheck(c.args);
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE(run.err.find("codecheck: " + c.message), std::string::npos) << c.args << ": " << run.err;
    }
}

// A registry with a line it cannot read is the run's, said in one set of words naming the file
// and the line by every command that reads it, on stderr and in check's JSON alike, exit 2: no
// module is loaded and the registry is kept byte for byte. The same registry before the line was
// added lists the module and checks its member as far as the module goes.
TEST_F(CodecheckCli, AnUnreadableRegistryIsSaidAsTheRegistrysByEveryCommand)
{
    ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    const std::string member = (dir_ / "member.json").string();
    std::ofstream(member) << R"({"code": "Test Module", "definition": {"name": "x", "memberLength": 1.0},
        "section": {"shapeIndex": 1}, "material": {"name": "m"}, "points": [{"position": 0.0, "forces": {}}]})";
    EXPECT_EQ(Codecheck("list").out, kListLine);
    EXPECT_NE(Codecheck("check '" + member + "'").err.find("creating the code service failed"), std::string::npos);

    std::string text = codecheck_test::ReadFile(registry_);
    const auto lines = std::count(text.begin(), text.end(), '\n');
    text += "this is not a registry line\n";
    std::ofstream(registry_) << text;
    const std::string said = "the registry '" + registry_.string() + "' cannot be read: line " +
                             std::to_string(lines + 1) + " is not a key, value or comment line";
    const std::string commands[] = {"list", "info 'Test Module'", "check '" + member + "'",
                                    "check --format json '" + member + "'", "register '" + Module() + "'",
                                    "unregister '" + Module() + "'"};
    for (const std::string& args : commands) {
        SCOPED_TRACE(args);
        const CliRun run = Codecheck(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "codecheck: " + said + "\n");
        if (args.starts_with("check --format json")) {
            EXPECT_EQ(nlohmann::json::parse(run.out).value("error", ""), said) << run.out;
        } else {
            EXPECT_EQ(run.out, "");
        }
        EXPECT_EQ(codecheck_test::ReadFile(registry_), text);
    }
}

// A registration into a folder that does not exist says why by name, the registry's file and its
// lock file, and makes nothing (a registry it cannot read: AnUnreadableRegistryIsSaid...).
TEST_F(CodecheckCli, RegistrationErrorsAreNamed)
{
    registry_ = dir_ / "missing" / "registry.txt";
    const CliRun run = Codecheck("register '" + Module() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "codecheck: register '" + Module() + "' failed: the registry file '" + registry_.string() +
                           "' cannot be written: its lock file '" + (dir_ / "missing" / "registry.txt.lock").string() +
                           "' cannot be taken: No such file or directory (ERROR_PATH_NOT_FOUND)\n");
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// A registration that fails (the copy's type library is not beside it) writes nothing: no
// registry file is made, and one that holds the module registered from the bin folder is kept
// byte for byte.
TEST_F(CodecheckCli, AFailedRegistrationLeavesTheRegistryAsItWas)
{
    const fs::path copy = dir_ / "copy.dll";
    fs::copy_file(Module(), copy);
    for (const bool registeredBefore : {false, true}) {
        if (registeredBefore) {
            ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
        }
        const std::string before = registeredBefore ? codecheck_test::ReadFile(registry_) : "";
        CliRun run = Codecheck("register '" + copy.string() + "'");
        EXPECT_EQ(run.exitCode, 2) << registeredBefore;
        EXPECT_EQ(run.err, "codecheck: register '" + copy.string() + "' failed: the type library '" +
                               (dir_ / "copy.tlb").string() +
                               "' cannot be read: No such file or directory (TYPE_E_CANTLOADLIBRARY)\n");
        EXPECT_EQ(fs::exists(registry_), registeredBefore);
        if (registeredBefore) {
            EXPECT_EQ(codecheck_test::ReadFile(registry_), before);
        }
    }
}

// A registry in a folder the user may not write is said so, naming the file, and nothing is
// written; the same registration into a folder the user may write goes through.
TEST_F(CodecheckCli, ARegistryTheUserMayNotWriteIsNamed)
{
    fs::create_directories(dir_ / "open");
    fs::permissions(dir_, fs::perms(0755));
    fs::permissions(dir_ / "open", fs::perms(0777));
    const struct {
        fs::path registry;
        int exitCode;
        std::string out;
    } cases[] = {
        {dir_ / "registry.txt", 2,
         "codecheck: register '" + Module() + "' failed: the registry file '" + (dir_ / "registry.txt").string() +
             "' cannot be written: its lock file '" + (dir_ / "registry.txt.lock").string() +
             "' cannot be taken: Permission denied (ERROR_ACCESS_DENIED)\n"},
        {dir_ / "open" / "registry.txt", 0, "registered " + Module() + "\n"},
    };
    for (const auto& c : cases) {
        const unprivileged_run::ChildRun run = unprivileged_run::ShellUnprivileged(
            "'" + Exe() + "' --registry '" + c.registry.string() + "' register '" + Module() + "' 2>&1");
        if (!run.ran) GTEST_SKIP() << "root's rights cannot be given up here";
        EXPECT_EQ(run.exitCode, c.exitCode) << c.registry;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(fs::exists(c.registry), c.exitCode == 0) << c.registry;
    }
}

// A module file cut short is refused in words before it is mapped (the loader would die of a bus
// error reading past its end), and nothing is registered.
TEST_F(CodecheckCli, AModuleFileCutShortIsRefusedInWords)
{
    const fs::path cut = dir_ / "cut.dll";
    std::string head(4096, '\0');
    std::ifstream(Module(), std::ios::binary).read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(cut, std::ios::binary) << head;
    CliRun run = Codecheck("register '" + cut.string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("codecheck: cannot load '" + cut.string() + "': " + fs::canonical(cut).string() +
                                ": the file ends at byte 4096, but its segment ",
                            0),
              0u)
        << run.err;
    EXPECT_FALSE(fs::exists(registry_));
}

TEST_F(CodecheckCli, ALibraryWithoutEntryPointsIsNotAModule)
{
    CliRun run = Codecheck(std::string("register '") + test_paths::FromBin(PLAIN_LIBRARY) + "'");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("is not a code module (no DllRegisterServer)"), std::string::npos) << run.err;
}

// A module that cannot check (no code service) is refused with the step that failed; nothing is
// printed on standard output.
TEST_F(CodecheckCli, AModuleThatCannotCheckExitsTwoNamingTheStep)
{
    ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    std::ofstream(dir_ / "member.json") << R"({"definition": {"name": "x", "memberLength": 1.0},
        "section": {"shapeIndex": 1}, "material": {"name": "m"},
        "points": [{"position": 0.0, "forces": {}}]})";
    CliRun run = Codecheck("check '" + (dir_ / "member.json").string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("codecheck: creating the code service failed: REGDB_E_CLASSNOTREG\n"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

}  // namespace

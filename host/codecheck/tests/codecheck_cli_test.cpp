// codecheck as a person runs it: each test runs the built executable on a fresh registry file.
#include "host/codecheck/tests/cli_fixture.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
namespace fs = std::filesystem;

constexpr const char* kListLine =
    "AIJ-ASD 05 - Kelvast 2006 | AIJ-ASD 05 | 0 | {C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}\n";

TEST_F(CodecheckCli, RegisterListInfoUnregister)
{
    CliRun reg = Codecheck("register '" + Module() + "'");
    ASSERT_EQ(reg.exitCode, 0) << reg.err;

    CliRun list = Codecheck("list");
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, kListLine);

    CliRun info = Codecheck("info 'AIJ-ASD 05'");
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("module kind: 1\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("special flag: 0\n"), std::string::npos) << info.out;
    // The unit table as the module states it: kind 1 is "cm" with the factor of kind 2.
    EXPECT_NE(info.out.find("   1  cm     10000\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("   7  cm     100\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("   9  MPa    1e-06\n"), std::string::npos) << info.out;

    CliRun unreg = Codecheck("unregister '" + Module() + "'");
    EXPECT_EQ(unreg.exitCode, 0) << unreg.err;
    CliRun empty = Codecheck("list");
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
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

TEST_F(CodecheckCli, UnreadableRegistryIsReportedWithItsLine)
{
    std::ofstream(registry_) << "this is not a registry\n";
    for (const char* args : {"list", "info 'AIJ-ASD 05'"}) {
        CliRun run = Codecheck(args);
        EXPECT_NE(run.exitCode, 0) << args;
        EXPECT_NE(run.err.find("registry.txt:1"), std::string::npos) << args << ": " << run.err;
    }
    EXPECT_EQ(codecheck_test::ReadFile(registry_), "this is not a registry\n");
}

TEST_F(CodecheckCli, ALibraryWithoutEntryPointsIsNotAModule)
{
    CliRun run = Codecheck(std::string("register '") + PLAIN_LIBRARY + "'");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("is not a code module (no DllRegisterServer)"), std::string::npos) << run.err;
}

}  // namespace

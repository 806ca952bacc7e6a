// steeljp as codecheck registers, lists and describes it.
#include "host/codecheck/testing/cli_fixture.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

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

}  // namespace

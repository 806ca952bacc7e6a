// codecheck register, list and info with woodeu beside steeljp, as a person runs them.
#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

const std::string kSteeljp = test_paths::BinDir() + "steeljp.dll";

class CodecheckWoodeu : public CodecheckCli {
protected:
    void RegisterBoth()
    {
        CliRun reg = Codecheck("register '" + Module() + "' '" + kSteeljp + "'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }
};

TEST_F(CodecheckWoodeu, ListedBesideSteeljp)
{
    RegisterBoth();
    CliRun list = Codecheck("list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    for (const char* part : {"Eurocode 5 - Kelvast 2000", "EC5", "{8DD0B324-F193-11D2-999C-00201888053E}",
                             "AIJ-ASD 05 - Kelvast 2006", "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}"})
        EXPECT_NE(list.out.find(part), std::string::npos) << part << "\n" << list.out;
}

TEST_F(CodecheckWoodeu, InfoShowsTheTimberModuleAndItsUnits)
{
    RegisterBoth();
    CliRun info = Codecheck("info EC5");
    ASSERT_EQ(info.exitCode, 0) << info.err;
    for (const char* part : {"EC5", "Eurocode 5 - Kelvast 2000", "module kind: 2", "special flag: 0", "cm2", "kN*m",
                             "MPa", "10000", "1e-06"})
        EXPECT_NE(info.out.find(part), std::string::npos) << part << "\n" << info.out;
    CliRun steel = Codecheck("info 'AIJ-ASD 05'");
    ASSERT_EQ(steel.exitCode, 0) << steel.err;
    EXPECT_NE(steel.out.find("module kind: 1"), std::string::npos) << steel.out;
}

TEST_F(CodecheckWoodeu, UnregisteringWoodeuLeavesSteeljpListed)
{
    RegisterBoth();
    CliRun unreg = Codecheck("unregister '" + Module() + "'");
    ASSERT_EQ(unreg.exitCode, 0) << unreg.err;
    CliRun list = Codecheck("list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out.find("EC5"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("AIJ-ASD 05"), std::string::npos) << list.out;
    EXPECT_NE(Codecheck("info EC5").exitCode, 0);
}

}  // namespace

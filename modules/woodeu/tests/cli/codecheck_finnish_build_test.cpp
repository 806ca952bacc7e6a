// woodeu and its Finnish-annex build woodfi registered together: both listed, and a woodeu
// example member checked through each gives the same printout but for the code it names.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::ReadFile;

const std::string kWoodfi = test_paths::BinDir() + "woodfi.dll";
constexpr const char* kWoodfiCode = "EC5 - Finnish NAD";

class CodecheckFinnishBuild : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        CliRun reg = Codecheck("register '" + Module() + "' '" + kWoodfi + "'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }

    static std::string Member(const std::string& name) { return test_paths::FromBin(EXAMPLES_DIR) + name; }

    // The member file under woodfi's code name, written into the test's folder.
    std::string WoodfiMember(const std::string& name) const
    {
        return ChangedMember<nlohmann::ordered_json>(Member(name), [](auto& m) { m["code"] = kWoodfiCode; }, name);
    }
};

TEST_F(CodecheckFinnishBuild, BothGroupsAreListed)
{
    CliRun list = Codecheck("list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    for (const char* part : {"Eurocode 5 - Kelvast 2000", "{8DD0B324-F193-11D2-999C-00201888053E}",
                             "Eurocode 5 Finnish NAD - Kelvast 2006", "EC5 - Finnish NAD",
                             "{8969ECB9-21F4-493F-B56E-2273691884E2}"})
        EXPECT_NE(list.out.find(part), std::string::npos) << part << "\n" << list.out;
}

// The members' expected printouts are woodeu's; woodfi's differ in the first line alone.
struct SameCase {
    const char* member;
    const char* args;
};

TEST_F(CodecheckFinnishBuild, AWoodeuMemberGivesWoodeusPrintoutThroughEachBuild)
{
    const SameCase cases[] = {
        {"glulam_tapered_roof_beam", "--language 1"},
        {"glulam_column_in_fire", "--language 1 --items --report"},
    };
    for (const SameCase& c : cases) {
        SCOPED_TRACE(c.member);
        const std::string member = "'" + Member(std::string(c.member) + ".json") + "'";
        const std::string woodfiMember = "'" + WoodfiMember(std::string(c.member) + ".json") + "'";
        const std::string expected = ReadFile(Member(std::string(c.member) + ".expected.txt"));
        const std::string codeLine = "code: EC5\n";
        ASSERT_EQ(expected.rfind(codeLine, 0), 0U);

        CliRun woodeu = Codecheck(std::string("check ") + c.args + " " + member);
        EXPECT_EQ(woodeu.out, expected) << woodeu.err;
        CliRun woodfi = Codecheck(std::string("check ") + c.args + " " + woodfiMember);
        EXPECT_EQ(woodfi.exitCode, woodeu.exitCode) << woodfi.err;
        EXPECT_EQ(woodfi.out, std::string("code: ") + kWoodfiCode + "\n" + expected.substr(codeLine.size()));
    }
}

}  // namespace

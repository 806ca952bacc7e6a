// A member file that leaves out the buckling segments: the host has no factor of its own, so the
// member definition's factor counts and the column is checked for buckling as if the file gave it.
#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

class CodecheckBucklingSegments : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        CliRun reg = Codecheck("register '" + Module() + "'");
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
    }
};

// The column's segments give factor 1.0 about both axes, as its definition's CoefY and CoefZ do.
TEST_F(CodecheckBucklingSegments, LeftOutSegmentsTakeTheDefinitionsFactor)
{
    const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "glulam_column_in_fire.json";
    const std::string without = ChangedMember<nlohmann::ordered_json>(
        example,
        [](auto& m) {
            EXPECT_EQ(m["definition"]["parameters"]["CoefY"], 1.0);
            EXPECT_EQ(m["definition"]["parameters"]["CoefZ"], 1.0);
            m.erase("subjects");
        },
        "without_segments.json");

    CliRun given = Codecheck("check --language 1 --items '" + example + "'");
    CliRun left = Codecheck("check --language 1 --items '" + without + "'");
    EXPECT_EQ(left.exitCode, given.exitCode) << left.err;
    EXPECT_EQ(left.out, given.out);
    EXPECT_NE(left.out.find("k_c,z | 0.503097"), std::string::npos) << left.out;  // buckling about z checked
}

}  // namespace

namespace {

// A deflection limit written as one number reaches the key's switch as 300: the refusal says the
// key reads a switch and a limit by type, not only the switch's codes.
TEST_F(CodecheckBucklingSegments, OneNumberForASwitchAndALimitIsRefusedNamingTheValuesByType)
{
    const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "glulam_column_in_fire.json";
    const std::string member = ChangedMember<nlohmann::ordered_json>(
        example, [](auto& m) { m["definition"]["parameters"]["DeflInstY"] = 300; }, "defl.json");
    CliRun run = Codecheck("check '" + member + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("definition.parameters.DeflInstY: the module refused the value 300: outside the key's "
                           "codes (it takes 0 to 1); the key reads values by type"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("{\"longs\": [1], \"doubles\": [300.0]}"), std::string::npos) << run.err;
}

}  // namespace

// A member file that leaves out the buckling segments: the host has no factor of its own, so the
// member definition's factor counts and the column is checked for buckling as if the file gave it.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "host/codecheck/testing/cli_fixture.h"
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
    std::ifstream in(example);
    nlohmann::ordered_json member = nlohmann::ordered_json::parse(in);
    ASSERT_EQ(member["definition"]["parameters"]["CoefY"], 1.0);
    ASSERT_EQ(member["definition"]["parameters"]["CoefZ"], 1.0);
    member.erase("subjects");
    const std::filesystem::path without = Out().parent_path() / "without_segments.json";
    std::ofstream(without) << member.dump(2);

    CliRun given = Codecheck("check --language 1 --items '" + example + "'");
    CliRun left = Codecheck("check --language 1 --items '" + without.string() + "'");
    EXPECT_EQ(left.exitCode, given.exitCode) << left.err;
    EXPECT_EQ(left.out, given.out);
    EXPECT_NE(left.out.find("k_c,z | 0.503097"), std::string::npos) << left.out;  // buckling about z checked
}

}  // namespace

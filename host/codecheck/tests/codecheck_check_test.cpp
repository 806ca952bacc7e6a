// codecheck check as a person or a tool runs it, over the example members.
#include <nlohmann/json.hpp>

#include "host/codecheck/tests/cli_fixture.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

// Every test starts with the module already registered, so a check can find its code. Each one
// then runs the command once or more and judges it by its exit code, standard output and standard
// error alone.
class CodecheckCheck : public CodecheckCli {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the registration below runs through the base's
        // Codecheck. If registering fails, the fatal assertion keeps the test body from running.
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }
    // Joined without a separator, so EXAMPLES_DIR must end in a slash.
    static std::string Example(const std::string& name) { return std::string(EXAMPLES_DIR) + name; }
};

TEST_F(CodecheckCheck, PassingMemberExitsZeroWithOneLinePerPoint)
{
    CliRun run = Codecheck("check '" + Example("beam_column_h300.json") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("code: AIJ-ASD 05\n"), std::string::npos);
    // Each line is looked for on its own, so neither their order nor an extra point would fail the
    // test. The positions are matched as printed: 0.5, not 0.50.
    for (const char* point : {"point 1 at 0: passed", "point 2 at 0.5: passed", "point 3 at 1: passed"})
        EXPECT_NE(run.out.find(point), std::string::npos) << point << "\n" << run.out;
    EXPECT_NE(run.out.find("verdict: passed\n"), std::string::npos);
}

TEST_F(CodecheckCheck, JsonCarriesStatusRatioLinesItemsAndKeys)
{
    CliRun run = Codecheck("check --format json --items --report '" + Example("tension_angle_l75.json") + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["code"], "AIJ-ASD 05");
    // Stops here on an empty array: json is const, and indexing a const array past its end is
    // undefined.
    ASSERT_FALSE(json["points"].empty());
    const auto& point = json["points"][0];
    EXPECT_EQ(point["status"], 1);
    EXPECT_TRUE(point["ratio"].is_number());
    EXPECT_FALSE(point["lines"].empty());
    EXPECT_EQ(point["items"][0]["item"], 0);  // the column titles come first
    EXPECT_EQ(point["items"][0]["columns"].size(), 5u);
    // The field is searched for by key, so its place in the report may change. If the key came
    // twice, the last one would decide.
    bool sawCodeName = false;
    for (const auto& field : point["report"])
        if (field["key"] == "CodeName") sawCodeName = field["result"] == 1;
    EXPECT_TRUE(sawCodeName);
    EXPECT_EQ(json["passed"], true);
}

TEST_F(CodecheckCheck, ErrorsExitTwoWithOneLine)
{
    // The temporary stream closes at the end of this statement, so the file is complete before
    // codecheck reads it. Its memberLength is text instead of a number.
    std::ofstream(dir_ / "bad.json") << R"({"definition": {"name": "x", "memberLength": "long"}})";
    struct Case {
        std::string args;
        // Any part of the error line, not the whole of it.
        std::string message;
    } cases[] = {
        {"check", "usage: codecheck check"},
        {"check --format xml '" + Example("beam_column_h300.json") + "'", "usage: codecheck check"},
        {"check '" + (dir_ / "missing.json").string() + "'", "missing.json"},
        {"check '" + (dir_ / "bad.json").string() + "'", "memberLength"},
        {"check --code 'No Such Code' '" + Example("beam_column_h300.json") + "'", "no installed code named"},
    };
    for (const Case& c : cases) {
        CliRun run = Codecheck(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
        // Exactly one line break: a second line, such as a longer usage text, would fail here.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace

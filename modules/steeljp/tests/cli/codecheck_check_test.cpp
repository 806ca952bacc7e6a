// codecheck check as a person or a tool runs it, over the example members.
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;

class CodecheckCheck : public CodecheckCli {
protected:
    // Registers the module before each test, after the base has set up. A fatal failure here keeps
    // the test body from running, so a broken registration does not show up as a wrong check
    // result.
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }
    // Adds no extension and no quotes. Callers put the path in single quotes for the command line
    // and supply .json themselves.
    static std::string Example(const std::string& name) { return test_paths::FromBin(EXAMPLES_DIR) + name; }
};

TEST_F(CodecheckCheck, PassingMemberExitsZeroWithOneLinePerPoint)
{
    CliRun run = Codecheck("check '" + Example("beam_column_h300.json") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("code: AIJ-ASD 05\n"), std::string::npos);
    // Searches for parts of the output, so text after the verdict of a point is free to change
    // without breaking this test.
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
    ASSERT_FALSE(json["points"].empty());
    const auto& point = json["points"][0];
    EXPECT_EQ(point["status"], 1);
    EXPECT_TRUE(point["ratio"].is_number());
    EXPECT_FALSE(point["lines"].empty());
    EXPECT_EQ(point["items"][0]["item"], 0);  // the column titles come first
    EXPECT_EQ(point["items"][0]["columns"].size(), 5u);
    bool sawCodeName = false;
    // The last CodeName field decides, since a later one overwrites the flag. A report without the
    // key leaves it false and fails.
    for (const auto& field : point["report"])
        if (field["key"] == "CodeName") sawCodeName = field["result"] == 1;
    EXPECT_TRUE(sawCodeName);
    EXPECT_EQ(json["passed"], true);
}

TEST_F(CodecheckCheck, ErrorsExitTwoWithOneLine)
{
    // The length is a string where a number belongs, and the message must name that field. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // command reads it.
    std::ofstream(dir_ / "bad.json") << R"({"definition": {"name": "x", "memberLength": "long"}})";
    struct Case {
        std::string args;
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
        // Exactly one line break: the usage text and the file errors alike must fit on one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace

namespace {

// The four whole checks worked by hand at the check level, now through the host's COM calls:
// status and ratio from the calculation object, the governing unity factor (item 98) from the
// results object, to the six digits the host shows.
TEST_F(CodecheckCheck, HandWorkedChecksThroughTheComPath)
{
    // The shown text drops trailing zeros: 1.65950 appears as 1.6595 and 0.900730 as 0.90073. The
    // number and the text are therefore compared separately.
    const struct {
        const char* member;
        int status;
        double ratio;
        const char* shown;
    } cases[] = {
        {"aij_beam_column_h400", 1, 0.845133, "0.845133"},           // member check N + My governs
        {"aij_beam_lateral_buckling_h400", 0, 1.65950, "1.6595"},    // c,Sig,by / f,by
        {"aij_tension_net_area_h400", 1, 0.900730, "0.90073"},       // Sig,t / f,t on the net area
        {"aij_angle_l100_width_thickness", 1, 0.300332, "0.300332"}, // flexural buckling governs
    };
    for (const auto& c : cases) {
        CliRun run = Codecheck(std::string("check --format json --items '") + Example(c.member) + ".json'");
        // Exit code 1 is allowed because the lateral buckling member fails with 1.6595 against its
        // limit. Code 2 means an error with no result to parse, so the test ends there.
        ASSERT_NE(run.exitCode, 2) << c.member << ": " << run.err;
        const auto json = nlohmann::json::parse(run.out);
        const auto& point = json["points"][0];
        EXPECT_EQ(point["status"], c.status) << c.member;
        // The hand values have six significant digits. For 1.65950 the last digit is 1e-5, so
        // rounding alone can be off by up to 5e-6, which sets the tolerance.
        EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 5e-6) << c.member;
        // Stays empty when no item 98 is found, and the comparison below then fails instead of
        // passing unnoticed.
        std::string governing;
        for (const auto& item : point["items"])
            if (item["item"] == 98) governing = item["columns"][1];
        EXPECT_EQ(governing, c.shown) << c.member;
    }
}

}  // namespace

namespace {

// An example member with one change, written to the test's folder.
class CodecheckMemberFile : public CodecheckCheck {
protected:
    // Writes to the same member.json on each call, so a command must run before the next call
    // replaces its file. The example itself is read and left as it is.
    std::string Changed(const std::string& example, const std::function<void(nlohmann::json&)>& change)
    {
        nlohmann::json member = nlohmann::json::parse(codecheck_test::ReadFile(Example(example)));
        change(member);
        const std::string path = (dir_ / "member.json").string();
        std::ofstream(path) << member.dump();
        return path;
    }
};

TEST_F(CodecheckMemberFile, ValuesTheModuleOrTheHostRefusesExitTwoNamingTheField)
{
    using nlohmann::json;
    // Builds the change for one key. The closure keeps the key as a bare pointer, which holds
    // because string literals are passed; the value is copied.
    auto parameter = [](const char* key, json value) {
        return [key, value](json& member) { member["definition"]["parameters"][key] = value; };
    };
    // Refusals come in groups: codes just outside or below a key's range, values JSON holds as
    // floating point (1.0 too, though it is whole), and 4294967296 = 2^32, which does not fit 32
    // bits and is reported without a word of the module. For memberType, 0 is the first value
    // below 1 to 7 and 999 lies far above.
    const struct {
        std::function<void(json&)> change;
        std::string message;
    } cases[] = {
        {parameter("LaterBuck", 7), "definition.parameters.LaterBuck: the module refused the value 7: outside the key's codes"},
        {parameter("LaterBuck", -1), "definition.parameters.LaterBuck: the module refused the value -1: outside the key's codes"},
        {parameter("SuppCondY", 32), "definition.parameters.SuppCondY: the module refused the value 32: outside the key's codes"},
        {parameter("LowFlange", 8), "definition.parameters.LowFlange: the module refused the value 8: outside the key's codes"},
        {parameter("LoadY", 12), "definition.parameters.LoadY: the module refused the value 12: outside the key's codes"},
        {parameter("LaterBuck", 2.5),
         "definition.parameters.LaterBuck: the module refused the value 2.5: a whole number was expected"},
        {parameter("LaterBuck", 1.0),
         "definition.parameters.LaterBuck: the module refused the value 1.0: a whole number was expected"},
        {parameter("LaterBuck", 1e308),
         "definition.parameters.LaterBuck: the module refused the value 1e+308: a whole number was expected"},
        {parameter("LaterBuck", 4294967296LL), "definition.parameters.LaterBuck: outside the 32-bit range"},
        {[](json& member) { member["definition"]["memberType"] = 999; }, "definition.memberType: expected 1 to 7"},
        {[](json& member) { member["definition"]["memberType"] = 0; }, "definition.memberType: expected 1 to 7"},
    };
    for (const auto& c : cases) {
        CliRun run = Codecheck("check '" + Changed("beam_column_h300.json", c.change) + "'");
        EXPECT_EQ(run.exitCode, 2) << c.message << "\n" << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message << "\n" << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // The refusal has to come before any result is printed; a tool reading the output must not
        // find half a check.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// A key given its values by type reads what a number would have sent: the same printout for
// LaterBuck 2 and {"longs": [2], "doubles": [2.0]}, for Anetto 0.85 and {"doubles": [0.85]}.
TEST_F(CodecheckMemberFile, ValuesByTypeReachTheModuleAsTheNumbersDo)
{
    using nlohmann::json;
    // In nlohmann::json a braced list whose elements are all pairs led by a string becomes an
    // object, so {{"doubles", {0.85}}} is {"doubles": [0.85]}. An added brace level or a missing
    // one changes the JSON without a compile error.
    const struct {
        const char* example;
        const char* key;
        json number;
        json typed;
    } cases[] = {
        {"beam_column_h300.json", "LaterBuck", 2, {{"longs", {2}}, {"doubles", {2.0}}}},
        {"tension_angle_l75.json", "Anetto", 0.85, {{"doubles", {0.85}}}},
    };
    for (const auto& c : cases) {
        auto with = [&c](json value) { return [&c, value](json& member) { member["definition"]["parameters"][c.key] = value; }; };
        // This run finishes before the next line writes its member over the same file. Sharing the
        // path also keeps the file name from causing a difference between the two outputs.
        const CliRun byNumber = Codecheck("check --items '" + Changed(c.example, with(c.number)) + "'");
        const CliRun byType = Codecheck("check --items '" + Changed(c.example, with(c.typed)) + "'");
        // Without this, two runs that both ended in the same error would compare equal and the
        // test would pass without a check.
        EXPECT_NE(byNumber.exitCode, 2) << c.key << ": " << byNumber.err;
        EXPECT_EQ(byType.exitCode, byNumber.exitCode) << c.key << ": " << byType.err;
        EXPECT_EQ(byType.out, byNumber.out) << c.key;
    }
}

TEST_F(CodecheckMemberFile, ValuesByTypeTheModuleRefusesAreNamed)
{
    using nlohmann::json;
    auto laterBuck = [](json value) { return [value](json& member) { member["definition"]["parameters"]["LaterBuck"] = value; }; };
    // The first row has the right types but a code outside the key's range. The second lacks the
    // whole number, and the message shows the absent list as [], so the user sees what was handed
    // over.
    const struct {
        json values;
        std::string message;
    } cases[] = {
        {{{"longs", {7}}, {"doubles", {7.0}}},
         R"(definition.parameters.LaterBuck: the module refused the value {"longs": [7], "doubles": [7.0]}: outside the key's codes)"},
        {{{"doubles", {2.0}}},
         R"(definition.parameters.LaterBuck: the module refused the value {"longs": [], "doubles": [2.0]}: not the values the key reads)"},
    };
    for (const auto& c : cases) {
        CliRun run = Codecheck("check '" + Changed("beam_column_h300.json", laterBuck(c.values)) + "'");
        EXPECT_EQ(run.exitCode, 2) << c.message << "\n" << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message << "\n" << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// The net area factor as large as a double goes is no share of the gross area: refused naming the
// key and what it takes, whatever the user trusts; one of 0.85 is taken and the check runs.
TEST_F(CodecheckMemberFile, AHugeValueOfADoubleKeyIsRefusedAndARealOneRuns)
{
    auto huge = [](nlohmann::json& member) { member["definition"]["parameters"]["Anetto"] = 1e308; };
    const std::string file = Changed("tension_angle_l75.json", huge);
    // The same file with and without the option: --trust-units must not lift this refusal, and the
    // wording must be the same both times.
    for (const char* options : {"", "--trust-units "}) {
        CliRun run = Codecheck(std::string("check ") + options + "--items --report '" + file + "'");
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.err.find("definition.parameters.Anetto: a net-area factor of 1e+308: it takes 0 (the gross "
                               "area) or 0.25 to 1\n"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
    auto real = [](nlohmann::json& member) { member["definition"]["parameters"]["Anetto"] = 0.85; };
    CliRun run = Codecheck("check --items --report '" + Changed("tension_angle_l75.json", real) + "'");
    // Either verdict will do, as the reduced area may push the ratio over the limit. What counts
    // is that 0.85, inside 0.25 to 1, is accepted and leads to a result.
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode << "\n" << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_NE(run.out.find("point 1 at "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nverdict: "), std::string::npos) << run.out;
}

// Without case values the host still binds its calculation parameters: admissible ratio 1, so
// a member whose points all stay below 1 passes.
TEST_F(CodecheckMemberFile, AFileWithoutCaseValuesChecksAgainstAnAdmissibleRatioOfOne)
{
    // Two ways to lack the ratio: the first change removes the whole case and the configuration,
    // the second keeps the case and takes out just admissibleRatio. Both must end with the same
    // default.
    const std::function<void(nlohmann::json&)> changes[] = {
        [](nlohmann::json& member) {
            member.erase("case");
            member.erase("configuration");
        },
        [](nlohmann::json& member) { member["case"]["reals"].erase("admissibleRatio"); },
    };
    for (const auto& change : changes) {
        CliRun run = Codecheck("check '" + Changed("beam_column_h300.json", change) + "'");
        EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
        for (const char* point : {"point 1 at 0: passed", "point 2 at 0.5: passed", "point 3 at 1: passed"})
            EXPECT_NE(run.out.find(point), std::string::npos) << point << "\n" << run.out;
        EXPECT_NE(run.out.find("verdict: passed\n"), std::string::npos) << run.out;
    }
}

}  // namespace

namespace {

// The example at the top of the member-format page is a member that checks as written: each
// point gets a verdict, none is "not checkable".
TEST_F(CodecheckCheck, TheFormatPagesExampleChecks)
{
    const std::string page = codecheck_test::ReadFile(test_paths::FromBin(EXAMPLES_DIR) + "../../docs/member-format.md");
    constexpr std::string_view kOpen = "```json\n";
    // Takes the first json block of the page. A json block placed above the example would be
    // checked in its stead.
    const std::size_t start = page.find(kOpen);
    ASSERT_NE(start, std::string::npos);
    // The search starts behind the opening fence, or it would find that fence again. With start =
    // 100 and 8 characters in kOpen, an end at 300 gives substr(108, 192), the text between the
    // fences.
    const std::size_t end = page.find("```", start + kOpen.size());
    const codecheck_test::fs::path member = Out().parent_path() / "format.json";
    std::ofstream(member) << page.substr(start + kOpen.size(), end - start - kOpen.size());
    CliRun run = Codecheck("check '" + member.string() + "'");
    // The second point is meant to fail, so a good run exits with 1 and not 0. Ruling out 2 is
    // enough here; the lines below pin the verdict of each point.
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_NE(run.out.find("point 1 at 0: passed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("point 2 at 1: failed"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("not checkable"), std::string::npos) << run.out;
}

}  // namespace

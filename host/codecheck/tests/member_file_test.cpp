// Member files read with their faults in words: where the JSON goes wrong, by line and column, and
// material values far from any steel or timber.
#include "host/codecheck/member_file.h"

#include <gtest/gtest.h>

#include "host/codecheck/unit_warnings.h"

namespace {

TEST(JsonFault, LineAndColumnOfTheFirstFault)
{
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}\n", "line 3, column 7: '2' is not what JSON allows there"},
        {"{\"a\": 1,}", "line 1, column 9: '}' is not what JSON allows there"},
        {"{\"a\": 1}x", "line 1, column 9: 'x' is not what JSON allows there"},
        {"{\"a\": [1, 2", "line 1, column 12: the text ends before the JSON is complete"},
        {"{\"a\": 1}", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(codecheck::JsonFault(c.text), c.fault) << c.text;
}

// fy of 235 (N/mm² written where N/m² is taken) and E of 210000 warn; values of real steel and
// timber do not.
TEST(UnitWarnings, StrengthsAndModuliFarFromAnyMaterialAreNamed)
{
    host::MemberModel model;
    model.material.reals = {{4, 2.35e8}, {2, 2.1e11}, {15, 24e6}, {19, 4e6}};
    EXPECT_TRUE(codecheck::UnitWarnings(model).empty());
    model.material.reals = {{4, 235.0}, {2, 210000.0}, {15, 24.0}};
    const std::vector<std::string> warnings = codecheck::UnitWarnings(model);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].rfind("material.reals.E = 210000 N/m² is far below any steel or timber value", 0), 0u)
        << warnings[0];
    EXPECT_NE(warnings[1].find("material.reals.fy = 235 N/m²"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("the file takes N/m² (Pa)"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("material.reals.fmk = 24 N/m² is far below any timber value"), std::string::npos);
}

}  // namespace

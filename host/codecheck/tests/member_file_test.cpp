// Member files read with their faults in words: where the JSON goes wrong, by line and column, and
// material values far from any steel or timber.
#include "host/codecheck/read/member_file.h"

#include <gtest/gtest.h>

#include "host/codecheck/read/unit_warnings.h"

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
// timber do not. A file of steel and timber values holds E to both: 5e9 to 2.2e11 N/m².
TEST(UnitWarnings, StrengthsAndModuliFarFromAnyMaterialAreNamed)
{
    host::MemberModel model;
    model.material.reals = {{4, 2.35e8}, {2, 2.1e11}, {15, 24e6}, {19, 4e6}};
    EXPECT_TRUE(codecheck::UnitWarnings(model).empty());
    model.material.reals = {{4, 235.0}, {2, 210000.0}, {15, 24.0}};
    const std::vector<std::string> warnings = codecheck::UnitWarnings(model);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].rfind("material.reals.2 = 210000 N/m² is below the modulus of elasticity of any steel or "
                                "timber (5e+09 to 2.2e+11 N/m²)",
                                0),
              0u)
        << warnings[0];
    EXPECT_NE(warnings[1].find("material.reals.4 = 235 N/m²"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("the file takes N/m² (Pa)"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("material.reals.15 = 24 N/m² is below the bending strength of any timber"),
              std::string::npos);
}

// A member whose forces all lie below 1000 N and moments below 1000 N·m (kN written as N) is
// warned of; one force of 1000 N or more, or a member without forces, is not.
TEST(UnitWarnings, ForcesAllBelow1000NAreNamed)
{
    const auto warningsOf = [](std::initializer_list<host::ForceValues> forces) {
        host::MemberModel model;
        for (const host::ForceValues& f : forces) model.points.push_back({.position = 0.0, .forces = f});
        return codecheck::UnitWarnings(model);
    };
    const std::vector<std::string> small = warningsOf({{.axial = 200.0, .shearZ = -10.0}, {.momentY = -40.0}});
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].rfind("every force of the member is below 1000 N and every moment below 1000 N·m (the "
                             "largest 200 N and 40 N·m): the file takes N and N·m",
                             0),
              0u)
        << small[0];
    EXPECT_TRUE(warningsOf({{.axial = 200.0}, {.shearY = -1000.0}}).empty());
    EXPECT_TRUE(warningsOf({{.axial = 200.0}, {.momentZ = 1000.0}}).empty());
    EXPECT_TRUE(warningsOf({{}, {}}).empty());
}

// Refused: more than 100 times outside the material's span (steel fy 1.5e8 to 1.2e9 N/m²), and
// only a positive value; zero and negative values are left to the module's check.
TEST(UnitRefusals, OnlyValuesMoreThan100TimesOffAreRefused)
{
    const struct {
        double fy;
        bool refused;
    } cases[] = {{1.49e6, true}, {1.51e6, false}, {1.19e11, false}, {1.21e11, true}, {0.0, false}, {-2.35e8, false}};
    for (const auto& c : cases) {
        host::MemberModel model;
        model.material.reals = {{4, c.fy}};
        EXPECT_EQ(codecheck::UnitRefusals(model).size(), c.refused ? 1u : 0u) << c.fy;
    }
}

}  // namespace

#include "common/modulecore/testing/hostile/field_paths.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using hostile::Json;
using hostile::MatchFields;

const Json kPathMember = Json::parse(R"({
  "definition": {"memberLength": 4.0, "name": "B1",
                 "parameters": {"LaterBuck": 0, "DeflInstY": {"longs": [1], "doubles": [300.0]}}},
  "points": [{"position": 0.0, "forces": {"N": 1.0e5, "My": 2.0e4}},
             {"position": 1.0, "forces": {"N": 1.0e5}}]
})");

std::vector<std::string> Names(const std::vector<hostile::FieldPath>& fields)
{
    std::vector<std::string> names;
    for (const hostile::FieldPath& field : fields) names.push_back(field.name);
    return names;
}

TEST(FieldPaths, AnyKeyAndAnyElementTakeTheNumbersThereAre)
{
    EXPECT_EQ(Names(MatchFields(kPathMember, "points[*].forces.*", false)),
              (std::vector<std::string>{"points[0].forces.N", "points[0].forces.My", "points[1].forces.N"}));
    // name is text, DeflInstY an object: neither is a number to change.
    EXPECT_EQ(Names(MatchFields(kPathMember, "definition.*", false)), (std::vector<std::string>{"definition.memberLength"}));
    EXPECT_EQ(Names(MatchFields(kPathMember, "definition.parameters.DeflInstY.doubles[0]", false)),
              (std::vector<std::string>{"definition.parameters.DeflInstY.doubles[0]"}));
}

TEST(FieldPaths, AMissingLastKeyIsAddedOnlyWhereItsObjectIsThere)
{
    EXPECT_TRUE(MatchFields(kPathMember, "points[*].forces.Mz", false).empty());
    EXPECT_EQ(Names(MatchFields(kPathMember, "points[*].forces.My", true)),
              (std::vector<std::string>{"points[0].forces.My", "points[1].forces.My"}));
    EXPECT_TRUE(MatchFields(kPathMember, "case.kind", true).empty());
    EXPECT_TRUE(MatchFields(kPathMember, "points[5].forces.N", true).empty());
}

TEST(FieldPaths, ThePointerReachesTheFieldNamed)
{
    const auto fields = MatchFields(kPathMember, "points[*].forces.My", true);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(kPathMember.at(fields[0].pointer), 2.0e4);
    EXPECT_FALSE(kPathMember.contains(fields[1].pointer));
}

TEST(FieldPaths, APatternThatCannotBeReadIsRefused)
{
    for (const char* pattern : {"points[x].forces", "points[*.forces", "definition..memberLength"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(MatchFields(kPathMember, pattern, false), std::invalid_argument);
    }
}

}  // namespace

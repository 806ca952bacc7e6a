/*
 * Checks how text patterns such as "points[*].forces.*" are resolved to the numeric fields of a
 * member. MatchFields walks a pattern through one small member and gives fields with a name and a
 * JSON pointer, EveryNumber lists the numbers without a pattern, and PatternNames compares a
 * pattern with a name without looking at a member. The tests compare names in order, so the order
 * of the fields found counts as well as their set.
 */
#include "common/modulecore/testing/hostile/field_paths.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using hostile::Json;
using hostile::MatchFields;

// The second point has no My, so that a field which is there and one which could be added can be
// told apart under the same pattern. DeflInstY puts arrays inside nested objects, to be reached by
// index.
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
    // Three names, not four: "*" takes the keys each point really has, and the second point has N
    // alone.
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
    // With true, the second point's My is named although it is absent, because its forces object
    // is there to hold it.
    EXPECT_EQ(Names(MatchFields(kPathMember, "points[*].forces.My", true)),
              (std::vector<std::string>{"points[0].forces.My", "points[1].forces.My"}));
    // Only the last key may be missing. There is no case object to hold kind, and an index past
    // the two points does not lengthen the array.
    EXPECT_TRUE(MatchFields(kPathMember, "case.kind", true).empty());
    EXPECT_TRUE(MatchFields(kPathMember, "points[5].forces.N", true).empty());
}

TEST(FieldPaths, ThePointerReachesTheFieldNamed)
{
    const auto fields = MatchFields(kPathMember, "points[*].forces.My", true);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(kPathMember.at(fields[0].pointer), 2.0e4);
    // The pointer of an added field leads to where the key would go. It is asked with contains,
    // since at would throw for a key that is not there.
    EXPECT_FALSE(kPathMember.contains(fields[1].pointer));
}

TEST(FieldPaths, EveryNumberIsEachNumberOfTheMemberWhereverItLies)
{
    // The fields come in the order the member is written, LaterBuck before DeflInstY and longs
    // before doubles, which is not alphabetical. The text in name is passed over.
    EXPECT_EQ(Names(hostile::EveryNumber(kPathMember)),
              (std::vector<std::string>{"definition.memberLength", "definition.parameters.LaterBuck",
                                        "definition.parameters.DeflInstY.longs[0]",
                                        "definition.parameters.DeflInstY.doubles[0]", "points[0].position",
                                        "points[0].forces.N", "points[0].forces.My", "points[1].position",
                                        "points[1].forces.N"}));
}

TEST(FieldPaths, APatternNamesAFieldStepByStep)
{
    const struct {
        const char* pattern;
        const char* name;
        bool names;
    } cases[] = {
        {"points[*].forces.*", "points[2].forces.My", true},
        {"points[1].forces.My", "points[1].forces.My", true},
        {"points[1].forces.My", "points[2].forces.My", false},
        {"points[*].forces.*", "points[2].forces", false},          // one step short
        {"points[*].forces", "points[2].forces.My", false},         // one step beyond
        {"definition.*", "definition.parameters.LaterBuck", false},  // "*" is one key, not a subtree
        {"frame.*.*.members[*][*].E", "frame.top.left.members[0][1].E", true},
        {"section.properties.*", "section.properties[0]", false},  // an element is not a key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        EXPECT_EQ(hostile::PatternNames(c.pattern, c.name), c.names);
    }
}

TEST(FieldPaths, APatternThatCannotBeReadIsRefused)
{
    for (const char* pattern : {"points[x].forces", "points[*.forces", "definition..memberLength"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(MatchFields(kPathMember, pattern, false), std::invalid_argument);
        // The name is well formed, so the throw must come from the pattern.
        // "definition..memberLength" already differs from the name at its first step, yet must
        // throw rather than answer false.
        EXPECT_THROW(hostile::PatternNames(pattern, "points[0].forces"), std::invalid_argument);
    }
}

}  // namespace

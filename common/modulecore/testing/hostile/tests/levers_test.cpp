#include "common/modulecore/testing/hostile/levers.h"

#include <gtest/gtest.h>

namespace {

using hostile::Json;

hostile::HostileTable LeverTable()
{
    hostile::HostileTable table;
    table.freelyScaled.push_back({{"points[*].forces.*", "subjects.*[*].moments.*"}, "loads"});
    table.freelyScaled.push_back({{"loadCases.cases[*].deflections.y[*]", "loadCases.combinations[*].deflections.y[*]"},
                                  "deflections"});
    return table;
}

const Json kLoaded = Json::parse(R"({
  "subjects": {"bucklingY": [{"moments": {"start": 1.0e4, "mid": 0.0}}],
               "upperFlange": [{"moments": {"start": 2.0e4}}]},
  "points": [{"forces": {"N": 2.0e5, "Vy": 0.0, "My": 3.0e4}}, {"forces": {"N": 2.0e5, "Vy": 0.0, "My": 1.0e4}}],
  "loadCases": {"cases": [{"number": 1, "deflections": {"y": [0.0, 0.01, 0.0]}}],
                "combinations": [{"deflections": {"y": [0.012]}}]}
})");

std::vector<std::string> NamesOf(const std::vector<hostile::Lever>& levers)
{
    std::vector<std::string> names;
    for (const hostile::Lever& lever : levers) names.push_back(lever.name);
    return names;
}

}  // namespace

// One lever per last key of the freely scaled fields, wherever they lie (every point's N, every
// segment's start moment, every deflection along y); none of a key given only as 0 (the middle
// moment, Vy), nor of a field not freely scaled (the case's number); then all of them.
TEST(Levers, TheFreelyScaledFieldsAreRaisedKindByKindThenAllTogether)
{
    const std::vector<hostile::Lever> levers = hostile::LeversOf(kLoaded, LeverTable());
    EXPECT_EQ(NamesOf(levers), (std::vector<std::string>{"subjects.*[*].moments.start", "points[*].forces.N",
                                                         "points[*].forces.My", "loadCases.*[*].deflections.y[*]",
                                                         "its loads"}));
    EXPECT_EQ(levers[0].fields.size(), 2u);
    EXPECT_EQ(levers[3].fields.size(), 4u);
    EXPECT_EQ(levers.back().fields.size(), 13u);

    const Json raised = hostile::Raised(kLoaded, levers[1].fields, 4.0);
    EXPECT_EQ(raised["points"][1]["forces"]["N"], 8.0e5);
    EXPECT_EQ(raised["points"][1]["forces"]["My"], 1.0e4);
    EXPECT_EQ(raised["loadCases"], kLoaded["loadCases"]);
}

// A member of one kind of load has that lever alone; one without loads has none.
TEST(Levers, OneKindOfLoadIsOneLever)
{
    const Json column = Json::parse(R"({"points": [{"forces": {"N": 2.0e5}}, {"forces": {"N": 1.0e5}}]})");
    EXPECT_EQ(NamesOf(hostile::LeversOf(column, LeverTable())), std::vector<std::string>{"points[*].forces.N"});
    const Json unloaded = Json::parse(R"({"points": [{"forces": {"N": 0.0}}]})");
    EXPECT_TRUE(hostile::LeversOf(unloaded, LeverTable()).empty());
}

TEST(Levers, ACommonPatternNamesEveryFieldOfALever)
{
    const struct {
        std::vector<std::string> names;
        const char* pattern;
    } cases[] = {
        {{"points[0].forces.N", "points[3].forces.N"}, "points[*].forces.N"},
        {{"subjects.bucklingY[0].moments.end", "subjects.lowerFlange[2].moments.end"}, "subjects.*[*].moments.end"},
        {{"loadCases.cases[0].deflections.y[2]", "loadCases.combinations[1].deflections.y[0]"},
         "loadCases.*[*].deflections.y[*]"},
        {{"forces.point.Fx"}, "forces.point.Fx"},
        {{"detailedChecks.compression.F", "points[0].forces.F"}, "detailedChecks.compression.F + points[*].forces.F"},
    };
    for (const auto& each : cases) EXPECT_EQ(hostile::CommonPattern(each.names), each.pattern);
}

#include "common/modulecore/testing/hostile/mutations.h"

#include <map>

#include <gtest/gtest.h>

namespace {

using hostile::FieldKind;
using hostile::Json;

const Json kMutatedMember = Json::parse(R"({
  "definition": {"memberLength": 4.0, "parameters": {"LaterBuck": 0}},
  "section": {"properties": {"A": 0.0504, "r": 0.0}},
  "points": [{"forces": {"N": -2.0e5, "My": 0.0}}]
})");

hostile::HostileTable TableOf(std::vector<hostile::FieldRule> rules)
{
    hostile::HostileTable table;
    table.rules = std::move(rules);
    return table;
}

// The values each field is set to, in the order of the mutations.
std::map<std::string, std::vector<Json>> ValuesByField(const hostile::HostileTable& table, hostile::Sweep sweep)
{
    std::map<std::string, std::vector<Json>> values;
    for (const hostile::Mutation& mutation : hostile::MutationsOf(kMutatedMember, table, sweep))
        values[mutation.field.name].push_back(mutation.value);
    return values;
}

TEST(Mutations, EachKindTakesItsNonsense)
{
    const hostile::HostileTable table = TableOf({{"definition.parameters.LaterBuck", FieldKind::Code, {{0, 5}, {12, 12}}},
                                       {"section.properties.A", FieldKind::Positive, {}},
                                       {"section.properties.r", FieldKind::NonNegative, {}},
                                       {"points[*].forces.*", FieldKind::Demand, {}},
                                       {"points[*].forces.Mz", FieldKind::Demand, {}}});
    const auto values = ValuesByField(table, hostile::Sweep::Ci);
    EXPECT_EQ(values.at("definition.parameters.LaterBuck"), (std::vector<Json>{-1, 6, 11, 13}));
    EXPECT_EQ(values.at("section.properties.A"), (std::vector<Json>{0.0, -0.0504, 1e-13, 1e308}));
    // 0 is a radius: only a negative one and 1e308 are nonsense.
    EXPECT_EQ(values.at("section.properties.r"), (std::vector<Json>{-1.0, 1e308}));
    // A tension stays a tension; a demand of 0 times 1e6 is no change.
    EXPECT_EQ(values.at("points[0].forces.N"), (std::vector<Json>{-2.0e11, -1e308}));
    EXPECT_EQ(values.at("points[0].forces.My"), (std::vector<Json>{1e308}));
    EXPECT_EQ(values.at("points[0].forces.Mz"), (std::vector<Json>{1e308}));
}

TEST(Mutations, AFieldTakesTheFirstRuleThatNamesIt)
{
    const hostile::HostileTable table = TableOf({{"section.properties.r", FieldKind::NonNegative, {}},
                                       {"section.properties.*", FieldKind::Positive, {}}});
    const auto values = ValuesByField(table, hostile::Sweep::Ci);
    EXPECT_EQ(values.at("section.properties.r").size(), 2u);
    EXPECT_EQ(values.at("section.properties.A").size(), 4u);
}

TEST(Mutations, TheWideSweepAddsValues)
{
    const hostile::HostileTable table = TableOf({{"section.properties.A", FieldKind::Positive, {}}});
    EXPECT_GT(ValuesByField(table, hostile::Sweep::Wide).at("section.properties.A").size(),
              ValuesByField(table, hostile::Sweep::Ci).at("section.properties.A").size());
}

TEST(Mutations, AMutatedMemberDiffersInItsFieldAlone)
{
    const hostile::HostileTable table = TableOf({{"points[*].forces.Mz", FieldKind::Demand, {}}});
    const hostile::Mutation mutation = hostile::MutationsOf(kMutatedMember, table, hostile::Sweep::Ci).back();
    Json expected = kMutatedMember;
    expected["points"][0]["forces"]["Mz"] = 1e308;
    EXPECT_EQ(hostile::Mutated(kMutatedMember, mutation), expected);
}

}  // namespace

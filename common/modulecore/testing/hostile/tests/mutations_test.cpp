#include "common/modulecore/testing/hostile/mutations.h"

#include <map>

#include <gtest/gtest.h>

namespace {

using hostile::FieldKind;
using hostile::Json;
using hostile::PassRule;

const Json kMutatedMember = Json::parse(R"({
  "definition": {"memberLength": 4.0, "parameters": {"LaterBuck": 0}},
  "section": {"properties": {"A": 0.0504, "r": 0.0}},
  "case": {"kind": 1},
  "points": [{"forces": {"N": -2.0e5, "My": 0.0}}]
})");

hostile::HostileTable TableOf(std::vector<hostile::FieldRule> rules)
{
    hostile::HostileTable table;
    table.rules = std::move(rules);
    return table;
}

using ValuesByField = std::map<std::string, std::vector<Json>>;

// The values each field is set to and judged by pass, in the order of the mutations.
ValuesByField ValuesJudgedBy(const hostile::HostileTable& table, hostile::Sweep sweep, PassRule pass)
{
    ValuesByField values;
    for (const hostile::Mutation& mutation : hostile::MutationsOf(kMutatedMember, table, sweep))
        if (mutation.pass == pass) values[mutation.field.name].push_back(mutation.value);
    return values;
}

const hostile::HostileTable kKindsTable = TableOf({{"definition.parameters.LaterBuck", FieldKind::Code, {{0, 5}, {12, 12}}},
                                                   {"section.properties.A", FieldKind::Positive, {}},
                                                   {"section.properties.r", FieldKind::NonNegative, {}},
                                                   {"points[*].forces.*", FieldKind::Demand, {}},
                                                   {"points[*].forces.Mz", FieldKind::Demand, {}}});

TEST(Mutations, EachKindTakesItsNonsenseWhichPassesOnlyAtTheRatiosAsWritten)
{
    const auto values = ValuesJudgedBy(kKindsTable, hostile::Sweep::Ci, PassRule::SameRatio);
    // The codes beside each range; a code that is no whole number or far beyond every range.
    EXPECT_EQ(values.at("definition.parameters.LaterBuck"), (std::vector<Json>{-1, 6, 11, 13, 1e-13, 1e308, 1e39}));
    EXPECT_EQ(values.at("section.properties.A"), (std::vector<Json>{0.0, -0.0504, 1e-13, 1e308, 1e39}));
    // 0 is a radius: only a negative one and huge ones are nonsense.
    EXPECT_EQ(values.at("section.properties.r"), (std::vector<Json>{-1.0, 1e308, 1e39}));
    // A compression stays a compression; a demand of 0 times 1e6 is no change.
    EXPECT_EQ(values.at("points[0].forces.N"), (std::vector<Json>{-2.0e11, -1e308, -1e39}));
    EXPECT_EQ(values.at("points[0].forces.My"), (std::vector<Json>{1e308, 1e39}));
    EXPECT_EQ(values.at("points[0].forces.Mz"), (std::vector<Json>{1e308, 1e39}));
    EXPECT_FALSE(values.contains("definition.memberLength"));
}

TEST(Mutations, EveryNumberTakesTheSweepsValuesWhichMayNotLowerARatio)
{
    const auto values = ValuesJudgedBy(kKindsTable, hostile::Sweep::Ci, PassRule::NotLower);
    // No rule names the length: every value is one a member may take, as far as the run knows.
    EXPECT_EQ(values.at("definition.memberLength"), (std::vector<Json>{0.0, -4.0, 1e-13, 1e308, 1e39}));
    // An integer stays an integer where the value is one.
    EXPECT_EQ(values.at("case.kind"), (std::vector<Json>{0, -1, 1e-13, 1e308, 1e39}));
    EXPECT_EQ(values.at("case.kind")[0].dump(), "0");
    // Smaller and reversed forces, and a small radius, are values a member may have.
    EXPECT_EQ(values.at("points[0].forces.N"), (std::vector<Json>{0.0, 2.0e5, 1e-13, 1e308, 1e39}));
    EXPECT_EQ(values.at("points[0].forces.My"), (std::vector<Json>{1e-13}));
    EXPECT_EQ(values.at("section.properties.r"), (std::vector<Json>{1e-13}));
    // A code within its domain is a choice, not nonsense; the member's own is no change.
    EXPECT_FALSE(values.contains("definition.parameters.LaterBuck"));
    EXPECT_FALSE(values.contains("section.properties.A"));
}

TEST(Mutations, TheTableAllowsNamedChangesToLowerARatio)
{
    hostile::HostileTable table = kKindsTable;
    table.allowed.push_back({"points[*].forces.N", {0, "-x"}, "a smaller or reversed axial force"});
    const auto allowed = ValuesJudgedBy(table, hostile::Sweep::Ci, PassRule::Any);
    EXPECT_EQ(allowed, (ValuesByField{{"points[0].forces.N", {0.0, 2.0e5}}}));
}

// Each field a slip names, times each factor; a field the member does not give or holds at 0 takes
// none. The slips come beside the field's other rules.
TEST(Mutations, AUnitSlipMultipliesTheFieldAndMustBeRefused)
{
    hostile::HostileTable table = kKindsTable;
    table.unitSlips.push_back({{"section.properties.A", "section.properties.r", "section.properties.Iy"}, {1e4, 1e6}, "cm², mm²"});
    const auto refused = ValuesJudgedBy(table, hostile::Sweep::Ci, PassRule::Refused);
    ASSERT_EQ(refused.size(), 1u);
    const std::vector<Json>& area = refused.at("section.properties.A");
    ASSERT_EQ(area.size(), 2u);
    EXPECT_DOUBLE_EQ(area[0].get<double>(), 504.0);  // 0.0504 m² * 1e4
    EXPECT_DOUBLE_EQ(area[1].get<double>(), 50400.0);
    EXPECT_EQ(ValuesJudgedBy(table, hostile::Sweep::Ci, PassRule::SameRatio).at("section.properties.A").size(), 5u);
}

// One change per factor of every field the member gives above 0, each times the factor to its
// power of m: A = 0.0504 m² in cm² is 504, in mm² 50400; r = 0 and a field left out stay.
TEST(Mutations, ASectionSlipChangesTheWholeSectionAtOnceAndMustBeRefused)
{
    hostile::HostileTable table = kKindsTable;
    table.sectionSlips.push_back(
        {{{"section.properties.A", 2}, {"section.properties.r", 1}, {"section.properties.Iy", 4},
          {"definition.memberLength", 1}},
         {100, 1000},
         "cm, mm"});
    std::vector<hostile::Mutation> slips;
    for (hostile::Mutation& mutation : hostile::MutationsOf(kMutatedMember, table, hostile::Sweep::Ci))
        if (!mutation.label.empty()) slips.push_back(std::move(mutation));
    ASSERT_EQ(slips.size(), 2u);
    EXPECT_EQ(slips[0].Name(), "the section × 100 per metre");
    EXPECT_EQ(slips[0].pass, PassRule::Refused);
    EXPECT_EQ(slips[0].FieldNames(), (std::vector<std::string>{"section.properties.A", "definition.memberLength"}));
    const Json mutated = hostile::Mutated(kMutatedMember, slips[0]);
    EXPECT_DOUBLE_EQ(mutated["section"]["properties"]["A"].get<double>(), 504.0);
    EXPECT_DOUBLE_EQ(mutated["definition"]["memberLength"].get<double>(), 400.0);
    EXPECT_EQ(mutated["section"]["properties"]["r"], 0.0);
    EXPECT_EQ(slips[1].Name(), "the section × 1000 per metre");
    EXPECT_DOUBLE_EQ(hostile::Mutated(kMutatedMember, slips[1])["section"]["properties"]["A"].get<double>(), 50400.0);
}

// Each field a refused entry names, set to each value, even one a rule sets too; a field the member
// leaves out beside the object that would hold it is added, one without that object is not.
TEST(Mutations, AValueNoMemberCanHaveMustBeRefused)
{
    hostile::HostileTable table = kKindsTable;
    table.refused.push_back({{"section.properties.A", "definition.parameters.gammaM0", "case.reals.admissibleRatio"},
                             {0.0, 2.1e9},
                             "an area or a factor of 0, or beyond any member's"});
    const auto refused = ValuesJudgedBy(table, hostile::Sweep::Ci, PassRule::Refused);
    EXPECT_EQ(refused,
              (ValuesByField{{"section.properties.A", {0.0, 2.1e9}}, {"definition.parameters.gammaM0", {0.0, 2.1e9}}}));
    // The rule's own 0 is judged as refused, its others as before.
    EXPECT_EQ(ValuesJudgedBy(table, hostile::Sweep::Ci, PassRule::SameRatio).at("section.properties.A"),
              (std::vector<Json>{-0.0504, 1e-13, 1e308, 1e39}));
}

TEST(Mutations, AFieldTakesTheFirstRuleThatNamesIt)
{
    const hostile::HostileTable table = TableOf({{"section.properties.r", FieldKind::NonNegative, {}},
                                                 {"section.properties.*", FieldKind::Positive, {}}});
    const auto values = ValuesJudgedBy(table, hostile::Sweep::Ci, PassRule::SameRatio);
    EXPECT_EQ(values.at("section.properties.r").size(), 3u);
    EXPECT_EQ(values.at("section.properties.A").size(), 5u);
}

TEST(Mutations, TheWideSweepAddsValues)
{
    const hostile::HostileTable table = TableOf({{"section.properties.A", FieldKind::Positive, {}}});
    EXPECT_GT(ValuesJudgedBy(table, hostile::Sweep::Wide, PassRule::SameRatio).at("section.properties.A").size(),
              ValuesJudgedBy(table, hostile::Sweep::Ci, PassRule::SameRatio).at("section.properties.A").size());
}

TEST(Mutations, AMutatedMemberDiffersInItsFieldAlone)
{
    const hostile::HostileTable table = TableOf({{"points[*].forces.Mz", FieldKind::Demand, {}}});
    const auto mutations = hostile::MutationsOf(kMutatedMember, table, hostile::Sweep::Ci);
    ASSERT_EQ(mutations.front().Name(), "points[0].forces.Mz = 1e+308");
    Json expected = kMutatedMember;
    expected["points"][0]["forces"]["Mz"] = 1e308;
    EXPECT_EQ(hostile::Mutated(kMutatedMember, mutations.front()), expected);
}

}  // namespace

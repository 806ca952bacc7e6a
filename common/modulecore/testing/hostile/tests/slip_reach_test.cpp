#include "common/modulecore/testing/hostile/slip_reach.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/modulecore/testing/hostile/door_field_rows.h"

namespace {

using hostile::CheckRun;
using hostile::Json;
using hostile::SlipOutcome;

CheckRun RunOf(int exitCode, const char* verdict, double ratio, const char* governing = "My/Mc")
{
    return {exitCode, Json{{"verdict", verdict}, {"ratio", ratio}, {"governingCheck", {{"text", governing}}}}.dump(), ""};
}

TEST(SlipReach, ASlipIsRefusedMovesTheFailingMemberOrLeavesIt)
{
    const CheckRun failing = RunOf(1, "failed", 1.3);
    const struct {
        CheckRun slipped;
        SlipOutcome outcome;
    } cases[] = {
        {{2, "", "beam.json: section.properties.A = 5 m² is above ..."}, SlipOutcome::Refused},
        {RunOf(1, "failed", 1.3), SlipOutcome::Unmoved},
        {RunOf(1, "failed", 1.3 + 1e-12), SlipOutcome::Unmoved},
        {RunOf(1, "failed", 1.31), SlipOutcome::Moved},
        {RunOf(1, "failed", 1.3, "N/Nb"), SlipOutcome::Moved},
        {RunOf(1, "not checked", 1.3), SlipOutcome::Moved},
        {RunOf(0, "passed", 0.7), SlipOutcome::Moved},
    };
    for (const auto& each : cases) EXPECT_EQ(hostile::OutcomeOf(failing, each.slipped), each.outcome) << each.slipped.out;
}

// A row is reached by a slip of a field it names that moved a failing member, or where the door
// refused every slip of it; the others are told with why. Freely scaled rows, codes and fields free
// of slips (a row wider than the table's list, each field of it the members gave) are not slipped,
// and not told.
TEST(SlipReach, TheRowsNoSlipReachedAreToldWithWhy)
{
    hostile::HostileTable table;
    table.freelyScaled.push_back({{"points[*].forces.*"}, "loads"});
    table.rules.push_back({"definition.parameters.LaterBuck", hostile::FieldKind::Code, {{0, 3}}});
    table.slipsAllowed.push_back({{"detailedChecks.notch.x"}, "over the support"});
    hostile::SlipReach reach(table);
    reach.Given(Json::parse(R"({"section": {"properties": {"A": 0.01, "Iy": 1e-4, "r": 0.0, "b2": 0.2, "tf": 0.01}},
                                "definition": {"parameters": {"LaterBuck": 0}}, "detailedChecks": {"notch": {"x": 0.1}},
                                "memberNumber": 3, "points": [{"forces": {"N": 1.0}}, {"forces": {"N": 2.0}}]})"));
    reach.Record({"section.properties.A"}, SlipOutcome::Refused);
    reach.Record({"section.properties.Iy", "section.properties.b2"}, SlipOutcome::Unmoved);
    reach.Record({"section.properties.Iy"}, SlipOutcome::Moved);
    reach.Record({"memberNumber"}, SlipOutcome::Unmoved);
    reach.Record({"section.properties.tf"}, SlipOutcome::Refused, "× 1000");
    reach.Record({"section.properties.tf"}, SlipOutcome::Unmoved, "× 0.01");
    reach.Record({"section.properties.tf"}, SlipOutcome::Unmoved, "× -1");

    const std::vector<hostile::FieldRow> rows = reach.GivenRows();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(reach.Unreached(rows),
              (std::vector<std::string>{
                  "memberNumber: 1 slips left every member made to fail as it was: no check that fails them reads it",
                  "section.properties.b2: 1 slips left every member made to fail as it was: no check that fails them "
                  "reads it",
                  "section.properties.r: never slipped: no member made to fail gives it other than 0",
                  "section.properties.tf: 1 of 3 slips refused, the others left every member made to fail as it was: "
                  "no check that fails them reads it (× -1, × 0.01)"}));
    EXPECT_EQ(reach.Summary(rows), "6 rows neither freely scaled, held where read nor codes: 1 read by a check that "
                                   "fails, 1 held at the door, 4 not reached; 0 read by no check of the code");

    // Rows of a list of their own: a pattern names every field it matches; a row no member gives.
    const std::vector<hostile::FieldRow> table_rows{{"section.properties.*"}, {"points[*].forces.N", true},
                                                    {"definition.parameters.CurveRayon"},
                                                    {"definition.parameters.Shape", false, true},
                                                    {"detailedChecks.*.x"}};
    EXPECT_EQ(reach.Unreached(table_rows),
              std::vector<std::string>{
                  "definition.parameters.CurveRayon: never slipped: no member made to fail gives it other than 0"});
}

// The door's rows of a code: those it holds to a span are told of, its freely scaled rows and those
// it holds where read are not; a field is named as the rows write it (a material value by its
// number), so a slip of "material.reals.fy" reaches the row "material.reals.4".
TEST(SlipReach, TheDoorsRowsOfTheMembersCodeAreToldOf)
{
    const std::vector<hostile::FieldRow> rows = hostile::DoorFieldRows("NS 3472:2001");
    const auto row = [&rows](const std::string& pattern) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.pattern == pattern; });
        return found == rows.end() ? std::optional<hostile::FieldRow>() : std::optional<hostile::FieldRow>(*found);
    };
    ASSERT_TRUE(row("section.properties.Iy") && row("material.reals.4") && row("definition.parameters.LaterBuck") &&
                row("definition.parameters.Anetto"));
    EXPECT_FALSE(row("section.properties.Iy")->freelyScaled || row("section.properties.Iy")->heldWhereRead);
    EXPECT_TRUE(row("definition.parameters.LaterBuck")->heldWhereRead);
    EXPECT_FALSE(row("definition.parameters.CurveRayon")) << "a key of another code";

    hostile::HostileTable table;
    hostile::SlipReach reach(table, hostile::DoorNaming());
    reach.Record({"material.reals.fy"}, SlipOutcome::Moved);
    reach.Record({"section.properties.Iy"}, SlipOutcome::Unmoved);
    const std::vector<hostile::FieldRow> told{{"material.reals.4"}, {"section.properties.Iy"}};
    EXPECT_EQ(reach.Unreached(told),
              std::vector<std::string>{"section.properties.Iy: 1 slips left every member made to fail as it was: no "
                                       "check that fails them reads it"});
}

// A row no check of the code reads is not told of; a slip of it that moves a failing member shows
// the claim wrong, one that moves nothing or is refused does not, nor a slip that also changes a
// field a check reads.
TEST(SlipReach, ARowNoCheckReadsMustMoveNoFailingMember)
{
    hostile::HostileTable table;
    const std::vector<hostile::FieldRow> rows{{"section.properties.Iy"}, {"section.properties.Wply", false, false, true},
                                              {"section.properties.Wplz", false, false, true}};
    hostile::SlipReach reach(table, hostile::PathNaming(), rows);
    reach.Given(Json::parse(R"({"section": {"properties": {"Iy": 1e-4, "Wply": 2e-4, "Wplz": 1e-4}}})"));
    reach.Record({"section.properties.Iy"}, SlipOutcome::Moved);
    reach.Record({"section.properties.Wply"}, SlipOutcome::Unmoved);
    EXPECT_TRUE(reach.Unreached(rows).empty());
    EXPECT_EQ(reach.Summary(rows), "1 rows neither freely scaled, held where read nor codes: 1 read by a check that "
                                   "fails, 0 held at the door, 0 not reached; 2 read by no check of the code");

    EXPECT_TRUE(reach.ReadThoughSaidUnread({"section.properties.Wply"}, SlipOutcome::Unmoved).empty());
    EXPECT_TRUE(reach.ReadThoughSaidUnread({"section.properties.Wply"}, SlipOutcome::Refused).empty());
    EXPECT_TRUE(reach.ReadThoughSaidUnread({"section.properties.Iy", "section.properties.Wply"}, SlipOutcome::Moved)
                    .empty());
    EXPECT_EQ(reach.ReadThoughSaidUnread({"section.properties.Wply", "section.properties.Wplz"}, SlipOutcome::Moved),
              std::vector<std::string>{"the door's table says no check of the code reads section.properties.Wply, "
                                       "section.properties.Wplz, yet this slip moved the member made to fail: a "
                                       "check reads it"});
}

TEST(SlipReach, TheRowsAreReadFromAListOfFields)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("slip_reach_rows_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"([{"field": "section.properties.Iy"}, {"field": "points[*].forces.*", "freelyScaled": true}])";
    const auto rows = hostile::ReadFieldRows(file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pattern, "section.properties.Iy");
    EXPECT_FALSE(rows[0].freelyScaled);
    EXPECT_TRUE(rows[1].freelyScaled);
    std::ofstream(file) << R"([{"fields": "section.properties.Iy"}])";
    EXPECT_THROW(hostile::ReadFieldRows(file), std::runtime_error);
    std::filesystem::remove(file);
}

}  // namespace

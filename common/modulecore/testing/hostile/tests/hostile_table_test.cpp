/*
 * Writes small JSON tables to a temporary file, reads them back through ReadHostileTable and
 * checks what each key of the table becomes: ordered rules, known failures, allowed changes, slips
 * and refused values. Where a list is there to answer a question, the test asks it through
 * AllowsLowerRatio, ListsField or AllowsSlip instead of looking at the stored entries alone. The
 * last test feeds tables that break one rule or another and expects an error that names the file.
 */
#include "common/modulecore/testing/hostile/hostile_table.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Each test gets its own fixture object, but the path is the same for all tests of one process, so
// a test must not rely on a file left by an earlier one.
class HostileTableFile : public ::testing::Test {
protected:
    // Runs after a failed assertion too. Removing a file that was never written is no error.
    void TearDown() override { fs::remove(file_); }

    hostile::HostileTable Read(const std::string& text)
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read. Opening it truncates the file, so a shorter text leaves
        // nothing of a longer one when a test calls Read repeatedly.
        std::ofstream(file_) << text;
        return hostile::ReadHostileTable(file_);
    }

    // The process id keeps test processes running at the same time from overwriting or removing
    // each other's table.
    fs::path file_ = fs::temp_directory_path() / ("hostile_table_" + std::to_string(::getpid()) + ".json");
};

TEST_F(HostileTableFile, AFieldNamedOutrightComesBeforeAPatternThatMatchesIt)
{
    // The order matters because a field takes the first rule that names it. section.properties.r
    // matches the positive pattern too, and would lose its NonNegative kind if that pattern came
    // first.
    const hostile::HostileTable table = Read(R"({
      "positive": ["section.properties.*", "points[*].forces.*", "definition.memberLength"],
      "nonNegative": ["section.properties.r"],
      "codes": {"definition.parameters.LaterBuck": [[0, 3], [12, 12]]}
    })");
    // Three positive fields, one nonNegative and one code give five rules. The three without "*"
    // come first: the code, then the positive memberLength, though it is written last in its list,
    // then the nonNegative r. The two patterns follow in their written order.
    ASSERT_EQ(table.rules.size(), 5u);
    EXPECT_EQ(table.rules[0].pattern, "definition.parameters.LaterBuck");
    // One entry per range, with both ends belonging to it: [12, 12] is the single code 12.
    EXPECT_EQ(table.rules[0].domain.size(), 2u);
    EXPECT_EQ(table.rules[1].pattern, "definition.memberLength");
    EXPECT_EQ(table.rules[2].pattern, "section.properties.r");
    EXPECT_EQ(table.rules[2].kind, hostile::FieldKind::NonNegative);
    EXPECT_EQ(table.rules[3].pattern, "section.properties.*");
    EXPECT_EQ(table.rules[4].pattern, "points[*].forces.*");
}

TEST_F(HostileTableFile, KnownFailuresAreListedByMutationWithTheirGroupsReason)
{
    const hostile::HostileTable table = Read(R"({
      "knownFailures": [
        {"reason": "a zero area divides", "mutations": ["beam.json section.properties.A = 0.0",
                                                        "col.json section.properties.A = 0.0"]},
        {"reason": "a huge modulus overflows", "mutations": ["beam.json material.reals.E = 1e308"]}
      ]
    })");
    // The groups are flattened to one entry per mutation, so two groups give three entries. The
    // key begins with the member's file, which keeps the same change to beam.json and col.json
    // apart.
    EXPECT_EQ(table.knownFailures, (std::map<std::string, std::string>{
                                       {"beam.json section.properties.A = 0.0", "a zero area divides"},
                                       {"col.json section.properties.A = 0.0", "a zero area divides"},
                                       {"beam.json material.reals.E = 1e308", "a huge modulus overflows"}}));
}

TEST_F(HostileTableFile, AnAllowedChangeNamesItsFieldsAndValues)
{
    const hostile::HostileTable table = Read(R"({
      "allowed": [{"fields": "points[*].forces.*", "values": [0, "-x"], "reason": "a smaller or reversed load"}]
    })");
    ASSERT_EQ(table.allowed.size(), 1u);
    EXPECT_EQ(table.allowed[0].reason, "a smaller or reversed load");
    // The value as written is needed because "-x" stands for its negative, not for any negative
    // number: here it allows -2.0e5 and nothing else below 0.
    const hostile::Json force = 2.0e5;
    EXPECT_TRUE(hostile::AllowsLowerRatio(table, "points[3].forces.N", force, 0.0));
    EXPECT_TRUE(hostile::AllowsLowerRatio(table, "points[3].forces.N", force, -2.0e5));
    // The listed 0 means exactly 0. A tiny value such as 1e-13 is not taken for it.
    EXPECT_FALSE(hostile::AllowsLowerRatio(table, "points[3].forces.N", force, 1e-13));
    // Negative, but not the reverse of 2.0e5.
    EXPECT_FALSE(hostile::AllowsLowerRatio(table, "points[3].forces.N", force, -1.0));
    // The value 0 is listed, but for other fields: field and value must both match.
    EXPECT_FALSE(hostile::AllowsLowerRatio(table, "section.properties.A", force, 0.0));
}

TEST_F(HostileTableFile, AUnitSlipNamesItsFieldsAndFactors)
{
    const hostile::HostileTable table = Read(R"({
      "unitSlips": [{"fields": ["section.properties.Iy", "section.variableProperties.*.Iy"], "factors": [1e8, 1e12],
                     "reason": "cm⁴, mm⁴"}]
    })");
    ASSERT_EQ(table.unitSlips.size(), 1u);
    EXPECT_EQ(table.unitSlips[0].patterns,
              (std::vector<std::string>{"section.properties.Iy", "section.variableProperties.*.Iy"}));
    // The factors are taken as given, already raised to the field's power: for a value in m⁴, cm⁴
    // is 100⁴ = 1e8 and mm⁴ is 1000⁴ = 1e12. A section slip instead gives the factor per metre and
    // the power apart.
    EXPECT_EQ(table.unitSlips[0].factors, (std::vector<double>{1e8, 1e12}));
    EXPECT_EQ(table.unitSlips[0].reason, "cm⁴, mm⁴");
}

TEST_F(HostileTableFile, ASectionSlipNamesItsFieldsWithTheirPowersOfMetre)
{
    const hostile::HostileTable table = Read(R"({
      "sectionSlips": [{"fields": {"section.properties.h": 1, "section.variableProperties.*.A": 2},
                        "factors": [100, 1000], "reason": "cm, mm"}]
    })");
    ASSERT_EQ(table.sectionSlips.size(), 1u);
    // The number beside a field is the power its factor is raised to. With the factor 100, h
    // (power 1) is multiplied by 100 and A (power 2) by 100² = 10000, so one factor serves the
    // whole section.
    const std::vector<std::pair<std::string, int>> fields{{"section.properties.h", 1},
                                                          {"section.variableProperties.*.A", 2}};
    EXPECT_EQ(table.sectionSlips[0].fields, fields);
    EXPECT_EQ(table.sectionSlips[0].factors, (std::vector<double>{100, 1000}));
    EXPECT_EQ(table.sectionSlips[0].reason, "cm, mm");
}

TEST_F(HostileTableFile, RefusedValuesNameTheirFieldsAndValues)
{
    const hostile::HostileTable table = Read(R"({
      "refused": [{"fields": ["case.reals.admissibleRatio"], "values": [0, 2.1e9], "reason": "no case allows it"}]
    })");
    ASSERT_EQ(table.refused.size(), 1u);
    EXPECT_EQ(table.refused[0].patterns, (std::vector<std::string>{"case.reals.admissibleRatio"}));
    // Refused values are plain numbers, and the integer 0 is read as 0.0. There is no "-x" here as
    // there is among allowed values.
    EXPECT_EQ(table.refused[0].values, (std::vector<double>{0.0, 2.1e9}));
    EXPECT_EQ(table.refused[0].reason, "no case allows it");
}

// The slip sweep leaves alone the fields a user scales freely, those whose slip a member may
// have, and those still awaiting their bounds; each list with its reason.
TEST_F(HostileTableFile, TheFieldsASlipLeavesAloneAreListedWithTheirReasons)
{
    const hostile::HostileTable table = Read(R"({
      "freelyScaled": [{"fields": ["points[*].forces.*", "subjects.*[*].moments.*"], "reason": "loads"}],
      "slipsAllowed": [{"fields": ["detailedChecks.notch.x"], "reason": "over the support"}]
    })");
    ASSERT_EQ(table.freelyScaled.size(), 1u);
    EXPECT_EQ(table.freelyScaled[0].reason, "loads");
    EXPECT_TRUE(hostile::ListsField(table.freelyScaled, "points[2].forces.My"));
    // Each step of the pattern takes one step of the name: "*" takes bucklingY, [*] takes [0] and
    // the last "*" takes mid.
    EXPECT_TRUE(hostile::ListsField(table.freelyScaled, "subjects.bucklingY[0].moments.mid"));
    // Under the same subject, but factor stands where the pattern asks for moments.
    EXPECT_FALSE(hostile::ListsField(table.freelyScaled, "subjects.bucklingY[0].factor"));
    EXPECT_TRUE(hostile::ListsField(table.slipsAllowed, "detailedChecks.notch.x"));
    // Naming one field of the notch does not cover the fields beside it.
    EXPECT_FALSE(hostile::ListsField(table.slipsAllowed, "detailedChecks.notch.he"));
}

// A slip a member may have of some kinds only names them; without them, every kind.
TEST_F(HostileTableFile, AnAllowedSlipMayNameItsKinds)
{
    const hostile::HostileTable table = Read(R"({
      "slipsAllowed": [{"fields": ["definition.bucklingLengthY"], "slips": ["× -1"], "reason": "-1 L or 1 m"},
                       {"fields": ["detailedChecks.notch.x"], "reason": "over the support"}]
    })");
    EXPECT_TRUE(hostile::AllowsSlip(table, "definition.bucklingLengthY", "× -1"));
    // Only the kind listed is allowed for this field, so a factor of 1000 is still to be refused.
    EXPECT_FALSE(hostile::AllowsSlip(table, "definition.bucklingLengthY", "× 1000"));
    EXPECT_TRUE(hostile::AllowsSlip(table, "detailedChecks.notch.x", "× 0.01"));
    // The entry gives no slips, so it covers the exchange as well as the factors.
    EXPECT_TRUE(hostile::AllowsSlip(table, "detailedChecks.notch.x", "↔"));
    // A field that no entry names has no allowed slip, even of a kind listed for another field.
    EXPECT_FALSE(hostile::AllowsSlip(table, "definition.memberLength", "× -1"));
}

TEST_F(HostileTableFile, ATableThatCannotBeReadNamesItsFile)
{
    // Each text is well-formed JSON, so what must be refused is its content: a top level that is
    // no object, a missing or blank reason, an empty list, an unreadable pattern, an unknown key,
    // a range running backwards as [3, 0], an unknown kind of slip, a factor of 1 or 0.001, a
    // power of 5 or 2.5, or a value of the wrong type. Two groups naming the same mutation are
    // refused too, since it can have only one reason. A new rule of the reader needs its text
    // here.
    for (const char* text : {
             "[]",
             R"({"freelyScaled": [{"fields": ["points[*].forces.*"]}]})",
             R"({"freelyScaled": [{"fields": [], "reason": "r"}]})",
             R"({"slipsAllowed": [{"fields": ["points[x].forces.N"], "reason": "r"}]})",
             R"({"slipsAllowed": [{"fields": ["points[*].position"], "slips": ["× 10"], "reason": "r"}]})",
             R"({"slipsAllowed": [{"fields": ["points[*].position"], "slips": [], "reason": "r"}]})",
             R"({"codes": {"LaterBuck": [[3, 0]]}})",
             R"({"codes": {"LaterBuck": []}})",
             R"({"members": ["beam.json"]})",  // not a key of the table: every member file runs
             R"({"knownFailure": []})",
             R"({"knownFailures": [{"mutations": ["beam.json A = 0.0"]}]})",
             R"({"knownFailures": [{"reason": " ", "mutations": ["beam.json A = 0.0"]}]})",
             R"({"knownFailures": [{"reason": "r", "mutations": ["beam.json A = 0.0"]},
                                   {"reason": "s", "mutations": ["beam.json A = 0.0"]}]})",
             R"({"allowed": [{"fields": "points[*].forces.N", "values": [0]}]})",
             R"({"allowed": [{"fields": "points[*].forces.N", "values": [], "reason": "r"}]})",
             R"({"allowed": [{"fields": "points[*].forces.N", "values": ["x"], "reason": "r"}]})",
             R"({"allowed": [{"fields": "points[x].forces.N", "values": [0], "reason": "r"}]})",
             R"({"unitSlips": [{"fields": ["section.properties.A"], "factors": [1e4]}]})",
             R"({"unitSlips": [{"fields": ["section.properties.A"], "factors": [0.001], "reason": "r"}]})",
             R"({"unitSlips": [{"fields": [], "factors": [1e4], "reason": "r"}]})",
             R"({"unitSlips": [{"fields": ["points[x].A"], "factors": [1e4], "reason": "r"}]})",
             R"({"sectionSlips": [{"fields": {"section.properties.A": 2}, "factors": [100]}]})",
             R"({"sectionSlips": [{"fields": {"section.properties.A": 5}, "factors": [100], "reason": "r"}]})",
             R"({"sectionSlips": [{"fields": {"section.properties.A": 2.5}, "factors": [100], "reason": "r"}]})",
             R"({"sectionSlips": [{"fields": ["section.properties.A"], "factors": [100], "reason": "r"}]})",
             R"({"sectionSlips": [{"fields": {}, "factors": [100], "reason": "r"}]})",
             R"({"sectionSlips": [{"fields": {"section.properties.A": 2}, "factors": [1], "reason": "r"}]})",
             R"({"sectionSlips": [{"fields": {"points[x].A": 2}, "factors": [100], "reason": "r"}]})",
             R"({"refused": [{"fields": ["case.reals.admissibleRatio"], "values": [3]}]})",
             R"({"refused": [{"fields": ["case.reals.admissibleRatio"], "values": ["3"], "reason": "r"}]})",
             R"({"refused": [{"fields": [], "values": [3], "reason": "r"}]})",
             R"({"refused": [{"fields": ["case.reals.admissibleRatio"], "values": [], "reason": "r"}]})",
         }) {
        SCOPED_TRACE(text);
        try {
            // The result is dropped, as only the throw matters. If Read returns, the failure after
            // it is recorded without ending the loop, so the remaining texts are still tried.
            Read(text);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            // The whole path must be in the message. Only std::runtime_error is caught: the JSON
            // library's own exceptions are not of that type, so the reader has to turn them into
            // one, or they would leave the loop and fail the test before the later texts are
            // tried.
            EXPECT_NE(std::string(error.what()).find(file_.string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace

// The report-key protocol over records filled by hand.
// Language string n reads "S<n>"; the unit service shows mm, kN, kNm and MPa.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/member_results_host.h"
#include "common/codefw/testing/report_template_fields.h"
#include "modules/steelno/results/tests/ns_lines_fixture.h"
#include "modules/steelno/results/value_lines.h"
#include "platform/testing/test_paths.h"

namespace ns_report_keys_test {
namespace {

using steelno::CODE_Result;
using steelno::MembDefRecord;
using steelno_test::LineCase;
using steelno_test::LinesColumn;
using steelno_test::kLinesCompression;
using steelno_test::LinesLateral;
using steelno_test::NoFill;
using steelno_test::LinesNotCheckable;
using ReportKeyTest = steelno_test::NsLinesTest;

// The dialog's lines are the report's: every one of the 40 keys answers through both.
TEST_F(ReportKeyTest, EveryValueLineIsAReportKey)
{
    Prepare({"", LinesColumn, "", kLinesCompression});
    std::set<std::string_view> names;
    for (const steelno::ValueLineRow& row : steelno::ValueLineRows()) {
        names.insert(row.name);
        std::string fromKey = "stale";
        std::string second;
        ASSERT_EQ(results.GetValueKey(std::string(row.name), fromKey, second), 1) << row.name;
        std::string fromLine = "stale";
        ASSERT_EQ(results.GetValueLine(row.name, fromLine), 1) << row.name;
        EXPECT_EQ(fromKey, fromLine) << row.name;
    }
    EXPECT_EQ(names.size(), 40u);
}

TEST_F(ReportKeyTest, UnknownValueKeysLeaveTheLine)
{
    for (const char* key : {"CodeName", "MemPassOrFail", "forNf", "VerifLine7"}) {
        std::string line = "stale";
        std::string second;
        EXPECT_EQ(results.GetValueKey(key, line, second), 0) << key;
        EXPECT_EQ(line, "stale") << key;
    }
    std::string line = "stale";
    EXPECT_EQ(results.GetValueLine("VerifLine1", line), 0);
    EXPECT_EQ(line, "");
}

// A condition key: the state, the string asked and the result.
struct ConditionCase {
    const char* text;
    void (*fill)(CODE_Result&, MembDefRecord&);
    int result;
    double N = 0.0;
};

// Buckling about y with type 2 and load type 3, z with type 4 and load type 1.
void Buckled(CODE_Result&, MembDefRecord& d)
{
    d.params.SuppCondY = 2;
    d.params.LoadY = 3;
    d.params.SuppCondZ = 4;
    d.params.LoadZ = 1;
}

const std::vector<ConditionCase> kConditions = {
    {"Buckling=ON", Buckled, 0},  // N = 0: both axes answer 11
    {"Buckling=OFF", Buckled, 1},
    {"Buckling=ON", Buckled, 1, kLinesCompression},
    {"Buckling=ON", [](CODE_Result& r, MembDefRecord& d) { Buckled(r, d), r.BuckActiveY = 0; }, 1, kLinesCompression},
    {"Buckling=OFF",
     [](CODE_Result& r, MembDefRecord& d) { Buckled(r, d), r.BuckActiveY = r.BuckActiveZ = 0; }, 1, kLinesCompression},
    {"BuckY=BuckTypeY2", Buckled, 1, kLinesCompression},
    {"BuckZ=BuckTypeZ11", Buckled, 1},
    // N = 0 with lateral buckling on: the y block shows for the lateral-torsional check, z does not.
    {"LoadCaseY=ON", LinesLateral, 1},
    {"LoadCaseZ=ON", LinesLateral, 0},
    {"LoadCaseY=OFF", NoFill, 1},
    {"LoadCaseY=ON", Buckled, 1, kLinesCompression},
    {"LoadCaseY=OFF",
     [](CODE_Result& r, MembDefRecord& d) { LinesLateral(r, d), r.CheckFlags = steelno::kFlagNoLateralBuckling; }, 1},
    {"LoadCaseZ=ON", Buckled, 1, kLinesCompression},
    {"LoadCaseZ=OFF", Buckled, 1, 5e-7},
    // A point not checkable had no buckling check: the buckling blocks go.
    {"Buckling=OFF", [](CODE_Result& r, MembDefRecord& d) { Buckled(r, d), r.Status = -2; }, 1, kLinesCompression},
    {"LoadCaseY=OFF", [](CODE_Result& r, MembDefRecord& d) { Buckled(r, d), r.Status = -2; }, 1, kLinesCompression},
    // Load types 0..3 print as 1..4, anything else as 5, whatever N and the switches.
    {"LoadY=LoadTypeY4", Buckled, 1},
    {"LoadZ=LoadTypeZ2", Buckled, 1},
    {"LoadY=LoadTypeY1", NoFill, 1},
    {"LoadY=LoadTypeY5", [](CODE_Result&, MembDefRecord& d) { d.params.LoadY = 7; }, 1},
    {"LoadZ=LoadTypeZ5", [](CODE_Result&, MembDefRecord& d) { d.params.LoadZ = -1; }, 1},
    {"LatBT=LatBuckType1", LinesLateral, 1},
    {"LatBT=LatBuckType0", NoFill, 1},
    {"LaterBuck=ON", LinesLateral, 1},
    {"LaterBuck=OFF",
     [](CODE_Result& r, MembDefRecord& d) { LinesLateral(r, d), r.CheckFlags = steelno::kFlagNoLateralBuckling; }, 1},
    {"LaterBuck=OFF", [](CODE_Result& r, MembDefRecord& d) { LinesLateral(r, d), r.Status = -2; }, 1},
    {"VerifLine1=OFF", NoFill, 1},
    {"VerifLine1=ON", [](CODE_Result& r, MembDefRecord&) { r.UfsGoverning = 2; }, 1},
    // The reason of a point not checkable is line 1: its block shows.
    {"VerifLine1=ON", LinesNotCheckable, 1},
    {"VerifLine2=ON", [](CODE_Result& r, MembDefRecord&) { r.UfsShearGoverning = 1; }, 1},
    {"VerifLine2=OFF", NoFill, 1},
    {"VerifLine3=ON", NoFill, 1},
    {"VerifLine4=ON", [](CODE_Result& r, MembDefRecord&) { r.UfbLtActive = 1; }, 1},
    {"VerifLine4=ON", NoFill, 0},
    {"MsgClass4=ON", [](CODE_Result& r, MembDefRecord&) { r.CheckFlags = steelno::kFlagNoEffectiveSection; }, 1},
    {"MsgClass4=OFF", NoFill, 1},
    // Exact, case-sensitive comparison.
    {"LaterBuck=on", LinesLateral, 0},
};

TEST_F(ReportKeyTest, ConditionKeys)
{
    for (const ConditionCase& c : kConditions) {
        Prepare({c.text, c.fill, "", c.N});
        std::string text = c.text;
        EXPECT_EQ(results.GetConditionKey(text), c.result) << c.text << " N " << c.N;
        EXPECT_EQ(text, "") << c.text;
    }
}

TEST_F(ReportKeyTest, UnknownConditionKeyKeepsItsText)
{
    ExpectConditionKeysKept({{"IsVerifLine1=", 1}, {"IsVerifLine1=ON", 0}, {"BuckY", 0}});
}

// steelno has neither text keys nor table keys.
TEST_F(ReportKeyTest, NoTextOrTableKeys)
{
    for (const char* key : {"Material", "MaterialName"}) {
        std::string text = key;
        EXPECT_EQ(results.GetTextKey(text), 0) << key;
        EXPECT_EQ(text, key);
    }
    EXPECT_EQ(results.GetTableKey("Rows"), 0);
}

// Every field of the template is a key the module knows, and every key it knows is in the
// template once.
TEST_F(ReportKeyTest, EveryFieldOfTheTemplateIsKnownOnce)
{
    const auto fields = codefwtest::ReadTemplateFields(test_paths::FromBin("stno.rtf"));
    ASSERT_TRUE(fields) << "stno.rtf";
    std::set<std::string> values;
    std::set<std::string> conditions;
    for (codefwtest::TemplateField field : *fields) {
        const std::string& text = field.text;
        if (field.kind == "value") {
            std::string line;
            std::string second;
            EXPECT_EQ(results.GetValueKey(field.key, line, second), 1) << text;
            EXPECT_TRUE(values.insert(field.key).second) << "twice: " << text;
        } else {
            ASSERT_EQ(field.kind, "condition") << text;
            const std::string name = field.key.substr(0, field.key.find('='));
            results.GetConditionKey(field.key);
            EXPECT_EQ(field.key, "") << text;
            EXPECT_TRUE(conditions.insert(name).second) << "twice: " << text;
        }
    }
    EXPECT_EQ(values.size(), 57u);     // 13 of the module's own, 40 value lines, 4 verification lines
    EXPECT_EQ(conditions.size(), 14u);
}

// The English library holds the texts of the lines and keys, and the not-checkable line.
TEST(NsReportTexts, EnglishLibraryGivesTheTexts)
{
    codefwtest::MemberResultsHost<steelno::RES_Results> host("stno", "stno", steelno::kNsResults);
    ASSERT_TRUE(host.Loaded());
    steelno::RES_Results& results = host.tables;
    std::string line;
    std::string second;
    ASSERT_EQ(results.GetValueKey("VerifLine1", line, second), 1);
    EXPECT_EQ(line, "No check of this kind is required");
    ASSERT_EQ(results.GetValueKey("Material", line, second), 1);
    EXPECT_EQ(line, "Material");
    ASSERT_EQ(results.GetValueKey("Class4Warning", line, second), 1);
    EXPECT_NE(line.find("class 4"), std::string::npos) << line;
    results.GetResultRecord().Status = steelno::kStatusNotCheckable;
    results.GetResultRecord().SetNotCheckableReason(21724);
    results.GetVerifLine1(line);
    EXPECT_EQ(line, "Not checkable: a check could not be evaluated for the forces at the point");
}

}  // namespace
}  // namespace ns_report_keys_test

// woodpol's report-key protocol: 23 condition keys and the unnamed one, the text keys "Material"
// and "MaterialName", 108 value keys (63 of them the value lines, 24 the deflection lines by their
// codes), no table keys, and the template woodpol.rtf, every field of which the module answers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/codefw/testing/report_template_fields.h"
#include "modules/woodpol/results/pn_report_keys.h"
#include "modules/woodpol/results/pn_value_lines.h"
#include "modules/woodpol/results/tests/pn_results_host.h"
#include "platform/testing/test_paths.h"

namespace pn_report_keys_test {
namespace {

using woodpol_test::PnResultsHost;

class PnReportKeysTest : public ::testing::Test {
protected:
    std::string Value(const std::string& key)
    {
        std::string line = "stale";
        std::string second;
        EXPECT_EQ(h.tables.GetValueKey(key, line, second), 1) << key;
        EXPECT_EQ(second, "") << key;
        return line;
    }
    int Condition(const std::string& text)
    {
        std::string key = text;
        return h.tables.GetConditionKey(key);
    }

    PnResultsHost h;
};

const char* const kOwnValueKeys[] = {
    "ServClass",       "GammaM",         "CompStresses",    "AllowStresses",  "Fire",          "MsgRadius50",
    "MsgKmodForResin", "MsgNoAddCalcWhenFire", "Coefficients", "Forces",       "AboutY",        "AboutZ",
    "DeflInstYCase",   "DeflInstZCase",  "DeflYCase",       "DeflZCase",      "DeflYZCase",    "DispXCase",
    "DispYCase",       "SecMoisD",       "MemPassOrFail", "VerifLine5",   "VerifLine6"};

// The deflection keys and the line code each shows.
struct DeflectionKey {
    const char* key;
    int code;
};
constexpr DeflectionKey kDeflectionKeys[] = {
    {"DefNotAnalysed", 14}, {"DefInstNotAnalysed", 14}, {"DeflInstLineY", 16}, {"DefInstYPass", 18},
    {"DeflInstYCaseNo", 8}, {"DeflInstLineZ", 20},      {"DefInstZPass", 22},  {"DeflInstZCaseNo", 10},
    {"DeflLineY", 15},      {"DefYPass", 17},           {"DeflYCaseNo", 7},    {"DeflLineZ", 19},
    {"DefZPass", 21},       {"DeflZCaseNo", 9},         {"DeflLineYZ", 23},    {"DefYZPass", 24},
    {"DeflYZCaseNo", 11},   {"DisNotAnalysed", 25},     {"DispLineX", 26},     {"DispXPass", 27},
    {"DispXCaseNo", 12},    {"DispLineY", 28},          {"DispYPass", 29},     {"DispYCaseNo", 13},
};

const char* const kConditionNames[] = {
    "IsFire",       "IsMsgRadius50", "IsMsgKmodForResin", "IsMsgNoAddCalcWhenFire", "Buckling",   "BuckY",
    "BuckZ",        "LaterBuck",     "LatBT",             "LoadLevel",              "Dis_Def",    "Dis_DefInstY",
    "Dis_DefInstZ", "Dis_DefY",      "Dis_DefZ",          "Dis_DefYZ",              "Dis_Dis",    "Dis_DisY",
    "Dis_DisZ",     "isVerifLine1",  "isVerifLine2",      "isVerifLine3",           "isVerifLine4", ""};

TEST_F(PnReportKeysTest, OneHundredAndTenValueKeysAndTwentyFourConditions)
{
    std::set<std::string> keys(std::begin(kOwnValueKeys), std::end(kOwnValueKeys));
    for (const DeflectionKey& d : kDeflectionKeys) keys.insert(d.key);
    for (const woodpol::PnValueLineRow& row : woodpol::PnValueLineRows()) keys.insert(std::string(row.name));
    EXPECT_EQ(keys.size(), 110u);
    for (const std::string& key : keys) EXPECT_NE(woodpol::FindPnValueKey(key), nullptr) << key;
    for (const char* name : kConditionNames) EXPECT_NE(woodpol::FindPnConditionKey(name), nullptr) << name;
    for (const char* key : {"Material", "MaterialName", "VerifLine7", "forN", "IsFire", "Dis_Def"})
        EXPECT_EQ(woodpol::FindPnValueKey(key), nullptr) << key;
    for (const char* name : {"MemPassOrFail", "isVerifLine5", "Buckling ", "isfire"})
        EXPECT_EQ(woodpol::FindPnConditionKey(name), nullptr) << name;
}

// Every value line answers through the results object's chain as its report key does.
TEST_F(PnReportKeysTest, ValueLinesAreReportKeys)
{
    h.Calculated().FireCase = 1;
    h.SetForces(2e4, 6e3, 1.5e3, 1e3, 2e3);
    for (const woodpol::PnValueLineRow& row : woodpol::PnValueLineRows()) {
        std::string line = "stale";
        ASSERT_EQ(woodpol::PnValueLine(h.tables, row.name, line), 1) << row.name;
        EXPECT_EQ(Value(std::string(row.name)), line) << row.name;
    }
}

// Each deflection key shows the line of its code: final y (limit 200 of 6 m, 0.021 m under "LC 2")
// and displacement x (limit 150: 0.04 m allowed, 0.05 m under "LC 3") active, the others not.
TEST_F(PnReportKeysTest, DeflectionKeysByLineCode)
{
    h.tables.SetMemberLength(6.0);
    h.Def().DeflYOn = 1;
    h.Record().Text.DeflFinY = 0.021;
    h.Record().Text.TextFinY = "LC 2";
    h.Def().DispXOn = 1;
    h.Record().Text.DispX = 0.05;
    h.Record().Text.TextDispX = "LC 3";
    for (const DeflectionKey& d : kDeflectionKeys) EXPECT_EQ(Value(d.key), h.Line(d.code)) << d.key;
    EXPECT_EQ(Value("DeflYCaseNo"), "LC 2");
    EXPECT_EQ(Value("DefYPass"), "Deflection check satisfied");
    EXPECT_EQ(Value("DispXCaseNo"), "LC 3");
    EXPECT_EQ(Value("DispXPass"), "Deflection check not satisfied");
    EXPECT_EQ(Value("DefNotAnalysed"), "");
    EXPECT_EQ(Value("DisNotAnalysed"), "");
    EXPECT_EQ(Value("DeflZCaseNo"), "");
    EXPECT_EQ(Value("DeflLineZ"), "");
    EXPECT_EQ(Value("DeflYZCase"), "Governing load case:");
}

// Check k switched on with a governing case (a deflection of 0.01 m), or switched off; k 0
// displacement x, 1 displacement y, 2 final y, 3 final z, 4 final resultant, 5 and 6
// instantaneous y and z.
struct DeflectionSwitch {
    LONG woodpol::MembDefRecord::*on;
    double woodpol::CODE_ResultText::*deflection;
    std::string woodpol::CODE_ResultText::*caseText;
};
constexpr DeflectionSwitch kSwitches[] = {
    {&woodpol::MembDefRecord::DispXOn, &woodpol::CODE_ResultText::DispX, &woodpol::CODE_ResultText::TextDispX},
    {&woodpol::MembDefRecord::DispYOn, &woodpol::CODE_ResultText::DispY, &woodpol::CODE_ResultText::TextDispY},
    {&woodpol::MembDefRecord::DeflYOn, &woodpol::CODE_ResultText::DeflFinY, &woodpol::CODE_ResultText::TextFinY},
    {&woodpol::MembDefRecord::DeflZOn, &woodpol::CODE_ResultText::DeflFinZ, &woodpol::CODE_ResultText::TextFinZ},
    {&woodpol::MembDefRecord::DeflYZOn, &woodpol::CODE_ResultText::DeflFinYZ, &woodpol::CODE_ResultText::TextFinYZ},
    {&woodpol::MembDefRecord::DeflInstYOn, &woodpol::CODE_ResultText::DeflInstY,
     &woodpol::CODE_ResultText::TextInstY},
    {&woodpol::MembDefRecord::DeflInstZOn, &woodpol::CODE_ResultText::DeflInstZ,
     &woodpol::CODE_ResultText::TextInstZ},
};

struct DeflectionCase {
    std::vector<int> active;
    const char* on;  // the conditions that answer "ON"; every other one answers "OFF"
};

const char* const kDeflectionConditions[] = {"Dis_Def",  "Dis_DefInstY", "Dis_DefInstZ", "Dis_DefY", "Dis_DefZ",
                                             "Dis_DefYZ", "Dis_Dis",     "Dis_DisY",     "Dis_DisZ"};

// Each condition reads its checks; the resultant alone (4) turns on neither Dis_Def nor Dis_DefYZ.
TEST_F(PnReportKeysTest, DeflectionConditions)
{
    const DeflectionCase cases[] = {
        {{}, ""},
        {{4}, ""},
        {{2}, " Dis_Def Dis_DefY "},
        {{3}, " Dis_Def Dis_DefZ "},
        {{2, 3}, " Dis_Def Dis_DefY Dis_DefZ Dis_DefYZ "},
        {{5}, " Dis_Def Dis_DefInstY "},
        {{6}, " Dis_Def Dis_DefInstZ "},
        {{0}, " Dis_Dis Dis_DisY "},
        {{1}, " Dis_Dis Dis_DisZ "},
        {{0, 1, 4}, " Dis_Dis Dis_DisY Dis_DisZ "},
    };
    for (const DeflectionCase& c : cases) {
        PnResultsHost fresh;
        fresh.tables.SetMemberLength(6.0);
        for (int k : c.active) {
            const DeflectionSwitch& s = kSwitches[k];
            fresh.Def().*s.on = 1;
            fresh.Record().Text.*s.deflection = 0.01;
            fresh.Record().Text.*s.caseText = "LC 1";
        }
        for (const char* name : kDeflectionConditions) {
            const bool on = std::string(c.on).find(" " + std::string(name) + " ") != std::string::npos;
            std::string key = std::string(name) + (on ? "=ON" : "=OFF");
            EXPECT_EQ(fresh.tables.GetConditionKey(key), 1) << name << " with " << c.on << c.active.size();
        }
    }
    // Switched on without a governing case, a check is not active.
    h.tables.SetMemberLength(6.0);
    h.Def().DeflInstZOn = 1;
    EXPECT_EQ(Condition("Dis_DefInstZ=OFF"), 1);
    EXPECT_EQ(Condition("Dis_Def=OFF"), 1);
}

// The unnamed key answers from the stress case ("OFF" for 1, 2, 3 and 8, the cases without an
// axial stress) and keeps its text; a named key empties its text whatever the answer.
TEST_F(PnReportKeysTest, TheUnnamedKeyKeepsItsText)
{
    struct Case {
        SHORT stressCase;
        const char* answer;
    };
    const Case cases[] = {{0, "ON"}, {1, "OFF"}, {2, "OFF"}, {3, "OFF"}, {4, "ON"},
                          {5, "ON"}, {6, "ON"},  {7, "ON"},  {8, "OFF"}};
    for (const Case& c : cases) {
        h.Calculated().StressCase = c.stressCase;
        std::string on = "=" + std::string(c.answer);
        EXPECT_EQ(h.tables.GetConditionKey(on), 1) << c.stressCase;
        EXPECT_EQ(on, "=" + std::string(c.answer)) << c.stressCase;
        std::string other = std::string(c.answer) == "ON" ? "=OFF" : "=ON";
        EXPECT_EQ(h.tables.GetConditionKey(other), 0) << c.stressCase;
        EXPECT_EQ(other.front(), '=') << c.stressCase;
    }
    std::string known = "IsFire=ON";
    EXPECT_EQ(h.tables.GetConditionKey(known), 0);
    EXPECT_EQ(known, "");
    std::string noEquals = "IsFire";
    EXPECT_EQ(h.tables.GetConditionKey(noEquals), 0);
    EXPECT_EQ(noEquals, "IsFire");
    std::string unknownEmpty = "Unknown=";
    EXPECT_EQ(h.tables.GetConditionKey(unknownEmpty), 1);
    EXPECT_EQ(unknownEmpty, "Unknown=");
    std::string unknown = "isVerifLine5=OFF";
    EXPECT_EQ(h.tables.GetConditionKey(unknown), 0);
    EXPECT_EQ(unknown, "isVerifLine5=OFF");
}

// Buckling types 7 when not active, the lateral-buckling type 4 and load level 3 when it is off;
// "Buckling" off with both types 7 and with bit 0x2.
TEST_F(PnReportKeysTest, BucklingAndLateralBucklingConditions)
{
    h.Def().SuppCondY = 2;
    h.Def().SuppCondZ = 5;
    h.Def().LaterBuck = 1;
    h.Def().UppFlange = 1;
    h.Def().LowFlange = 2;
    h.Def().LoadLevel = 0;
    // A record no check wrote: nothing active.
    EXPECT_EQ(Condition("Buckling=OFF"), 1);
    EXPECT_EQ(Condition("BuckY=BuckTypeY7"), 1);
    EXPECT_EQ(Condition("LaterBuck=OFF"), 1);
    EXPECT_EQ(Condition("LatBT=LatBuckType4"), 1);
    EXPECT_EQ(Condition("LoadLevel=LoadLevelNo3"), 1);
    // Compressed (sigma c > 0), buckling checked about z only.
    woodpol::CODE_Result& rec = h.Calculated();
    rec.SigmaC = 1e6;
    rec.BucklingY = 0;
    EXPECT_EQ(Condition("BuckY=BuckTypeY7"), 1);
    EXPECT_EQ(Condition("BuckZ=BuckTypeZ5"), 1);
    EXPECT_EQ(Condition("Buckling=ON"), 1);
    rec.Flags = woodpol::kFlagNoFlexuralBuckling;
    EXPECT_EQ(Condition("Buckling=OFF"), 1);
    // Lateral buckling checked: the upper edge while sigma m,y at fibre 1 is above 1e-12.
    rec.SigmaMy1 = 5e6;
    EXPECT_EQ(Condition("LaterBuck=ON"), 1);
    EXPECT_EQ(Condition("LatBT=LatBuckType1"), 1);
    EXPECT_EQ(Condition("LoadLevel=LoadLevelNo0"), 1);
    rec.SigmaMy1 = 1e-13;
    EXPECT_EQ(Condition("LatBT=LatBuckType2"), 1);
    rec.Flags |= woodpol::kFlagNoLateralBuckling;
    EXPECT_EQ(Condition("LaterBuck=OFF"), 1);
    EXPECT_EQ(Condition("LatBT=LatBuckType4"), 1);
    EXPECT_EQ(Condition("LoadLevel=LoadLevelNo3"), 1);
}

// Fire and message flags; the verification lines by the forces, the stress case and DoVerify.
TEST_F(PnReportKeysTest, FlagAndVerificationConditions)
{
    woodpol::CODE_Result& rec = h.Calculated();
    for (const char* key : {"IsFire=OFF", "IsMsgRadius50=OFF", "IsMsgKmodForResin=OFF", "IsMsgNoAddCalcWhenFire=OFF",
                            "isVerifLine1=OFF", "isVerifLine2=OFF", "isVerifLine3=OFF", "isVerifLine4=OFF"})
        EXPECT_EQ(Condition(key), 1) << key;
    rec.FireCase = 1;
    rec.Flags = woodpol::kFlagFireLongRounding | woodpol::kFlagFireGroup2 | woodpol::kFlagTaperInFire;
    for (const char* key : {"IsFire=ON", "IsMsgRadius50=ON", "IsMsgKmodForResin=ON", "IsMsgNoAddCalcWhenFire=ON"})
        EXPECT_EQ(Condition(key), 1) << key;
    h.SetForces(0.0, 0.0, 0.0, 0.0, 1e3);
    EXPECT_EQ(Condition("isVerifLine1=ON"), 1);
    EXPECT_EQ(Condition("isVerifLine3=ON"), 1);
    for (SHORT c : {1, 3, 4, 5, 7}) {
        rec.StressCase = c;
        EXPECT_EQ(Condition("isVerifLine2=ON"), 1) << c;
    }
    for (SHORT c : {0, 2, 6, 8}) {
        rec.StressCase = c;
        EXPECT_EQ(Condition("isVerifLine2=OFF"), 1) << c;
    }
    h.Def().DoVerify = 1;
    h.SetForces(0.0, 1e-13, 0.0, 0.0, 0.0);
    EXPECT_EQ(Condition("isVerifLine4=OFF"), 1);
    h.SetForces(0.0, -2e3, 0.0, 0.0, 0.0);
    EXPECT_EQ(Condition("isVerifLine4=ON"), 1);
    // A point not checkable shows its reason in line 1 only.
    rec.Status = woodpol::kStatusNotCheckable;
    rec.StressCase = 1;
    h.SetForces(0.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(Condition("isVerifLine1=ON"), 1);
    h.SetForces(0.0, -2e3, 0.0, 0.0, 1e3);
    for (const char* key : {"isVerifLine2=OFF", "isVerifLine3=OFF", "isVerifLine4=OFF"})
        EXPECT_EQ(Condition(key), 1) << key;
}

TEST_F(PnReportKeysTest, TextKeys)
{
    ASSERT_TRUE(h.Loaded());
    std::string material = "Material";
    EXPECT_EQ(h.tables.GetTextKey(material), 1);
    EXPECT_EQ(material, h.String(21194));
    EXPECT_EQ(material, "Material");
    std::string name = "MaterialName";
    EXPECT_EQ(h.tables.GetTextKey(name), 1);
    EXPECT_EQ(name, h.tables.GetMaterialName());
    for (const char* key : {"GammaM", "material", "Anything"}) {
        std::string text = key;
        EXPECT_EQ(h.tables.GetTextKey(text), 0) << key;
        EXPECT_EQ(text, key);
        EXPECT_EQ(h.tables.GetTableKey(key), 0) << key;
    }
    // "Material" is no value key.
    std::string line = "stale";
    std::string second;
    EXPECT_EQ(h.tables.GetValueKey("Material", line, second), 0);
    EXPECT_EQ(line, "stale");
}

TEST_F(PnReportKeysTest, LabelsAndTexts)
{
    ASSERT_TRUE(h.Loaded());
    EXPECT_EQ(Value("Forces"), "Internal forces");
    EXPECT_EQ(Value("AboutZ"), "Buckling about the z axis");
    EXPECT_EQ(Value("CompStresses"), h.String(21195));
    EXPECT_FALSE(Value("MsgRadius50").empty());
    // No record written: no verdict; the service class is the definition's.
    EXPECT_EQ(Value("ServClass"), "Service class  1");
    EXPECT_EQ(Value("MemPassOrFail"), "");
    EXPECT_EQ(Value("GammaM"), "Partial factor of the material gamma M  1.3");
    h.Calculated().FireCase = 1;
    EXPECT_EQ(Value("GammaM"), "Partial factor of the material gamma M  1.0");
    EXPECT_EQ(Value("MemPassOrFail"), "Satisfied");
    // A ratio above 1 fails; so does a status that is no pass at a ratio below 1.
    h.Record().Ratio = 1.0001;
    EXPECT_EQ(Value("MemPassOrFail"), "Not satisfied");
    h.Record().Ratio = 0.5;
    h.Record().Status = woodpol::kStatusLimitFailed;
    EXPECT_EQ(Value("MemPassOrFail"), "Not satisfied");
    // A point not checkable says why, never a pass.
    h.Record().Status = woodpol::kStatusNotCheckable;
    EXPECT_EQ(Value("MemPassOrFail").rfind("Not checkable: ", 0), 0u) << Value("MemPassOrFail");
}

// The verdict tells the deflection checks beside the strength (a member of 6 m, the final y
// against L/200 = 0.03 m): a deflection above it fails a member whose strength passes, or whose
// strength could not be checked; a check that cannot be judged (n = 0) leaves a passing member
// not checkable, a failing one failed. Result item 94 says the same.
TEST_F(PnReportKeysTest, VerdictTellsTheDeflections)
{
    const std::string failed = "Not satisfied";
    const std::string noDivisor =
        "Not checkable: the limit divisor n of the allowed deflection L/n is not above 0, above 1e12 or no number";
    const struct {
        const char* name;
        double strengthRatio;
        LONG status;
        double deflection, limit;
        std::string verdict;
    } rows[] = {
        {"both pass", 0.5, woodpol::kStatusPassed, 0.021, 200.0, "Satisfied"},
        {"the deflection 0.0301 m fails", 0.5, woodpol::kStatusPassed, 0.0301, 200.0, failed},
        {"the deflection fails a point not checkable", 0.5, woodpol::kStatusNotCheckable, 0.0301, 200.0, failed},
        {"n = 0 beside a passing strength", 0.5, woodpol::kStatusPassed, 0.021, 0.0, noDivisor},
        {"n = 0 under no deflection", 0.5, woodpol::kStatusPassed, 0.0, 0.0, noDivisor},
        {"n = 0 beside a failing strength", 1.2, woodpol::kStatusPassed, 0.021, 0.0, failed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        h.Calculated().Ratio = row.strengthRatio;
        h.Record().Status = row.status;
        h.tables.SetMemberLength(6.0);
        h.Def().DeflYOn = 1;
        h.Def().DeflYLimit = row.limit;
        h.Record().Text.DeflFinY = row.deflection;
        h.Record().Text.TextFinY = "LC 2";
        EXPECT_EQ(Value("MemPassOrFail"), row.verdict);
        EXPECT_EQ(h.Text(94, 5), row.verdict);
    }
}

// "d=" of the gap of a section of two pieces (host shape index 44 is woodpol's 45; section id 10
// is host code 9): 50 mm.
TEST_F(PnReportKeysTest, GapOfTwoPieces)
{
    h.SectionProperty(9, 0.05);
    h.Shape(31);
    EXPECT_EQ(Value("SecMoisD"), "");
    h.Shape(44);
    EXPECT_EQ(Value("SecMoisD"), "d=" + h.Shown(1, 0.05) + " " + h.tables.UnitName(1));
}

// Every field of woodpol.rtf is a key the module answers, and every key is used but the unnamed
// condition, which keeps its text and so reads to the host as a key not answered.
TEST(PnReportTemplate, EveryFieldIsKnownAndEveryKeyUsed)
{
    const auto fields = codefwtest::ReadTemplateFields(test_paths::FromBin("woodpol.rtf"));
    ASSERT_TRUE(fields.has_value());
    std::set<std::string> values;
    std::set<std::string> conditions;
    std::set<std::string> texts;
    for (const codefwtest::TemplateField& field : *fields) {
        if (field.kind == "value") {
            EXPECT_NE(woodpol::FindPnValueKey(field.key), nullptr) << field.text;
            values.insert(field.key);
        } else if (field.kind == "condition") {
            const std::string name = field.key.substr(0, field.key.find('='));
            EXPECT_NE(woodpol::FindPnConditionKey(name), nullptr) << field.text;
            conditions.insert(name);
        } else if (field.kind == "text") {
            texts.insert(field.key);
        } else {
            ADD_FAILURE() << "a field the module does not answer: " << field.text;
        }
    }
    EXPECT_EQ(values.size(), 108u);
    EXPECT_EQ(conditions.size(), 23u);
    EXPECT_FALSE(conditions.contains(""));
    EXPECT_EQ(texts, (std::set<std::string>{"Material", "MaterialName"}));
}

}  // namespace
}  // namespace pn_report_keys_test

// The value lines of the report keys and the report-key protocol over records filled by hand.
// Language string n reads "S<n>"; the unit service shows kN, kNm and MPa.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/report_template_fields.h"
#include "modules/steelru/results/tests/snip_lines_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using steelru::CODE_Result;
using steelru::MembDefRecord;
using ReportKeyTest = steelru_test::SnipLinesTest;

// A value key: the record, the host's forces and the line.
struct KeyCase {
    const char* key;
    void (*fill)(CODE_Result&, host::ForceValues&);
    const char* expected;
};

void Nothing(CODE_Result&, host::ForceValues&) {}

// An eccentrically compressed column bent about y: item 69 (m) without item 70 (m_ef).
void Eccentric(CODE_Result& r, host::ForceValues& f)
{
    f.axial = 300000.0;
    f.momentY = 40000.0;
    r.StressState = 5;
    r.Stresses[4] = 105.3e6;
    r.Stresses[6] = 205.867e6;
    r.EccentricityY[0] = 0.5;
    r.EccentricityY[1] = 0.75;
    r.EccentricityY[4] = 0.6;
    r.LambdaY = 36.327;
}

const std::vector<KeyCase> kValueLines = {
    {"ForN", Eccentric, "S21059 = 300 kN"},
    {"ForN", Nothing, ""},
    {"MomMy", Eccentric, "S21061 = 40 kNm"},
    {"SigMy", Eccentric, "SigMy = 205.867 MPa"},
    {"SigMy", Nothing, ""},
    // Items without a unit keep the separating blank of the three-cell form.
    {"CoefMefy", Eccentric, "S21141 = 0.5 "},
    {"CoefMefy",
     [](CODE_Result& r, host::ForceValues& f) { Eccentric(r, f), r.StabilityRatios[2] = 0.3; },
     "S21143 = 0.75 "},
    {"BuckLamy", Eccentric, "S21132 = 36.327"},
    // A point not checked keeps the host's forces but shows nothing of its record.
    {"ForN", [](CODE_Result& r, host::ForceValues& f) { Eccentric(r, f), r.Status = -2; }, "S21059 = 300 kN"},
    {"SigMy", [](CODE_Result& r, host::ForceValues& f) { Eccentric(r, f), r.Status = -2; }, ""},
    {"BuckLamy", [](CODE_Result& r, host::ForceValues& f) { Eccentric(r, f), r.Status = -2; }, ""},
    {"BuckLamy", [](CODE_Result& r, host::ForceValues& f) { Eccentric(r, f), r.BucklingOnY = 0; }, ""},
    {"BuckFiey", [](CODE_Result& r, host::ForceValues& f) { Eccentric(r, f), r.StabilityRatios[2] = 0.3; },
     "S21147 = 0.6"},
    {"BuckFiey",
     [](CODE_Result& r, host::ForceValues& f) {
         Eccentric(r, f), r.StabilityAux[4] = 0.3, r.EccentricityZ[5] = 0.8;
     },
     "S21155 = 0.8"},
    {"BuckFiey", Eccentric, ""},
    // The combined stress only while its check governs.
    {"Sig",
     [](CODE_Result& r, host::ForceValues&) {
         r.StrengthIndex = 9, r.StrengthRatios[8] = 0.911822, r.MisesSigma = 256.906e6;
     },
     "S21079 = 256.906 MPa"},
    {"Sig",
     [](CODE_Result& r, host::ForceValues&) {
         r.StrengthIndex = 3, r.StrengthRatios[8] = 0.911822, r.MisesSigma = 256.906e6;
     },
     ""},
    {"Sigcr", [](CODE_Result& r, host::ForceValues&) { r.WebCritical[3] = 300e6; }, "Sigcrz = 300 MPa"},
    {"Sigcr", [](CODE_Result& r, host::ForceValues&) { r.WebCritical[2] = 250e6, r.WebCritical[3] = 300e6; },
     "Sigcry = 250 MPa"},
    {"VerifLine5", Nothing, "S21035"},
    // The material keys read their items without asking whether they are present.
    {"MatRy", [](CODE_Result& r, host::ForceValues&) { r.Ry = 245e6; }, "S21043 = 245 MPa"},
    {"MatGu", Nothing, "S21232 = 1.3"},
    {"MatGc2", [](CODE_Result& r, host::ForceValues&) { r.GammaCStability = 0.95; }, "S21055 = 0.95"},
    {"WebName", Nothing, "S21262"},
    {"CodeName", Nothing, "S21299"},
    {"MSG_5_30_NOCHECK", Nothing, "S21218"},
    {"AboutZ", Nothing, "S21032"},
    {"MaterialName", Nothing, "C245"},
};

TEST_F(ReportKeyTest, ValueKeys)
{
    for (const KeyCase& c : kValueLines) {
        Rec().Reset();
        Forces() = {};
        c.fill(Rec(), Forces());
        std::string line = "stale";
        std::string second = "untouched";
        EXPECT_EQ(results.GetValueKey(c.key, line, second), 1) << c.key;
        EXPECT_EQ(line, c.expected) << c.key;
        EXPECT_EQ(second, "untouched") << c.key;
    }
}

TEST_F(ReportKeyTest, UnknownValueKeyLeavesTheLine)
{
    std::string line = "stale";
    std::string second;
    EXPECT_EQ(results.GetValueKey("SecModY", line, second), 0);
    EXPECT_EQ(line, "stale");
    EXPECT_EQ(results.GetValueLine("VerifLine1", line), 0);
    EXPECT_EQ(line, "");
}

// A point passes only with status 1 and a ratio up to 1.0; a point not checkable says so and
// why (S21724 is the reason the record keeps).
TEST_F(ReportKeyTest, MemPassOrFailFollowsTheStatus)
{
    LoadLanguage({{21700, "Not checkable: %s"}});
    struct Case {
        LONG status;
        double ratio;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{1, 0.5, "S21030"},
                                           {1, 1.0, "S21030"},
                                           {1, 1.01, "S21029"},
                                           {0, 1.2, "S21029"},
                                           {-1, 0.5, "S21029"},
                                           {-2, 0.0, "Not checkable: S21724"},
                                           {-2, 0.5, "Not checkable: S21724"},
                                           {1, std::nan(""), "S21029"}}) {
        Rec().Status = c.status;
        Rec().SetNotCheckableReason(c.status == -2 ? 21724 : 0);
        Rec().Ratio = c.ratio;
        std::string line;
        std::string second;
        ASSERT_EQ(results.GetValueKey("MemPassOrFail", line, second), 1);
        EXPECT_EQ(line, c.expected) << c.status << " " << c.ratio;
    }
}

// A condition key: the record and definition, the string asked and the answer expected.
struct ConditionCase {
    const char* text;
    void (*fill)(CODE_Result&, MembDefRecord&);
    int result;
};

void NoneSet(CODE_Result&, MembDefRecord&) {}

// Compression, buckling about y checked with type 2 and moment code 3; z not checked.
void BuckledY(CODE_Result& r, MembDefRecord& d)
{
    r.Stresses[4] = 105.3e6;
    r.StressState = 5;
    r.BucklingOnY = 1;
    r.BucklingOnZ = 0;
    d.BuckTypeY = 2;
    d.BuckTypeZ = 4;
    d.CoeffNoY = 3;
    d.CoeffNoZ = 1;
}

// Lateral buckling asked (switch 3), load level 1.
void Lateral(CODE_Result&, MembDefRecord& d)
{
    d.LaterBuck = 3;
    d.LoadLevel = 1;
}

const std::vector<ConditionCase> kConditions = {
    {"IsWebCtrl=ON", [](CODE_Result& r, MembDefRecord&) { r.StrengthRatios[11] = 0.6; }, 1},
    {"IsWebCtrl=OFF", NoneSet, 1},
    {"IsFlangeCtrl=ON", [](CODE_Result& r, MembDefRecord&) { r.StrengthRatios[12] = 0.5; }, 1},
    {"IsMsg_5_27_NOCHECK=ON", NoneSet, 0},
    {"IsMsg_5_30_NOCHECK=", NoneSet, 1},
    {"Buckling=ON", BuckledY, 1},
    {"Buckling=OFF", NoneSet, 1},  // both axes answer 13
    {"Buckling=OFF", [](CODE_Result& r, MembDefRecord& d) { BuckledY(r, d), r.Flags = 0x1; }, 1},
    {"BuckY=BuckTypeY2", BuckledY, 1},
    {"BuckZ=BuckTypeZ13", BuckledY, 1},
    // Buckling switched on about y, but no compression: 13.
    {"BuckY=BuckTypeY13", [](CODE_Result& r, MembDefRecord& d) { BuckledY(r, d), r.Stresses[4] = 0.0; }, 1},
    {"LoadCaseY=ON", BuckledY, 1},
    {"LoadCaseY=OFF", [](CODE_Result& r, MembDefRecord& d) { BuckledY(r, d), r.Flags = 0x1; }, 1},
    {"LoadCaseZ=OFF", BuckledY, 1},
    {"LoadY=LoadTypeY4", BuckledY, 1},  // code 3, printed from 0
    {"LoadY=LoadTypeY0", [](CODE_Result& r, MembDefRecord& d) { BuckledY(r, d), r.StressState = 4; }, 1},
    {"LoadZ=LoadTypeZ0", BuckledY, 1},
    {"LaterBuck=ON", Lateral, 1},
    {"LaterBuck=OFF", [](CODE_Result& r, MembDefRecord& d) { Lateral(r, d), r.Flags = 0x2; }, 1},
    {"LaterBuck=OFF", [](CODE_Result&, MembDefRecord& d) { d.LaterBuck = 0; }, 1},
    // A point not checkable shows no lateral-buckling block, though its record has no flag 2.
    {"LaterBuck=OFF", [](CODE_Result& r, MembDefRecord& d) { Lateral(r, d), r.Status = -2; }, 1},
    {"LatBT=LatBuckType0", Lateral, 1},
    {"LatBT=LatBuckType2", [](CODE_Result& r, MembDefRecord& d) { Lateral(r, d), r.Flags = 0x2; }, 1},
    {"LoadL=LoadLevel1", Lateral, 1},
    {"LoadL=LoadLevel2", [](CODE_Result&, MembDefRecord& d) { d.LaterBuck = 0, d.LoadLevel = 1; }, 1},
    {"LoadL=LoadLevel2", [](CODE_Result& r, MembDefRecord& d) { Lateral(r, d), r.Flags = 0x2; }, 1},
    {"IsVerifLine2=ON", NoneSet, 1},  // "no check of this kind"
    {"IsVerifLine4=ON", NoneSet, 0},
    {"IsVerifLine4=ON", [](CODE_Result& r, MembDefRecord&) { r.SlendernessChecked = 1; }, 1},
    {"IsVerifLine6=OFF", NoneSet, 1},
};

TEST_F(ReportKeyTest, ConditionKeys)
{
    for (const ConditionCase& c : kConditions) {
        Rec().Reset();
        Def() = MembDefRecord{};
        c.fill(Rec(), Def());
        std::string text = c.text;
        EXPECT_EQ(results.GetConditionKey(text), c.result) << c.text;
        EXPECT_EQ(text, "") << c.text;
    }
}

TEST_F(ReportKeyTest, UnknownConditionKeyKeepsItsText)
{
    ExpectConditionKeysKept({{"IsOmegaCalc=", 1}, {"IsOmegaCalc=ON", 0}, {"Buckling", 0}});
}

TEST_F(ReportKeyTest, TextAndTableKeys)
{
    std::string material = "Material";
    EXPECT_EQ(results.GetTextKey(material), 1);
    EXPECT_EQ(material, "Material");
    std::string name = "MaterialName";
    EXPECT_EQ(results.GetTextKey(name), 1);
    EXPECT_EQ(name, "C245");
    std::string other = "CodeName";
    EXPECT_EQ(results.GetTextKey(other), 0);
    EXPECT_EQ(other, "CodeName");
    EXPECT_EQ(results.GetTableKey("Rows"), 0);
}

// Every field of the template is a key the module knows: no key misspelt on either side.
TEST_F(ReportKeyTest, EveryFieldOfTheTemplateIsKnown)
{
    const auto read = codefwtest::ReadTemplateFields(test_paths::FromBin("steelru.rtf"));
    ASSERT_TRUE(read) << "steelru.rtf";
    int fields = 0;
    for (codefwtest::TemplateField field : *read) {
        const std::string& text = field.text;
        ++fields;
        if (field.kind == "value") {
            std::string line;
            std::string second;
            EXPECT_EQ(results.GetValueKey(field.key, line, second), 1) << text;
        } else if (field.kind == "condition") {
            results.GetConditionKey(field.key);
            EXPECT_EQ(field.key, "") << text;
        } else {
            EXPECT_EQ(field.kind, "text") << text;
            EXPECT_EQ(results.GetTextKey(field.key), 1) << text;
        }
    }
    EXPECT_GT(fields, 0);
}

}  // namespace

// The keys of woodfr's detailed report over the checks of fr_detail_fixture.h, each text worked
// by hand from the results of fr_detail_checks_test.cpp in the display units of the reference
// host (SI: m, mm, kN, MPa, six significant digits): compression by the bearing formula, kc,90 =
// 2.97, sigma = 3 MPa, ratio 0.505051; a round opening d = 0.1 at 1 m (kv 0.943807, V/2 = 9 kN,
// tau 1.125 MPa, ratio 0.794654) and a rectangular one a = 0.2, h_d = 0.09 at 2 m (kv 0.418738,
// V/2 = 3 kN, tau 0.357143 MPa, ratio 0.568603); the notch x = 0.1, h_ef = 0.2 (kv 0.387287,
// V = 30 kN, tau 1.875 MPa, ratio 3.22758; inclined with slope 0.2: kv 0.456855, ratio 2.7361).
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/tests/detail_report_probe.h"
#include "host/memberrun/report_template.h"
#include "modules/woodfr/detail/fr_detail_report_keys.h"
#include "modules/woodfr/detail/tests/fr_detail_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using timberfwtest::DetailConditionCase;
using timberfwtest::DetailValueCase;

// Every text the keys read: names and descriptions, the words of the detailed checks, and why a
// check was not made.
std::vector<int> FrTestLanguageIds()
{
    std::vector<int> ids = {21057, 21061, 21271, 21272, 21771, 21791, 21803, 21804, 24611, 24612, 24613, 24617};
    for (int id = 21291; id <= 21337; ++id) ids.push_back(id);
    for (int id = 21486; id <= 21489; ++id) ids.push_back(id);
    for (int id = 21860; id <= 21868; ++id) ids.push_back(id);
    return ids;
}

class FrDetailReportKeysTest : public woodfrtest::FrDetailFixture {
protected:
    void SetUp() override
    {
        FrDetailFixture::SetUp();
        ASSERT_TRUE(language_.Loaded());
        context_.Init(&data_, &language_.Holder(), &record_, nullptr);
        ValidParts();
        input_.TransComp.F = -36000.0;
        input_.Notch.SlopeLength = 0.2;
    }

    timberfw::DetailReportView View() const { return {context_, fr_, record_.Fc90d, record_.Fvd}; }
    void RunAll()
    {
        SwitchOn(true, true, true);
        ASSERT_EQ(fr_.DetailChecks_Run(), 0);
    }
    void UseRectangles()
    {
        input_.Openings.Shape = 1;
        input_.Openings.Sizes = {0.1, 0.2};
        input_.Openings.Heights = {0.05, 0.09};
    }

    std::string Value(const std::string& key) const { return probe_.Value(key); }
    void ExpectValues(std::initializer_list<DetailValueCase> cases) const { probe_.ExpectValues(cases); }
    int Condition(const std::string& key) const { return probe_.Condition(key); }
    void ExpectConditions(const std::vector<DetailConditionCase>& cases) const { probe_.ExpectConditions(cases); }

    timberfwtest::DetailKeysLanguage language_{"frdetailkeys", FrTestLanguageIds()};
    timberfw::ReportKeyTable<timberfw::DetailReportView> keys_ = woodfr::FrDetailReportKeys();
    timberfwtest::DetailKeyProbe probe_{
        [this](const std::string& key, std::string& text, std::string& second) {
            return keys_.Value(View(), key, text, second);
        },
        [this](std::string& key) { return keys_.Condition(View(), key); },
        [this](std::string& key) { return keys_.Title(View(), key); },
        [this](const std::string& key) { return keys_.Count(View(), key); }};
};

// ---- texts, titles and the count ----

TEST_F(FrDetailReportKeysTest, NamesAndDescriptionsAreLanguageTexts)
{
    const DetailValueCase cases[] = {
        {"TransCompTitle", "t21294"},  {"TC_LefName", "Lef"},           {"TC_LefDesc", "t24611"},
        {"TC_LengthLName", "t21299"},  {"TC_LengthLDesc", "t21298"},    {"TC_HightDesc", "t21317"},
        {"TC_LengthL1Name", "t21301"}, {"TC_LengthL1Desc", "t21300"},   {"TC_DistaName", "t21303"},
        {"TC_DistaDesc", "t21302"},    {"TC_LengthLsName", "t21486"},   {"TC_LengthLsDesc", "t21487"},
        {"TC_DistasName", "t21489"},   {"TC_DistasDesc", "t21488"},     {"TC_LoadName", "t21305"},
        {"TC_LoadDesc", "t21304"},     {"TC_Kc90Name", "t21307"},       {"TC_Kc90Desc", "t21306"},
        {"TC_Sigc90Name", "t21309"},   {"TC_Sigc90Desc", "t21308"},     {"TC_fc90Name", "t21272 ="},
        {"TC_fc90Desc", "t21271"},     {"OpeningsTitle", "t21310"},     {"OP_PosLiName", "t21312"},
        {"OP_PosLiDesc", "t21311"},    {"OP_HigthName", "t21318"},      {"OP_HigthDesc", "t21317"},
        {"OP_KholName", "t21335"},     {"OP_KholDesc", "t21334"},       {"OP_VzName", "t21322"},
        {"OP_VzDesc", "t21321"},       {"OP_TauName", "t21324"},        {"OP_TauDesc", "t21323"},
        {"OP_fvdName", "t21057 ="},    {"OP_fvdDesc", "t21061"},        {"CutsTitle", "t21325"},
        {"CUT_CaseName", "t21327"},    {"CUT_CaseDesc", "t21326"},      {"CUT_HeName", "t21329"},
        {"CUT_HeDesc", "t21328"},      {"CUT_LaName", "t21331"},        {"CUT_LaDesc", "t21330"},
        {"CUT_LbName", "t21333"},      {"CUT_LbDesc", "t21332"},        {"CUT_KvName", "t21335"},
        {"CUT_KvDesc", "t21334"},      {"CUT_KnDesc", "t24617"},        {"CUT_VzName", "t21337"},
        {"CUT_VzDesc", "t21336"},      {"CUT_TauName", "t21324"},       {"CUT_TauDesc", "t21323"},
        {"CUT_fvdName", "t21057 ="},   {"CUT_fvdDesc", "t21061"},
    };
    for (const DetailValueCase& c : cases) EXPECT_EQ(Value(c.key), c.text) << c.key;
    for (const char* unknown : {"TC_AngleName", "TC_AngleVal", "tc_lefname", "", "CUT_KnName", "TC_HightName"})
        EXPECT_EQ(Value(unknown), "(unknown)") << unknown;
}

TEST_F(FrDetailReportKeysTest, TheOpeningTextsFollowTheShape)
{
    ExpectValues({{"OP_DiamName", "d ="}, {"OP_DiamDesc", "t21313"}, {"OP_WidthName", "t21316"},
                  {"OP_WidthDesc", "t21315"}});
    input_.Openings.Shape = 1;
    ExpectValues({{"OP_DiamName", "a ="}, {"OP_DiamDesc", "t24612"}, {"OP_WidthName", "hd ="},
                  {"OP_WidthDesc", "t24613"}});
}

TEST_F(FrDetailReportKeysTest, TitlesAndTheCount)
{
    const DetailValueCase cases[] = {
        {"Title", "t21291"}, {"Title_Norm", "t21292"}, {"Title_BarNo", "t21293"},
        {"BarNo", "4"},  // forces item 9: "itemNumber" of fr_detail_beam.json
        {"OK", "t21803"},    {"NotOK", "t21804"},
    };
    for (const DetailValueCase& c : cases) {
        std::string key = c.key;
        EXPECT_EQ(keys_.Title(View(), key), 1) << c.key;
        EXPECT_EQ(key, c.text) << c.key;
    }
    std::string unknown = "TransCompTitle";
    EXPECT_EQ(keys_.Title(View(), unknown), 0);
    EXPECT_EQ(unknown, "TransCompTitle");
    EXPECT_EQ(keys_.Count(View(), "OpeningsCount"), 2);
    EXPECT_EQ(keys_.Count(View(), "TableCount"), 0);
    std::string name;
    fr_.GetTemplateName(name);
    EXPECT_EQ(name, "timberfw_dr.rtf") << "the module definition's template (the test module's here)";
    EXPECT_STREQ(woodfr::kFrDetailReportTemplate, "woodfr_dr.rtf");
}

// ---- values and lines of the three checks ----

TEST_F(FrDetailReportKeysTest, CompressionPerpendicularToTheGrain)
{
    RunAll();
    ExpectValues({{"TC_HightVal", "300 mm"}, {"TC_LengthLVal", "0.1 m"}, {"TC_LengthL1Val", "0 m"},
                  {"TC_DistaVal", "0.2 m"}, {"TC_LengthLsVal", "0 m"}, {"TC_DistasVal", "0 m"},
                  {"TC_LoadVal", "36 kN"},  // a force: |F| in kN
                  {"TC_LefVal", "0 m"}, {"TC_Kc90Form", "Kc,90 = (2.38 - L/250)*(1.0 + H/(6.0*L))"},
                  {"TC_Kc90Val", "2.97"}, {"TC_Sigc90Val", "3 MPa"}, {"TC_fc90Val", "2 MPa"},
                  {"TC_VerLine", "Sig c,90,d/(Kc,90*f c,90,d) = 3/(2.97*2) = 0.505051 < 1.0"}});
}

// Both faces of the LVL beam (h/b = 3), l = 0.05, a = 0.02, a_s = 0.04, l_s = 0.06, F = 3 kN:
// Case4 of the kc,90 test, lef = 0.12, kc,90 = 3.37724; sigma = 3000/(0.1 * 0.05) = 0.6 MPa;
// ratio = 0.6/(3.37724 * 2) = 0.0888299.
TEST_F(FrDetailReportKeysTest, BothFacesOfATallSection)
{
    UseMember("fr_detail_lvl.json");
    input_.TransComp = {.A = 0.02, .L = 0.05, .L1 = 0.0, .F = 3000.0, .Arrangement = 1, .TwoSided = 1, .As = 0.04,
                        .Ls = 0.06};
    RunAll();
    ExpectValues({{"TC_LefVal", "0.12 m"}, {"TC_LengthLsVal", "0.06 m"}, {"TC_DistasVal", "0.04 m"},
                  {"TC_Kc90Form", "Kc,90 = (2.38 - L/250)*sqrt(Lef/L)"}, {"TC_Kc90Val", "3.37724"},
                  {"TC_Sigc90Val", "0.6 MPa"},
                  {"TC_VerLine", "Sig c,90,d/(Kc,90*f c,90,d) = 0.6/(3.37724*2) = 0.0888299 < 1.0"}});
    ExpectConditions({{"TransCompView=Case4", 1}, {"IsAs=OK", 1}, {"IsLs=OK", 1}, {"IsL1=OK", 1}, {"IsLef=OK", 1}});
}

TEST_F(FrDetailReportKeysTest, RoundAndRectangularOpenings)
{
    RunAll();
    ExpectValues({{"OP_NumName", "Opening %s 1"}, {"OP_PosLiVal", "1 m"}, {"OP_DiamVal", "100 mm"},
                  {"OP_WidthVal", "120 mm"}, {"OP_HigthVal", "300 mm"}, {"OP_KholVal", "0.943807"},
                  {"OP_VzVal", "9 kN"}, {"OP_TauVal", "1.125 MPa"}, {"OP_fvdVal", "1.5 MPa"},
                  {"OP_VerLine", "Tau z,d /(Kv*f v,d) = 1.125/(0.943807*1.5) = 0.794654 < 1.0"}});
    UseRectangles();
    RunAll();
    fr_.SetCurrentOpening(1);
    ExpectValues({{"OP_NumName", "Opening %s 2"}, {"OP_PosLiVal", "2 m"}, {"OP_DiamVal", "200 mm"},
                  {"OP_WidthVal", "90 mm"},  // the opening's height beside a rectangular opening
                  {"OP_KholVal", "0.418738"}, {"OP_VzVal", "3 kN"}, {"OP_TauVal", "0.357143 MPa"},
                  {"OP_VerLine", "Tau z,d /(Kv*f v,d) = 0.357143/(0.418738*1.5) = 0.568603 < 1.0"}});
    // Relative positions are shown in m.
    input_.Openings.PositionMode = 0;
    input_.Openings.Positions = {0.25, 0.5};
    EXPECT_EQ(Value("OP_PosLiVal"), "2 m");
}

// No result at the index: its values show nothing (no 0 that looks computed), and its verdict is
// neither satisfied nor failed: switched off, none matches; switched on, the opening was not made,
// and its line says why.
TEST_F(FrDetailReportKeysTest, AnOpeningWithoutAResult)
{
    const char* notMade = "not checkable: t21867";
    ExpectValues({{"OP_VzVal", ""}, {"OP_KholVal", ""}, {"OP_DiamVal", ""}, {"OP_WidthVal", ""}, {"OP_VerLine", ""}});
    ExpectConditions({{"OpeningsRat=IsOK", 0}, {"OpeningsRat=IsNotOK", 0}, {"OpeningsRat=IsNotCheckable", 0}});
    RunAll();
    fr_.SetCurrentOpening(2);
    ExpectValues({{"OP_NumName", "Opening %s 3"}, {"OP_PosLiVal", "0 m"}, {"OP_VzVal", ""}, {"OP_VerLine", notMade}});
    ExpectConditions({{"OpeningsRat=IsNotCheckable", 1}});
}

struct NotchTextCase {
    int notchCase;
    const char* caseText;
    const char* slope;
    const char* kv;
    const char* line;
};

TEST_F(FrDetailReportKeysTest, TheNotch)
{
    const NotchTextCase cases[] = {
        {0, "0", "0 m", "0.387287", "Tau z,d/(Kv*f v,d) = 1.875/(0.387287*1.5) = 3.22758 > 1.0"},
        {1, "1", "0.2 m", "0.456855", "Tau z,d/(Kv*f v,d) = 1.875/(0.456855*1.5) = 2.7361 > 1.0"},
    };
    for (const NotchTextCase& c : cases) {
        input_.Notch.Case = c.notchCase;
        RunAll();
        ExpectValues({{"CUT_CaseVal", c.caseText}, {"CUT_HeVal", "200 mm"}, {"CUT_LaVal", "0.1 m"},
                      {"CUT_LbVal", c.slope}, {"CUT_KnVal", "5"}, {"CUT_KvVal", c.kv}, {"CUT_VzVal", "30 kN"},
                      {"CUT_TauVal", "1.875 MPa"}, {"CUT_fvdVal", "1.5 MPa"}, {"CUT_VerLine", c.line}});
        ExpectConditions({{"CutsRat=IsNotOK", 1}, {"MemberState=IsNotOK", 1}, {"MemberState=IsOK", 0}});
    }
    UseMember("fr_detail_glulam.json");
    EXPECT_EQ(Value("CUT_KnVal"), "6.5");
    UseMember("fr_detail_lvl.json");
    EXPECT_EQ(Value("CUT_KnVal"), "4.5");
}

// ---- conditions ----

TEST_F(FrDetailReportKeysTest, ConditionsOfARunThatPasses)
{
    // A shallow notch close to the support and a high fv,d: every ratio at most 1.
    input_.Notch.He = 0.29;
    input_.Notch.X = 0.01;
    record_.Fvd = 10.0e6;
    RunAll();
    ASSERT_LE(fr_.Notch().Ratio, 1.0);
    ExpectConditions({
        {"MemberState=IsOK", 1},   {"MemberState=IsNotOK", 0}, {"TransComp=IsOK", 1},    {"TransComp=IsNotOK", 0},
        {"TransCompView=Case1", 1}, {"Openings=IsOK", 1},       {"OpeningsView=Case1", 1}, {"Cuts=IsOK", 1},
        {"TransCompRat=IsOK", 1},  {"OpeningsRat=IsOK", 1},    {"CutsRat=IsOK", 1},      {"IsAs=NotOK", 1},
        {"IsAs=IsNotOK", 0},       {"IsLs=NotOK", 1},          {"IsL1=NotOK", 1},        {"IsLef=NotOK", 1},
    });
    input_.Openings.Shape = 1;
    input_.TransComp.Enabled = false;
    ExpectConditions({{"OpeningsView=Case2", 1}, {"TransComp=IsNotOK", 1}});
}

// The solid beam has h = 2.5 b exactly: both faces show "Case3".
TEST_F(FrDetailReportKeysTest, TheCaseOfTheLoadedArea)
{
    const struct {
        int arrangement, twoSided;
        const char* view;
    } cases[] = {{0, 0, "Case1"}, {1, 0, "Case2"}, {1, 1, "Case3"}, {2, 0, ""}};
    for (const auto& c : cases) {
        input_.TransComp.Arrangement = c.arrangement;
        input_.TransComp.TwoSided = c.twoSided;
        EXPECT_EQ(Condition(std::string("TransCompView=") + c.view), 1) << c.view;
        EXPECT_EQ(Condition("IsL1=OK"), c.arrangement != 0 ? 1 : 0) << c.view;
        EXPECT_EQ(Condition("IsAs=OK"), 0) << c.view;
    }
}

TEST_F(FrDetailReportKeysTest, KeysOfNoConditionOrUnknownName)
{
    std::string key = "MemberState";
    EXPECT_EQ(keys_.Condition(View(), key), 0);
    EXPECT_EQ(key, "MemberState");
    key = "Unknown=";
    EXPECT_EQ(keys_.Condition(View(), key), 1);
    EXPECT_EQ(key, "Unknown=");
    key = "Unknown=IsOK";
    EXPECT_EQ(keys_.Condition(View(), key), 0);
}

// Before any run the zeroed record of the holder is bound: nothing is switched on and the member
// has no verdict.
TEST_F(FrDetailReportKeysTest, BeforeAnyRun)
{
    input_ = timberfw::EC5_DetailInput{};
    ExpectConditions({{"TransComp=IsNotOK", 1}, {"Openings=IsNotOK", 1}, {"Cuts=IsNotOK", 1},
                      {"MemberState=IsOK", 0}, {"MemberState=IsNotOK", 0}});
    ExpectValues({{"TC_VerLine", ""}, {"CUT_VerLine", ""}, {"OP_VzVal", ""}, {"TC_LoadVal", "0 kN"},
                  {"MemberNotCheckable", ""}});
    EXPECT_EQ(keys_.Count(View(), "OpeningsCount"), 0);
}

// A refused compression: no check was made, nothing reads as satisfied nor as failed, and each
// line and the verdict say why; none of the values the run did not reach shows a 0.
TEST_F(FrDetailReportKeysTest, ARefusedRun)
{
    input_.TransComp.Arrangement = 1;
    input_.TransComp.TwoSided = 1;
    input_.TransComp.Ls = 0.1;
    SwitchOn(true, true, true);
    ASSERT_EQ(fr_.DetailChecks_Run(), woodfr::kFrTcEdgeBelowDepth);
    for (const char* state : {"TransCompRat", "OpeningsRat", "CutsRat", "MemberState"}) {
        const std::string name = state;
        ExpectConditions({{(name + "=IsOK").c_str(), 0}, {(name + "=IsNotOK").c_str(), 0},
                          {(name + "=IsNotCheckable").c_str(), 1}});
    }
    const char* notMade = "not checkable: t21867";
    ExpectValues({{"TC_VerLine", notMade}, {"OP_VerLine", notMade}, {"CUT_VerLine", notMade},
                  {"MemberNotCheckable", notMade}, {"TC_Kc90Val", ""}, {"TC_Sigc90Val", ""}, {"OP_KholVal", ""},
                  {"OP_VzVal", ""}, {"CUT_CaseVal", ""}, {"CUT_HeVal", ""}, {"CUT_LbVal", ""}, {"CUT_VzVal", ""}});
}

// Openings switched on without a position (a stored input the dialog never validated): no opening
// was checked, so the checks are not checkable, never passed.
TEST_F(FrDetailReportKeysTest, OpeningsOnWithoutAPositionNeverPass)
{
    SwitchOn(false, true, false);
    input_.Openings.Positions.clear();
    input_.Openings.Sizes.clear();
    fr_.DetailChecks_Run();
    ExpectConditions({{"MemberState=IsOK", 0}, {"MemberState=IsNotOK", 0}, {"MemberState=IsNotCheckable", 1}});
}

// l = 0.5: kl = 0.38, kc,90 = 0.418 held at 1; sigma = 120000/(0.12 * 0.5) = 2 MPa = fc,90,d.
TEST_F(FrDetailReportKeysTest, ARatioOfExactlyOneIsSatisfied)
{
    input_.TransComp.L = 0.5;
    input_.TransComp.F = 120000.0;
    RunAll();
    ASSERT_EQ(fr_.TransComp().Ratio, 1.0);
    EXPECT_EQ(Value("TC_VerLine"), "Sig c,90,d/(Kc,90*f c,90,d) = 2/(1*2) = 1 < 1.0");
    ExpectConditions({{"TransCompRat=IsOK", 1}});
}

// ---- the template ----

std::set<std::string> AllFrReportFields()
{
    std::set<std::string> fields = {"text Title", "text Title_Norm", "text Title_BarNo", "text BarNo", "text OK",
                                    "text NotOK", "table OpeningsCount", "value TransCompTitle",
                                    "value OpeningsTitle", "value CutsTitle", "value OP_NumName",
                                    "value TC_VerLine", "value OP_VerLine", "value CUT_VerLine",
                                    "value TC_Kc90Form", "value TC_HightVal", "value TC_HightDesc",
                                    "value CUT_KnVal", "value CUT_KnDesc",
                                    "condition MemberState=IsNotCheckable", "value MemberNotCheckable"};
    for (const char* name : {"MemberState", "TransComp", "Openings", "Cuts", "TransCompRat", "OpeningsRat", "CutsRat"}) {
        fields.insert(std::string("condition ") + name + "=IsOK");
        fields.insert(std::string("condition ") + name + "=IsNotOK");
    }
    for (const char* c : {"Case1", "Case2", "Case3", "Case4"}) fields.insert(std::string("condition TransCompView=") + c);
    for (const char* c : {"Case1", "Case2"}) fields.insert(std::string("condition OpeningsView=") + c);
    for (const char* c : {"IsL1", "IsLs", "IsAs", "IsLef"}) fields.insert(std::string("condition ") + c + "=OK");
    timberfwtest::InsertQuantityFields(fields, {
        {"TC_", {"Lef", "LengthL", "LengthL1", "Dista", "LengthLs", "Distas", "Load", "Kc90", "Sigc90", "fc90"}},
        {"OP_", {"PosLi", "Diam", "Width", "Higth", "Khol", "Vz", "Tau", "fvd"}},
        {"CUT_", {"Case", "He", "La", "Lb", "Kv", "Vz", "Tau", "fvd"}},
    });
    return fields;
}

TEST_F(FrDetailReportKeysTest, TheTemplateAsksEveryKeyOnceAndTheChecksKnowEach)
{
    RunAll();
    const std::set<std::string> asked =
        probe_.AskTemplate(test_paths::FromBin(WOODFR_REPORTS_DIR) + "woodfr_dr.rtf", 2);
    EXPECT_EQ(asked, AllFrReportFields());
}

}  // namespace

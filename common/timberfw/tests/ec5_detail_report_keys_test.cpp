// The keys of the detailed report of a timber member. The checks run on the beam of
// detail_beam_fixture.h; every text below is worked by hand from its results in the display
// units of the reference host (SI: m, mm, kN, MPa, six significant digits).
//
// Compression perpendicular to the grain, a = 0.2, l = 0.015, l1 = 0.3, F = -3600 N, b = 0.12:
//   kc,90 = 1.8; sigma = 3600 / (0.12 * 0.015) = 2.0e6 Pa = 2 MPa; ratio = 2/(1.8 * 2) = 0.555556.
// Openings at 0.25 and 0.75 of L = 4.0 m (1 m and 3 m), d = 0.03 and 0.06 m:
//   0: V = 30 - 12 = 18 kN, khol = 0.999445 * 0.5625 = 0.5621878, tau = 27000/0.0324 Pa
//      = 0.833333 MPa, ratio = 0.833333/(0.5621878 * 1.5) = 0.988203.
//   1: V = |30 - 36| = 6 kN, tau = 9000/(0.12 * 0.24) = 312500 Pa = 0.3125 MPa,
//      ratio = 0.3125/(0.2278125 * 1.5) = 0.914495.
// Notch x = 0.1, he = 0.2, slope length 0.2: V = 30 kN at the start, tau = 45000/0.024 Pa
//   = 1.875 MPa; right-angled kv = 5/12.910336 = 0.387287, ratio 1.875/(0.387287 * 1.5) = 3.22758;
//   inclined (i = 2) kv = 5 * 1.1796292/12.910336 = 0.456855, ratio 2.7361.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/ec5_detail_report_view.h"
#include "common/timberfw/lang_dll_holder.h"
#include "common/timberfw/tests/detail_checks_fixture.h"
#include "common/timberfw/tests/detail_report_probe.h"
#include "host/memberrun/report_template.h"
#include "platform/testing/test_paths.h"

namespace {

using timberfwtest::DetailConditionCase;
using timberfwtest::DetailValueCase;
using ValueCase = DetailValueCase;
using ConditionCase = DetailConditionCase;

// Every text the keys read: names and descriptions, the words of the detailed checks, and why a
// check was not made.
std::vector<int> TestLanguageIds()
{
    std::vector<int> ids = {21057, 21061, 21271, 21272, 21771, 21791, 21803, 21804};
    for (int id = 21291; id <= 21337; ++id) ids.push_back(id);
    for (int id = 21860; id <= 21868; ++id) ids.push_back(id);
    return ids;
}

class DetailReportKeysTest : public timberfwtest::DetailChecksFixture {
protected:
    void SetUp() override
    {
        DetailChecksFixture::SetUp();
        ASSERT_TRUE(language_.Loaded());
        context_.Init(&data_, &holder_, &record_, nullptr);
    }

    void SetTransComp(double l, double f)
    {
        input_.TransComp = {.Angle = 0.0, .A = 0.2, .L = l, .L1 = 0.3, .F = f, .Enabled = true};
    }
    void SetOpenings()
    {
        input_.Openings = {.PositionMode = 0, .Positions = {0.25, 0.75, 0.5}, .Sizes = {0.03, 0.06},
                           .MemberLength = 4.0, .Enabled = 1};
    }
    void SetNotch(int notchCase)
    {
        input_.Notch = {.Case = notchCase, .X = 0.1, .SlopeLength = 0.2, .He = 0.2, .Enabled = true};
    }

    std::string Value(const std::string& key) const { return probe_.Value(key); }
    void ExpectValues(std::initializer_list<ValueCase> cases) const { probe_.ExpectValues(cases); }
    int Condition(const std::string& key) const { return probe_.Condition(key); }
    void ExpectConditions(const std::vector<ConditionCase>& cases) const { probe_.ExpectConditions(cases); }

    timberfwtest::DetailKeysLanguage language_{"detailkeys", TestLanguageIds()};
    timberfw::LangDllHolder& holder_ = language_.Holder();
    timberfwtest::DetailKeyProbe probe_{
        [this](const std::string& key, std::string& text, std::string& second) {
            return checks_.ValueKey(key, text, second);
        },
        [this](std::string& key) { return checks_.ConditionKey(key); },
        [this](std::string& key) { return checks_.TitleKey(key); },
        [this](const std::string& key) { return checks_.CountKey(key); }};
};

// ---- template, texts and titles ----

TEST_F(DetailReportKeysTest, TemplateName)
{
    std::string name = "old";
    checks_.GetTemplateName(name);
    EXPECT_EQ(name, "timberfw_dr.rtf");
}

TEST_F(DetailReportKeysTest, NamesAndDescriptionsAreLanguageTexts)
{
    const ValueCase cases[] = {
        {"TransCompTitle", "t21294"},   {"TC_AngleName", "t21297"},     {"TC_AngleDesc", "t21296"},
        {"TC_LengthLName", "t21299"},   {"TC_LengthLDesc", "t21298"},   {"TC_LengthL1Name", "t21301"},
        {"TC_LengthL1Desc", "t21300"},  {"TC_DistaName", "t21303"},     {"TC_DistaDesc", "t21302"},
        {"TC_LoadName", "t21305"},      {"TC_LoadDesc", "t21304"},      {"TC_Kc90Name", "t21307"},
        {"TC_Kc90Desc", "t21306"},      {"TC_Sigc90Name", "t21309"},    {"TC_Sigc90Desc", "t21308"},
        {"TC_fc90Name", "t21272 ="},    {"TC_fc90Desc", "t21271"},      {"OpeningsTitle", "t21310"},
        {"OP_PosLiName", "t21312"},     {"OP_PosLiDesc", "t21311"},     {"OP_DiamName", "t21314"},
        {"OP_DiamDesc", "t21313"},      {"OP_WidthName", "t21316"},     {"OP_WidthDesc", "t21315"},
        {"OP_HigthName", "t21318"},     {"OP_HigthDesc", "t21317"},     {"OP_KholName", "t21320"},
        {"OP_KholDesc", "t21319"},      {"OP_VzName", "t21322"},        {"OP_VzDesc", "t21321"},
        {"OP_TauName", "t21324"},       {"OP_TauDesc", "t21323"},       {"OP_fvdName", "t21057 ="},
        {"OP_fvdDesc", "t21061"},       {"CutsTitle", "t21325"},        {"CUT_CaseName", "t21327"},
        {"CUT_CaseDesc", "t21326"},     {"CUT_HeName", "t21329"},       {"CUT_HeDesc", "t21328"},
        {"CUT_LaName", "t21331"},       {"CUT_LaDesc", "t21330"},       {"CUT_LbName", "t21333"},
        {"CUT_LbDesc", "t21332"},       {"CUT_KvName", "t21335"},       {"CUT_KvDesc", "t21334"},
        {"CUT_VzName", "t21337"},       {"CUT_VzDesc", "t21336"},       {"CUT_TauName", "t21324"},
        {"CUT_TauDesc", "t21323"},      {"CUT_fvdName", "t21057 ="},    {"CUT_fvdDesc", "t21061"},
    };
    for (const bool calculated : {false, true}) {
        checks_.SetInput(calculated ? &input_ : nullptr);
        checks_.DetailChecks_Run();
        for (const ValueCase& c : cases) EXPECT_EQ(Value(c.key), c.text) << c.key << " calculated " << calculated;
    }
}

TEST_F(DetailReportKeysTest, TitleKeysReplaceTheKeyText)
{
    const ValueCase cases[] = {
        {"Title", "t21291"}, {"Title_Norm", "t21292"}, {"Title_BarNo", "t21293"},
        {"BarNo", "4"},  // forces item 9: "itemNumber" of detail_beam.json
        {"OK", "t21803"},    {"NotOK", "t21804"},
    };
    for (const ValueCase& c : cases) {
        std::string key = c.key;
        EXPECT_EQ(checks_.TitleKey(key), 1) << c.key;
        EXPECT_EQ(key, c.text) << c.key;
    }
    for (const char* unknown : {"title", "Title ", "TransCompTitle", "", "BarNumber"}) {
        std::string key = unknown;
        EXPECT_EQ(checks_.TitleKey(key), 0) << unknown;
        EXPECT_EQ(key, unknown);
    }
}

TEST_F(DetailReportKeysTest, AMemberNumberTheHostCannotGiveIsEmpty)
{
    timberfw::EC5_Context noHost;
    noHost.Init(nullptr, &holder_, &record_, nullptr);
    const timberfw::EC5_DetailChecks checks(noHost);
    std::string key = "BarNo";
    EXPECT_EQ(checks.TitleKey(key), 1);
    EXPECT_EQ(key, "");
}

// ---- values and lines of the three checks ----

TEST_F(DetailReportKeysTest, CompressionPerpendicularToTheGrain)
{
    SetTransComp(0.015, -3600.0);
    checks_.DetailChecks_Run();
    ExpectValues({{"TC_AngleVal", "0 deg"}, {"TC_LengthLVal", "0.015 m"}, {"TC_LengthL1Val", "0.3 m"},
                  {"TC_DistaVal", "0.2 m"},
                  // kept as the host always showed it: 3600 N * 1 (m) * 0.001 (kN), labelled kN/m
                  {"TC_LoadVal", "3.6 kN/m"}, {"TC_Kc90Val", "1.8"}, {"TC_Sigc90Val", "2 MPa"},
                  {"TC_fc90Val", "2 MPa"},
                  {"TC_VerLine", "Sig c,90,d/(Kc,90*f c,90,d) = 2/(1.8*2) = 0.555556 < 1.0"}});
}

TEST_F(DetailReportKeysTest, EachOpeningByTheCurrentIndex)
{
    SetOpenings();
    checks_.DetailChecks_Run();
    checks_.SetCurrentOpening(0);
    ExpectValues({{"OP_NumName", "Opening %s 1"}, {"OP_PosLiVal", "1 m"}, {"OP_DiamVal", "30 mm"},
                  {"OP_WidthVal", "120 mm"}, {"OP_HigthVal", "300 mm"}, {"OP_KholVal", "0.562188"},
                  {"OP_VzVal", "18 kN"}, {"OP_TauVal", "0.833333 MPa"}, {"OP_fvdVal", "1.5 MPa"},
                  {"OP_VerLine", "Tau z,d /(Khol*f v,d) = 0.833333/(0.562188*1.5) = 0.988203 < 1.0"}});
    checks_.SetCurrentOpening(1);
    ExpectValues({{"OP_NumName", "Opening %s 2"}, {"OP_PosLiVal", "3 m"}, {"OP_DiamVal", "60 mm"},
                  {"OP_VzVal", "6 kN"}, {"OP_TauVal", "0.3125 MPa"}});
    EXPECT_NE(Value("OP_VerLine").find(") = 0.914495 < 1.0"), std::string::npos) << Value("OP_VerLine");
}

TEST_F(DetailReportKeysTest, PositionsInMetresAreShownAsGiven)
{
    input_.Openings = {.PositionMode = 1, .Positions = {1.0}, .Sizes = {0.03}, .MemberLength = 4.0, .Enabled = 1};
    checks_.DetailChecks_Run();
    EXPECT_EQ(Value("OP_PosLiVal"), "1 m");
    EXPECT_EQ(Value("OP_VzVal"), "18 kN") << "1 m of 4 m is x = 0.25";
}

// An index the host sets outside the results answers as an empty list: empty values and lines,
// no match of its condition. The name and the strength do not read the list.
TEST_F(DetailReportKeysTest, AnOpeningIndexOutsideTheResultsAnswersEmpty)
{
    SetOpenings();
    checks_.DetailChecks_Run();
    struct IndexCase {
        SHORT index;
        const char* number;
        const char* position;  // the input has a third position without a size
    };
    const IndexCase cases[] = {{2, "Opening %s 3", "2 m"}, {3, "Opening %s 4", ""}, {-1, "Opening %s 0", ""},
                               {32767, "Opening %s 32768", ""}, {-32768, "Opening %s -32767", ""}};
    for (const IndexCase& c : cases) {
        checks_.SetCurrentOpening(c.index);
        SCOPED_TRACE(c.index);
        ExpectValues({{"OP_NumName", c.number}, {"OP_PosLiVal", c.position}, {"OP_DiamVal", ""},
                      {"OP_WidthVal", ""}, {"OP_HigthVal", ""}, {"OP_KholVal", ""}, {"OP_VzVal", ""},
                      {"OP_TauVal", ""}, {"OP_fvdVal", "1.5 MPa"}, {"OP_VerLine", ""}});
        EXPECT_EQ(Condition("OpeningsRat=IsOK"), 0);
        EXPECT_EQ(Condition("OpeningsRat=IsNotOK"), 0);
        EXPECT_EQ(Condition("OpeningsRat="), 0);
        // As the verdict weighs an opening the run left no result of: not made.
        EXPECT_EQ(Condition("OpeningsRat=IsNotCheckable"), 1);
    }
}

struct NotchKeyCase {
    int notchCase;
    const char* caseText;
    const char* kv;
    const char* line;
};

TEST_F(DetailReportKeysTest, NotchInBothForms)
{
    const NotchKeyCase cases[] = {
        {timberfw::kNotchRightAngled, "1", "0.387287", "Tau z,d/(Kv*f v,d) = 1.875/(0.387287*1.5) = 3.22758 > 1.0"},
        {timberfw::kNotchInclined, "2", "0.456855", "Tau z,d/(Kv*f v,d) = 1.875/(0.456855*1.5) = 2.7361 > 1.0"},
    };
    for (const NotchKeyCase& c : cases) {
        SetNotch(c.notchCase);
        checks_.DetailChecks_Run();
        SCOPED_TRACE(c.notchCase);
        ExpectValues({{"CUT_CaseVal", c.caseText}, {"CUT_HeVal", "200 mm"}, {"CUT_LaVal", "0.1 m"},
                      {"CUT_LbVal", "0.2 m"}, {"CUT_KvVal", c.kv}, {"CUT_VzVal", "30 kN"},
                      {"CUT_TauVal", "1.875 MPa"}, {"CUT_fvdVal", "1.5 MPa"}, {"CUT_VerLine", c.line}});
    }
}

// fc,90,d = 3600/(0.12 * 0.015) makes sigma / (1.0 * fc,90,d) exactly 1 with l1 = 0.15 (kc,90 1.0).
TEST_F(DetailReportKeysTest, ARatioOfExactlyOnePasses)
{
    input_.TransComp = {.Angle = 0.0, .A = 0.2, .L = 0.015, .L1 = 0.15, .F = 3600.0, .Enabled = true};
    record_.Fc90d = 3600.0 / (0.12 * 0.015);
    checks_.DetailChecks_Run();
    ASSERT_EQ(checks_.TransCompResult().Ratio, 1.0);
    EXPECT_EQ(Value("TC_VerLine"), "Sig c,90,d/(Kc,90*f c,90,d) = 2/(1*2) = 1 < 1.0");
    EXPECT_EQ(Condition("TransCompRat=IsOK"), 1);
}

TEST(DetailComparison, GreaterOnlyAboveOneInMagnitude)
{
    struct Case {
        double ratio;
        char comparison;
    };
    const Case cases[] = {
        {0.0, '<'},  {1.0, '<'},   {-1.0, '<'}, {1.0000001, '>'}, {-1.0000001, '>'}, {3.2, '>'},
        {std::numeric_limits<double>::quiet_NaN(), '>'}, {std::numeric_limits<double>::infinity(), '>'},
    };
    for (const Case& c : cases) EXPECT_EQ(timberfw::DetailComparison(c.ratio), c.comparison) << c.ratio;
}

// The strengths are read from the record when the key is asked.
TEST_F(DetailReportKeysTest, StrengthsAreReadAtTheRequest)
{
    record_.Fc90d = 2.5e6;
    record_.Fvd = 3.0e6;
    ExpectValues({{"TC_fc90Val", "2.5 MPa"}, {"OP_fvdVal", "3 MPa"}, {"CUT_fvdVal", "3 MPa"}});
}

// ---- condition keys ----

struct ConditionScenario {
    const char* name;
    bool transComp, openings, notch;
    double load;  // F of the transverse compression
    std::vector<ConditionCase> cases;
};

// Transverse compression 3600 N passes (0.555556), 36000 N fails (5.55556); both openings pass
// (0.988203, 0.914495); the right-angled notch fails (3.22758). A check that is off made nothing:
// no answer of its ratio key matches.
TEST_F(DetailReportKeysTest, ConditionsFollowTheSwitchesAndTheRatios)
{
    const ConditionScenario scenarios[] = {
        {"all off", false, false, false, 3600.0,
         {{"MemberState=IsOK", 1}, {"MemberState=IsNotOK", 0}, {"TransComp=IsOK", 0}, {"TransComp=IsNotOK", 1},
          {"Openings=IsNotOK", 1}, {"Cuts=IsNotOK", 1}, {"TransCompRat=IsOK", 0}, {"CutsRat=IsOK", 0},
          {"TransCompRat=IsNotCheckable", 0}, {"OpeningsRat=IsOK", 0}, {"OpeningsRat=IsNotOK", 0}}},
        {"openings only", false, true, false, 3600.0,
         {{"MemberState=IsOK", 1}, {"TransComp=IsNotOK", 1}, {"Openings=IsOK", 1}, {"Openings=IsNotOK", 0},
          {"Cuts=IsNotOK", 1}, {"OpeningsRat=IsOK", 1}, {"OpeningsRat=IsNotOK", 0}, {"CutsRat=IsOK", 0}}},
        {"all on, the notch fails", true, true, true, 3600.0,
         {{"MemberState=IsNotOK", 1}, {"MemberState=IsOK", 0}, {"TransComp=IsOK", 1}, {"Openings=IsOK", 1},
          {"Cuts=IsOK", 1}, {"TransCompRat=IsOK", 1}, {"OpeningsRat=IsOK", 1}, {"CutsRat=IsNotOK", 1},
          {"CutsRat=IsOK", 0}}},
        {"a failing check stays switched on", true, false, false, 36000.0,
         {{"TransComp=IsOK", 1}, {"TransCompRat=IsNotOK", 1}, {"TransCompRat=IsOK", 0},
          {"MemberState=IsNotOK", 1}}},
        {"values are compared exactly", true, false, false, 3600.0,
         {{"TransComp=isok", 0}, {"TransComp=IsOK ", 0}, {"TransComp=", 0}, {"MemberState=IsOK=", 0}}},
    };
    for (const ConditionScenario& s : scenarios) {
        SetTransComp(0.015, s.load);
        input_.TransComp.Enabled = s.transComp;
        SetOpenings();
        input_.Openings.Enabled = s.openings ? 1 : 0;
        SetNotch(timberfw::kNotchRightAngled);
        input_.Notch.Enabled = s.notch;
        checks_.DetailChecks_Run();
        SCOPED_TRACE(s.name);
        ExpectConditions(s.cases);
    }
}

// The dialog may leave fewer or more positions in the input than the last run checked.
TEST_F(DetailReportKeysTest, MemberStateWeighsOpeningsUpToTheNumberOfPositions)
{
    // Second opening at x = 0, d = 0.2: r = 2/3, khol = 1.62/2.466667^2 * 0.5625 = 0.149771,
    // tau = 1.5 * 30000/(0.12 * 0.1) = 3.75 MPa, ratio = 3.75/(0.149771 * 1.5) = 16.69.
    input_.Openings = {.PositionMode = 0, .Positions = {0.25, 0.0}, .Sizes = {0.03, 0.2}, .MemberLength = 4.0,
                       .Enabled = 1};
    checks_.DetailChecks_Run();
    ExpectConditions({{"MemberState=IsNotOK", 1}});
    input_.Openings.Positions.resize(1);
    ExpectConditions({{"MemberState=IsOK", 1}, {"MemberState=IsNotOK", 0}});
    // Switched on with no position, or with a position the run left without a result: nothing was
    // checked there, which neither passes nor fails; the result left failing still fails.
    input_.Openings.Positions.clear();
    ExpectConditions({{"MemberState=IsOK", 0}, {"MemberState=IsNotOK", 0}, {"MemberState=IsNotCheckable", 1}});
    EXPECT_EQ(Value("MemberNotCheckable"), "not checkable: t21867");
    input_.Openings.Positions = {0.25};
    input_.Openings.Sizes = {0.03};
    checks_.DetailChecks_Run();
    ExpectConditions({{"MemberState=IsOK", 1}});
    input_.Openings.Positions.push_back(0.75);
    input_.Openings.Sizes.push_back(0.03);
    ExpectConditions({{"MemberState=IsOK", 0}, {"MemberState=IsNotOK", 0}, {"MemberState=IsNotCheckable", 1}});
}

// A check that could not be evaluated never reads as passed, nor as failed: its ratio condition
// and the verdict of the checks are "IsNotCheckable", its line and the verdict's say why, and it
// shows its input alone. Beside a check that fails, the checks fail.
TEST_F(DetailReportKeysTest, ACheckNotCheckableIsNeverPassed)
{
    struct Case {
        const char* name;
        void (*setInput)(timberfw::EC5_DetailInput&);
        const char* condition;
        const char* line;
        const char* reason;
        std::vector<ValueCase> values;  // input shown, and computed values left empty
    };
    const Case cases[] = {
        {"no loaded length under a load",
         [](timberfw::EC5_DetailInput& in) {
             in.TransComp = {.Angle = 0.0, .A = 0.2, .L = 0.0, .L1 = 0.3, .F = 3600.0, .Enabled = true};
         },
         "TransCompRat", "TC_VerLine", "not checkable: t21860",
         {{"TC_LengthLVal", "0 m"}, {"TC_DistaVal", "0.2 m"}, {"TC_Kc90Val", ""}, {"TC_Sigc90Val", ""}}},
        {"an opening beyond the member end",
         [](timberfw::EC5_DetailInput& in) {
             in.Openings = {.PositionMode = 0, .Positions = {1.5}, .Sizes = {0.03}, .MemberLength = 4.0,
                            .Enabled = 1};
         },
         "OpeningsRat", "OP_VerLine", "not checkable: t21863",
         {{"OP_DiamVal", "30 mm"}, {"OP_WidthVal", ""}, {"OP_HigthVal", ""}, {"OP_KholVal", ""}, {"OP_VzVal", ""},
          {"OP_TauVal", ""}}},
        {"no depth at the notch",
         [](timberfw::EC5_DetailInput& in) {
             in.Notch = {.Case = 0, .X = 0.1, .SlopeLength = 0.0, .He = 0.0, .Enabled = true};
         },
         "CutsRat", "CUT_VerLine", "not checkable: t21860",
         {{"CUT_HeVal", "0 mm"}, {"CUT_LaVal", "0.1 m"}, {"CUT_KvVal", ""}, {"CUT_VzVal", ""}, {"CUT_TauVal", ""}}},
    };
    for (const Case& c : cases) {
        input_ = timberfw::EC5_DetailInput{};
        c.setInput(input_);
        checks_.DetailChecks_Run();
        SCOPED_TRACE(c.name);
        const bool notCheckable = checks_.TransCompResult().NotCheckable != timberfw::EC5_DetailReason::kNone ||
                                  checks_.NotchResult().NotCheckable != timberfw::EC5_DetailReason::kNone ||
                                  (!checks_.OpeningResults().empty() &&
                                   checks_.OpeningResults()[0].NotCheckable != timberfw::EC5_DetailReason::kNone);
        ASSERT_TRUE(notCheckable);
        const std::string name = c.condition;
        ExpectConditions({{(name + "=IsOK").c_str(), 0}, {(name + "=IsNotOK").c_str(), 0},
                          {(name + "=IsNotCheckable").c_str(), 1}, {"MemberState=IsOK", 0},
                          {"MemberState=IsNotOK", 0}, {"MemberState=IsNotCheckable", 1}});
        EXPECT_EQ(Value(c.line), c.reason);
        EXPECT_EQ(Value("MemberNotCheckable"), c.reason);
        for (const ValueCase& v : c.values) EXPECT_EQ(Value(v.key), v.text) << v.key;
        // The right-angled notch beside it fails (3.22758): the checks fail.
        if (!input_.Notch.Enabled) {
            SetNotch(timberfw::kNotchRightAngled);
            checks_.DetailChecks_Run();
            ExpectConditions({{"MemberState=IsNotOK", 1}, {"MemberState=IsNotCheckable", 0}});
            EXPECT_EQ(Value("MemberNotCheckable"), "");
        }
    }
}

// The reason of the checks is the first check's not made, also beside openings switched on without
// a position; the host's cause of a check not made follows its reason in its line and in the
// verdict's, never in a check that was made, and the next run forgets it.
TEST_F(DetailReportKeysTest, TheFirstReasonStandsWithTheHostsCause)
{
    SetTransComp(0.0, 3600.0);  // no loaded length under a load: t21860
    input_.Openings = {.PositionMode = 0, .Positions = {}, .Sizes = {}, .MemberLength = 4.0, .Enabled = 1};
    SetNotch(timberfw::kNotchRightAngled);
    input_.Notch.Enabled = false;
    checks_.DetailChecks_Run();
    EXPECT_EQ(Value("MemberNotCheckable"), "not checkable: t21860");
    checks_.PutHostCause(timberfw::kDetailPartCompression, 0, "from the file: no point");
    EXPECT_EQ(Value("TC_VerLine"), "not checkable: t21860; from the file: no point");
    EXPECT_EQ(Value("MemberNotCheckable"), "not checkable: t21860; from the file: no point");

    input_.Notch.Enabled = true;
    checks_.DetailChecks_Run();
    checks_.PutHostCause(timberfw::kDetailPartNotch, 0, "from the file: no point");
    EXPECT_EQ(Value("CUT_VerLine"), "Tau z,d/(Kv*f v,d) = 1.875/(0.387287*1.5) = 3.22758 > 1.0");
    EXPECT_EQ(Value("TC_VerLine"), "not checkable: t21860");
}

// ---- before the first calculation: nothing to read, an empty list ----

TEST_F(DetailReportKeysTest, BeforeTheFirstCalculationKeysAnswerAsAnEmptyList)
{
    checks_.SetInput(nullptr);
    checks_.DetailChecks_Run();
    for (const char* name : {"MemberState", "TransComp", "Openings", "Cuts", "TransCompRat", "OpeningsRat", "CutsRat"}) {
        const std::string key(name);
        ExpectConditions({{(key + "=IsOK").c_str(), 0}, {(key + "=IsNotOK").c_str(), 0}, {(key + "=").c_str(), 0}});
    }
    EXPECT_EQ(checks_.CountKey("OpeningsCount"), 0);
    ExpectValues({{"TC_AngleVal", ""},  {"TC_LengthLVal", ""}, {"TC_LengthL1Val", ""}, {"TC_DistaVal", ""},
                  {"TC_LoadVal", ""},   {"TC_Kc90Val", ""},    {"TC_Sigc90Val", ""},   {"TC_VerLine", ""},
                  {"OP_PosLiVal", ""},  {"OP_DiamVal", ""},    {"OP_WidthVal", ""},    {"OP_HigthVal", ""},
                  {"OP_KholVal", ""},   {"OP_VzVal", ""},      {"OP_TauVal", ""},      {"OP_VerLine", ""},
                  {"CUT_CaseVal", ""},  {"CUT_HeVal", ""},     {"CUT_LaVal", ""},      {"CUT_LbVal", ""},
                  {"CUT_KvVal", ""},    {"CUT_VzVal", ""},     {"CUT_TauVal", ""},     {"CUT_VerLine", ""},
                  {"OP_NumName", "Opening %s 1"}, {"TC_fc90Val", "2 MPa"}, {"OP_fvdVal", "1.5 MPa"},
                  {"CUT_fvdVal", "1.5 MPa"}});
}

// ---- count and unknown keys ----

TEST_F(DetailReportKeysTest, OpeningsCountIsTheNumberOfPositions)
{
    SetOpenings();
    input_.Openings.Enabled = 0;
    checks_.DetailChecks_Run();
    EXPECT_EQ(checks_.CountKey("OpeningsCount"), 3) << "counted also when the check is off";
    for (const char* other : {"openingsCount", "OpeningsCount ", "Openings", "", "Rows"})
        EXPECT_EQ(checks_.CountKey(other), 0) << other;
}

TEST_F(DetailReportKeysTest, ConditionKeysTheReportDoesNotKnowKeepTheirText)
{
    const ConditionCase cases[] = {
        {"NoEquals", 0}, {"MemberState", 0}, {"Unknown=", 1}, {"=", 1}, {"Unknown=IsOK", 0}, {"memberstate=IsOK", 0},
        {"", 0},
    };
    checks_.DetailChecks_Run();
    for (const ConditionCase& c : cases) {
        std::string key = c.key;
        EXPECT_EQ(checks_.ConditionKey(key), c.match) << c.key;
        EXPECT_EQ(key, c.key);
    }
}

TEST_F(DetailReportKeysTest, ValueKeysTheReportDoesNotKnowLeaveTheText)
{
    checks_.DetailChecks_Run();
    for (const char* key : {"Nope", "tc_verline", "TC_VerLine ", "", "Title", "OpeningsCount", "TC_Val"}) {
        std::string text = "kept";
        std::string second = "kept too";
        EXPECT_EQ(checks_.ValueKey(key, text, second), 0) << key;
        EXPECT_EQ(text, "kept") << key;
        EXPECT_EQ(second, "kept too") << key;
    }
}

// ---- the report template ----

// Every key of the detailed report, in the reference host's form.
std::set<std::string> AllReportFields()
{
    std::set<std::string> fields = {"text Title", "text Title_Norm", "text Title_BarNo", "text BarNo", "text OK",
                                    "text NotOK", "table OpeningsCount", "value TransCompTitle",
                                    "value OpeningsTitle", "value CutsTitle", "value OP_NumName",
                                    "value TC_VerLine", "value OP_VerLine", "value CUT_VerLine",
                                    "condition MemberState=IsNotCheckable", "value MemberNotCheckable"};
    for (const char* name : {"MemberState", "TransComp", "Openings", "Cuts", "TransCompRat", "OpeningsRat", "CutsRat"}) {
        fields.insert(std::string("condition ") + name + "=IsOK");
        fields.insert(std::string("condition ") + name + "=IsNotOK");
    }
    timberfwtest::InsertQuantityFields(fields, {
        {"TC_", {"Angle", "LengthL", "LengthL1", "Dista", "Load", "Kc90", "Sigc90", "fc90"}},
        {"OP_", {"PosLi", "Diam", "Width", "Higth", "Khol", "Vz", "Tau", "fvd"}},
        {"CUT_", {"Case", "He", "La", "Lb", "Kv", "Vz", "Tau", "fvd"}},
    });
    return fields;
}

TEST_F(DetailReportKeysTest, TheTemplateAsksEveryKeyOnceAndTheChecksKnowEach)
{
    SetOpenings();
    checks_.DetailChecks_Run();
    const std::set<std::string> asked = probe_.AskTemplate(
        test_paths::FromBin(WOODEU_EXAMPLES_DIR) + "../../host/reports/woodeu_dr.rtf", 3);
    EXPECT_EQ(asked, AllReportFields());
}

}  // namespace

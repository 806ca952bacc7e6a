// Value keys of the main report whose lines do not come from a results row: language texts, the
// deflection lines, the member's verdict and the lines built from the record and definition.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/main_report_fixture.h"
#include "host/memberrun/report_template.h"
#include "modules/woodeu/catalogue/ec5_main_report_keys.h"
#include "modules/woodeu/catalogue/ec5_main_report_lines.h"
#include "platform/testing/test_paths.h"

namespace {

using timberfw::EC5_Messages;

class MainReportValuesTest : public timberfwtest::MainReportFixture {};

// The keys of the main report, in the order the report asks them.
constexpr const char* kValueKeys[] = {
    "MatGammaM", "MatBetaC", "MatFm0k", "MatFt0k", "MatFc0k", "MatFv0k", "MatFt90k", "MatFc90k", "MatEmean",
    "MatE005", "MatGmean", "ServClass", "CompStresses", "AllowStresses", "StresSigN", "StresSigFy",
    "StresSigFyval", "StresSigFz", "StresSigFzval", "Fire", "Methode", "MoisFull", "BurnSpeed", "ResistTime",
    "SurfProtTime", "ProtSides", "dchar", "def", "r", "perim", "b", "h", "S", "Iy", "Iz", "Wy", "Wz",
    "MsgRadius50", "MsgKmodForResin", "MsgNoAddCalcWhenFire", "StresTauY", "StresTauZ", "StresSig_mod",
    "StresSig_mad", "StresSig_t90d", "Coefficients", "CoefKm", "CoefKh", "CoefKmod", "CoefKls", "CoefKr",
    "CoefKl", "CoefKdis", "CoefKvol", "CoefKp", "Hap", "Rini", "Alfa", "StresBSigN", "StresBSigFy",
    "StresBSigFz", "StresBTau", "StresF_mad", "StresF_t90d", "StresF_c90d", "LatBuckLd", "LatBuckSigcr",
    "LatBuckLambda", "LatBuckKinst", "BuckLy", "BuckLfy", "BuckLay", "BuckLey", "BuckKy", "BuckSigcry",
    "BuckKcy", "BuckLz", "BuckLfz", "BuckLaz", "BuckLez", "BuckKz", "BuckSigcrz", "BuckKcz", "VerifLine1",
    "VerifLine2", "VerifLine3", "VerifLine4", "MemPassOrFail", "DefInstNotAnalysed", "DeflInstLineY",
    "DefInstYPass", "DeflInstYCase", "DeflInstYCaseNo", "DeflInstLineZ", "DefInstZPass", "DeflInstZCase",
    "DeflInstZCaseNo", "DeflLineY", "DefYPass", "DeflYCase", "DeflYCaseNo", "DeflLineZ", "DefZPass", "DeflZCase",
    "DeflZCaseNo", "DeflInitY", "DeflInitZ", "DisNotAnalysed", "DispLineX", "DispXPass", "DispXCase",
    "DispXCaseNo", "DispLineY", "DispYPass", "DispYCase", "DispYCaseNo",
};

// Every key is handled, also on a record in its constructed state; a context without any data
// answers every key without touching the second output.
TEST_F(MainReportValuesTest, EveryKeyIsHandledOnAConstructedRecord)
{
    const timberfw::EC5_Context empty;
    for (const char* key : kValueKeys) {
        EXPECT_NE(Value(key), "unhandled") << key;
        std::string first = "unhandled";
        std::string second = "untouched";
        EXPECT_EQ(timberfw::FillReportKeys(empty, key, first, second), 1) << key;
        EXPECT_NE(first, "unhandled") << key;
        EXPECT_EQ(second, "untouched") << key;
    }
}

// The host's template of the main report: it asks every value key, each once, and nothing the
// module does not answer; its conditions and titles are keys the module handles.
TEST_F(MainReportValuesTest, TemplateAsksEveryKey)
{
    const codecheck::ReportTemplate report =
        codecheck::LoadReportTemplate(test_paths::FromBin(WOODEU_EXAMPLES_DIR) + "../../host/reports/woodeu.rtf");
    std::vector<std::string> values;
    for (const codecheck::ReportField& field : report.fields) {
        const std::string kind = codecheck::ReportFieldKindName(field.kind);
        const std::string& key = field.key;
        SCOPED_TRACE(kind + " " + key);
        if (kind == "value") {
            values.push_back(key);
        } else if (kind == "condition") {
            std::string condition = key;
            timberfw::ConditionKeysMain(context_, condition);
            EXPECT_EQ(condition, "");
        } else {
            EXPECT_EQ(kind, "text");
            std::string title = key;
            EXPECT_EQ(timberfw::TitleKeysMain(context_, title), 1);
        }
    }
    const std::set<std::string> asked(values.begin(), values.end());
    EXPECT_EQ(asked.size(), values.size());
    EXPECT_EQ(asked, std::set<std::string>(std::begin(kValueKeys), std::end(kValueKeys)));
}

TEST_F(MainReportValuesTest, UnknownKeysWriteNothing)
{
    for (const char* key : {"Material", "MaterialName", "IsFire", "verifline1", "", "Wy ", "wy", "Rows", "BuckY"})
        EXPECT_EQ(Value(key), "unhandled") << key;
}

struct TextKey {
    const char* key;
    const char* line;
};

constexpr TextKey kTextKeys[] = {
    {"CompStresses", "Stresses"},
    {"AllowStresses", "Design strengths"},
    {"Fire", "Fire"},
    {"MsgRadius50", "radius limited"},
    {"MsgKmodForResin", "hardwood rule"},
    {"MsgNoAddCalcWhenFire", "no taper in fire"},
    {"Coefficients", "Coefficients"},
    {"DeflInstYCase", "Case:"},
    {"DeflInstZCase", "Case:"},
    {"DeflYCase", "Case:"},
    {"DeflZCase", "Case:"},
    {"DispXCase", "Case:"},
    {"DispYCase", "Case:"},
};

// Texts whatever the results: on a constructed record, and without a library empty.
TEST_F(MainReportValuesTest, TextKeys)
{
    for (const TextKey& c : kTextKeys) EXPECT_EQ(Value(c.key), c.line) << c.key;
    timberfw::ThisModule().Language().FreeLibrary();
    for (const TextKey& c : kTextKeys) EXPECT_EQ(Value(c.key), "") << c.key;
}

// Six checks switched on over L = 4 m with n = 400: the limit L/n = 0.01 m, 1 cm.
struct DeflectionSwitch {
    SHORT MEMB_Definition::*flags;
    SHORT bit;
    double MEMB_Definition::*divisor;
    double EC5_Messages::*value;
    std::string EC5_Messages::*caseText;
    double deflection;  // m
    const char* caseName;
};

const DeflectionSwitch kSwitches[] = {
    {&MEMB_Definition::DeflFlagsY, 0x1, &MEMB_Definition::FinLimitY, &EC5_Messages::DeflFinY,
     &EC5_Messages::CaseTextFinY, 0.005, "LC 1"},
    {&MEMB_Definition::DeflFlagsZ, 0x1, &MEMB_Definition::FinLimitZ, &EC5_Messages::DeflFinZ,
     &EC5_Messages::CaseTextFinZ, 0.012, "LC 2"},
    {&MEMB_Definition::DeflFlagsY, 0x4, &MEMB_Definition::InstLimitY, &EC5_Messages::DeflInstY,
     &EC5_Messages::CaseTextInstY, 0.004, "LC 3"},
    {&MEMB_Definition::DeflFlagsZ, 0x4, &MEMB_Definition::InstLimitZ, &EC5_Messages::DeflInstZ,
     &EC5_Messages::CaseTextInstZ, 0.01, "LC 4"},
    {&MEMB_Definition::DeflFlagsY, 0x2, &MEMB_Definition::DispLimitX, &EC5_Messages::DispX,
     &EC5_Messages::CaseTextDispX, 0.002, "LC 5"},
    {&MEMB_Definition::DeflFlagsZ, 0x2, &MEMB_Definition::DispLimitY, &EC5_Messages::DispY,
     &EC5_Messages::CaseTextDispY, 0.015, "LC 6"},
};

struct DeflectionKey {
    const char* key;
    const char* allOn;  // every check switched on
    const char* allOff;
};

// 0.005 m = 0.5 cm < 1 cm; 1.2 > 1; 0.4 < 1; 1 = 1 passes; 0.2 < 1; 1.5 > 1.
constexpr DeflectionKey kDeflectionValueKeys[] = {
    {"DeflLineY", "FY 0.5 cm < L/400 = 1 cm", ""},
    {"DefYPass", "passed", ""},
    {"DeflYCaseNo", "LC 1", ""},
    {"DeflLineZ", "FZ 1.2 cm > L/400 = 1 cm", ""},
    {"DefZPass", "failed", ""},
    {"DeflZCaseNo", "LC 2", ""},
    {"DeflInstLineY", "IY 0.4 cm < L/400 = 1 cm", ""},
    {"DefInstYPass", "passed", ""},
    {"DeflInstYCaseNo", "LC 3", ""},
    {"DeflInstLineZ", "IZ 1 cm < L/400 = 1 cm", ""},
    {"DefInstZPass", "passed", ""},
    {"DeflInstZCaseNo", "LC 4", ""},
    {"DispLineX", "DX 0.2 cm < L/400 = 1 cm", ""},
    {"DispXPass", "passed", ""},
    {"DispXCaseNo", "LC 5", ""},
    {"DispLineY", "DY 1.5 cm > L/400 = 1 cm", ""},
    {"DispYPass", "failed", ""},
    {"DispYCaseNo", "LC 6", ""},
    {"DefInstNotAnalysed", "", "not analysed"},
    {"DisNotAnalysed", "", "not analysed"},
};

TEST_F(MainReportValuesTest, DeflectionKeys)
{
    definition_.MemberLength = 4.0;
    for (const DeflectionKey& c : kDeflectionValueKeys) EXPECT_EQ(Value(c.key), c.allOff) << c.key;
    for (const DeflectionSwitch& s : kSwitches) {
        definition_.*s.flags |= s.bit;
        definition_.*s.divisor = 400.0;
        record_.Messages.*s.value = s.deflection;
        record_.Messages.*s.caseText = s.caseName;
    }
    for (const DeflectionKey& c : kDeflectionValueKeys) EXPECT_EQ(Value(c.key), c.allOn) << c.key;
    // A strength run that stopped leaves each deflection check, a search of its own, its words.
    record_.CheckFlags = timberfw::kFlagFireSectionGone;
    for (const DeflectionKey& c : kDeflectionValueKeys) EXPECT_EQ(Value(c.key), c.allOn) << c.key;
}

// The verdict of the point: a stopped run never passes, however small its ratio; it is not
// checkable and says why.
TEST_F(MainReportValuesTest, MemberVerdict)
{
    record_.MaxRatio = 0.5;
    record_.RatioLimit = 1.0;
    EXPECT_EQ(Value("MemPassOrFail"), "point passes");
    record_.MaxRatio = 1.0;
    EXPECT_EQ(Value("MemPassOrFail"), "point passes");
    record_.MaxRatio = 1.2;
    EXPECT_EQ(Value("MemPassOrFail"), "point fails");
    const struct {
        SHORT flag;
        const char* verdict;
    } stops[] = {{timberfw::kFlagFireSectionGone, "not checkable: section gone"},
                 {timberfw::kFlagDesignDataInvalid, "not checkable: design data not valid"},
                 {timberfw::kFlagHostDataFailed, "not checkable: host data"}};
    for (const auto& stop : stops) {
        record_.MaxRatio = 0.0;
        record_.CheckFlags = stop.flag;
        EXPECT_EQ(Value("MemPassOrFail"), stop.verdict) << stop.flag;
    }
}

// Fire section moduli: I over the smaller fibre distance (the stress lines take the larger):
// Wy,r = 3.2e-5 / min(0.08, 0.06) = 533.3 cm3, Wz,r = 9e-6 / min(0.03, 0.05) = 300 cm3.
TEST_F(MainReportValuesTest, FireSectionModuli)
{
    SetFireSection();
    EXPECT_EQ(Value("Wy"), "");
    EXPECT_EQ(Value("Wz"), "");
    record_.IsFire = 2;
    EXPECT_EQ(Value("Wy"), "");
    record_.IsFire = 1;
    EXPECT_EQ(Value("Wy"), "Wy,r = 533.3 cm3");
    EXPECT_EQ(Value("Wz"), "Wz,r = 300 cm3");
    EXPECT_EQ(timberfw::ReportLineWy(context_), "Wy,r = 533.3 cm3");
    // A residual section without fibre distances has no modulus: 0, not a division by zero.
    record_.FireEy1a = record_.FireEy1b = 0.0;
    EXPECT_EQ(Value("Wy"), "Wy,r = 0 cm3");
}

struct SideCase {
    SHORT prot0, prot1, prot2, prot3;
    const char* line;
};

// The list in the order top (1), right (2), bottom (3), left (0), without separators of its own.
constexpr SideCase kSideCases[] = {
    {0, 0, 0, 0, "Protected : none"},
    {0, 1, 0, 1, "Protected : top;bottom;"},
    {1, 1, 1, 1, "Protected : top;right;bottom;left;"},
    {1, 0, 1, 0, "Protected : right;left;"},
    {2, 0, 0, 0, "Protected : "},
};

TEST_F(MainReportValuesTest, ProtectedSides)
{
    for (const SideCase& c : kSideCases) {
        SCOPED_TRACE(c.line);
        record_.FireSideProt0 = c.prot0;
        record_.FireSideProt1 = c.prot1;
        record_.FireSideProt2 = c.prot2;
        record_.FireSideProt3 = c.prot3;
        record_.IsFire = 1;
        EXPECT_EQ(Value("ProtSides"), c.line);
        record_.IsFire = 0;
        EXPECT_EQ(Value("ProtSides"), "");
    }
}

// |InitDeflY| = 0.012 m = 1.2 cm; InitDeflZ = 0.0085 m = 0.85 cm; never empty.
TEST_F(MainReportValuesTest, InitialDeflections)
{
    EXPECT_EQ(Value("DeflInitY"), "Initial   u0,y = 0 cm ");
    definition_.CodeData.InitDeflY = -0.012;
    definition_.CodeData.InitDeflZ = 0.0085;
    EXPECT_EQ(Value("DeflInitY"), "Initial   u0,y = 1.2 cm ");
    EXPECT_EQ(Value("DeflInitZ"), "Initial   u0,z = 0.85 cm ");
    timberfw::ThisModule().Language().FreeLibrary();
    // three spaces after the empty first text, then " = " after the empty symbol
    EXPECT_EQ(Value("DeflInitY"), "    = 1.2 cm ");
}

// Language texts are copied as they are, conversions and percent signs included.
TEST_F(MainReportValuesTest, LanguageTextsAreNotFormats)
{
    std::string script = timberfwtest::kMainReportScript;
    const std::string initial = "24580 \"Initial\"";
    script.replace(script.find(initial), initial.size(), "24580 \"Init %s %d %%\"");
    timberfw::ThisModule().Language().FreeLibrary();
    Write("timberfw_001.dll", script);
    ASSERT_TRUE(context_.BuildLangDllPath(1));
    definition_.CodeData.InitDeflY = 0.012;
    EXPECT_EQ(Value("DeflInitY"), "Init %s %d %%   u0,y = 1.2 cm ");
}

}  // namespace

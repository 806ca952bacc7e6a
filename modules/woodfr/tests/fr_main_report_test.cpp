// woodfr's main report: its template asks every key of the report once, and its keys answer from
// the check of woodfr's engine where they differ from woodeu's (the forces that call for the shear
// line, the initial deflections' title, the lines of its own results).
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/timberfw/ec5_results_table.h"
#include "host/memberrun/report_template.h"
#include "modules/woodfr/results/fr_deflection_lines.h"
#include "modules/woodfr/results/fr_verification_lines.h"
#include "modules/woodfr/tests/fr_main_report_fixture.h"
#include "modules/woodfr/tests/fr_test_definitions.h"
#include "platform/testing/test_paths.h"

namespace {

// The 116 value keys of woodfr's main report.
const std::set<std::string> kFrReportValueKeys = {
    "MatGammaM", "MatFm0k", "MatFt0k", "MatFc0k", "MatFv0k", "MatFt90k", "MatFc90k", "MatEmean", "MatE005",
    "MatGmean", "MatBetaC", "ServClass", "Fire", "Methode", "MoisFull", "BurnSpeed", "ResistTime", "SurfProtTime",
    "ProtSides", "r", "dchar", "def", "b", "h", "S", "Iy", "Iz", "perim", "Wy", "Wz", "MsgRadius50",
    "MsgKmodForResin", "MsgNoAddCalcWhenFire", "CompStresses", "AllowStresses", "StresSigN", "StresSigFy",
    "StresSigFz", "StresSigFyval", "StresSigFzval", "StresTauY", "StresTauZ", "StresSig_mod", "StresSig_mad",
    "StresSig_t90d", "StresBSigN", "StresBSigFy", "StresBSigFz", "StresBTau", "StresF_mad", "StresF_c90d",
    "StresF_t90d", "Coefficients", "CoefKm", "CoefKh", "CoefKmod", "CoefKls", "CoefKr", "CoefKl", "CoefKdis",
    "CoefKvol", "CoefKp", "Hap", "Rini", "Alfa", "BuckLy", "BuckLz", "BuckLfy", "BuckLfz", "BuckLay", "BuckLaz",
    "BuckSigcry", "BuckSigcrz", "BuckLey", "BuckLez", "BuckKy", "BuckKz", "BuckKcy", "BuckKcz", "LatBuckLd",
    "LatBuckSigcr", "LatBuckLambda", "LatBuckKinst", "VerifLine1", "VerifLine2", "VerifLine3", "VerifLine4",
    "MemPassOrFail", "DeflInitY", "DeflInitZ", "DeflInstYCase", "DeflInstZCase", "DeflYCase", "DeflZCase",
    "DispXCase", "DispYCase", "DeflYCaseNo", "DeflZCaseNo", "DeflInstYCaseNo", "DeflInstZCaseNo", "DispXCaseNo",
    "DispYCaseNo", "DefInstNotAnalysed", "DeflLineY", "DefYPass", "DeflInstLineY", "DefInstYPass", "DeflLineZ",
    "DefZPass", "DeflInstLineZ", "DefInstZPass", "DisNotAnalysed", "DispLineX", "DispXPass", "DispLineY",
    "DispYPass",
};

// The torsion example's beam: at mid-span Vy = 2 kN, Vz = 10 kN, Mx = 1 kN m, My = 15 kN m.
using woodfrtest::FrTorsionBeamDefinition;

constexpr const char* kFrTorsionBeam = "fr_solid_beam_torsion_combination.json";

class FrMainReportTest : public woodfrtest::FrMainReportFixture {
protected:
    // The torsion beam with the forces of its point replaced.
    void RunWithForces(const host::ForceValues& forces)
    {
        auto model = timberfwtest::LoadTestMember(kFrTorsionBeam);
        model->points.at(0).forces = forces;
        Run(model, FrTorsionBeamDefinition());
    }
};

// The host's template: each value key once, the 116 of the report and no other; every condition
// and title it asks is a key the report knows.
TEST_F(FrMainReportTest, TemplateAsksEveryKeyOnce)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    const codecheck::ReportTemplate report =
        codecheck::LoadReportTemplate(test_paths::FromBin(CODECHECK_DOCS_DIR) + "../host/reports/woodfr.rtf");
    std::vector<std::string> values;
    for (const codecheck::ReportField& field : report.fields) {
        const std::string kind = codecheck::ReportFieldKindName(field.kind);
        SCOPED_TRACE(kind + " " + field.key);
        if (kind == "value") {
            values.push_back(field.key);
            EXPECT_NE(Value(field.key), "unhandled");
        } else if (kind == "condition") {
            EXPECT_TRUE(Condition(field.key).known);
        } else {
            ASSERT_EQ(kind, "text");
            std::string title = field.key;
            EXPECT_EQ(timberfw::ThisCatalogues().mainReport.Title(context_, title), 1);
        }
    }
    EXPECT_EQ(values.size(), kFrReportValueKeys.size());
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()), kFrReportValueKeys);
}

// Names are compared exactly; woodeu's lines of buckling left out stay beside the 116.
TEST_F(FrMainReportTest, KeysOutsideTheReportAreNotAnswered)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    for (const char* key : {"verifline1", "VERIFLINE1", "Stressig_mod", "coefKr", "Material", "IsFire", "", "Wy "})
        EXPECT_EQ(Value(key), "unhandled") << key;
    for (const char* key : {"VerifLine5", "VerifLine6"}) EXPECT_NE(Value(key), "unhandled") << key;
    std::string count = "anything";
    EXPECT_EQ(timberfw::ThisCatalogues().mainReport.Count(context_, count), 0);
}

// isVerifLine1 asks for N, Vy, Vz, My or Mz; isVerifLine3 for Vy, Vz or the torsion moment Mx.
struct FrForcesCase {
    const char* what;
    host::ForceValues forces;
    const char* verifLine1;
    const char* verifLine3;
};

const FrForcesCase kFrForcesCases[] = {
    {"all of the example", {.shearY = 2e3, .shearZ = 10e3, .torsion = 1e3, .momentY = 15e3}, "ON", "ON"},
    {"torsion alone", {.torsion = 1e3}, "OFF", "ON"},
    {"bending alone", {.momentY = 15e3}, "ON", "OFF"},
    {"shear in y alone", {.shearY = 2e3}, "ON", "ON"},
    {"axial force alone", {.axial = 10e3}, "ON", "OFF"},
    {"no force", {}, "OFF", "OFF"},
};

TEST_F(FrMainReportTest, TheShearLineIsAskedForByShearOrTorsion)
{
    for (const FrForcesCase& c : kFrForcesCases) {
        SCOPED_TRACE(c.what);
        RunWithForces(c.forces);
        const auto line1 = Condition(std::string("isVerifLine1=") + c.verifLine1);
        const auto line3 = Condition(std::string("isVerifLine3=") + c.verifLine3);
        EXPECT_EQ(line1.answer, 1);
        EXPECT_EQ(line3.answer, 1);
        EXPECT_TRUE(line1.known && line3.known);
    }
}

// The conditions woodfr takes from woodeu answer as there: the deflections asked (y final and
// instantaneous, found in the combination), no buckling without compression, the force case of
// bending about y alone (case 1: a stability line, and "OFF" for the key without a name).
TEST_F(FrMainReportTest, WoodeusConditionsOverWoodfrsCheck)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    ASSERT_EQ(engine_.RecalcForCase(), 1);
    record_.Messages = engine_.GetResultsRecord().Messages;
    const struct {
        const char* key;
        int answer;
        bool known;
    } cases[] = {
        {"Dis_Def=ON", 1, true},       {"Dis_DefY=ON", 1, true},          {"Dis_DefInstY=ON", 1, true},
        {"Dis_DefZ=OFF", 1, true},     {"Dis_Dis=OFF", 1, true},          {"Buckling=OFF", 1, true},
        {"BuckY=BuckTypeY6", 1, true}, {"LaterBuck=ON", 1, true},         {"LatBT=LatBuckType0", 1, true},
        {"IsFire=OFF", 1, true},       {"isVerifLine4=OFF", 1, true},     {"=OFF", 1, false},
        {"IsFire", 0, false},          {"NoSuchName=", 1, false},         {"NoSuchName=ON", 0, false},
        {"isverifline3=ON", 0, false}, {"Dis_InitDefY=OFF", 1, true},     {"Dis_InitDefZ=OFF", 1, true},
        {"=ON", 0, false},             {"isVerifLine2=ON", 1, true},
    };
    for (const auto& c : cases) {
        const auto answer = Condition(c.key);
        EXPECT_EQ(answer.answer, c.answer) << c.key;
        EXPECT_EQ(answer.known, c.known) << c.key;
    }
}

// A deflection check asked for over a point whose load cases were not searched (the host gave
// none): the record holds no combination, and the report shows the check as not checkable and
// why, never as not analysed nor passed; so does the point's verdict.
TEST_F(FrMainReportTest, DeflectionsAskedButNotSearchedAreNotCheckable)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    ASSERT_EQ(record_.Messages.CaseTextInstY, "");
    EXPECT_EQ(Condition("Dis_DefInstY=ON").answer, 1);
    EXPECT_EQ(Condition("Dis_Def=ON").answer, 1);
    EXPECT_EQ(Value("DefInstYPass"), "not checkable: no search");
    EXPECT_EQ(Value("DeflInstYCaseNo"), "");
    EXPECT_EQ(Value("DefInstNotAnalysed"), "");
    EXPECT_EQ(Value("MemPassOrFail"), "not checkable: no search");
}

// The initial deflections carry the annex's own title (text 24616): |-12 mm| = 1.2 cm.
TEST_F(FrMainReportTest, InitialDeflectionsUnderTheAnnexTitle)
{
    MEMB_Definition definition = FrTorsionBeamDefinition();
    definition.CodeData.InitDeflY = -0.012;
    definition.CodeData.InitDeflZ = 0.0085;
    auto model = timberfwtest::LoadTestMember(kFrTorsionBeam);
    Run(model, definition);
    EXPECT_EQ(Value("DeflInitY"), "Initial FR   u0,y = 1.2 cm ");
    EXPECT_EQ(Value("DeflInitZ"), "Initial FR   u0,z = 0.85 cm ");
}

// The verification and deflection keys show woodfr's own lines.
TEST_F(FrMainReportTest, VerificationAndDeflectionKeysShowWoodfrsLines)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    ASSERT_EQ(engine_.RecalcForCase(), 1);
    record_.Messages = engine_.GetResultsRecord().Messages;
    const struct {
        const char* key;
        void (*line)(const timberfw::EC5_Context&, std::string&);
    } verification[] = {
        {"VerifLine1", woodfr::BendingAxialLines},
        {"VerifLine2", woodfr::StabilityLines},
        {"VerifLine3", woodfr::ShearLines},
        {"VerifLine4", woodfr::TaperedCurvedLines},
    };
    for (const auto& v : verification) {
        std::string line;
        v.line(context_, line);
        EXPECT_EQ(Value(v.key), line) << v.key;
    }
    std::string shear;
    woodfr::ShearLines(context_, shear);
    EXPECT_FALSE(shear.empty());
    std::string deflection;
    ASSERT_TRUE(woodfr::DeflectionLines(context_, 27, deflection));
    EXPECT_EQ(Value("DeflInstLineY"), deflection);
    EXPECT_FALSE(deflection.empty());
    std::string verdict;
    woodfr::MaxDeflectionLine(context_, verdict);
    EXPECT_EQ(Value("MemPassOrFail"), verdict);
}

// Keys woodfr shares with woodeu read their rows in woodfr's table (its codes shifted past the
// torsion stresses, kl, kshape and km,alf). The torsion beam's check, as the example works it:
//   kmod = 0.8 (service class 2, medium-term); the size factor the row shows, of b = 100 mm:
//   kh = (150 / 100)^0.2 = 1.0845
//   fm,y,d = 0.8 * 24 / 1.3 = 14.769 MPa; fv,d = 0.8 * 2.5 / 1.3 = 1.5385 MPa
//   l_ef = 0.9 * 5 + 2 * 0.3 = 5.1 m; lambda_rel,m = 0.84234; kcrit = 1.56 - 0.75 * 0.84234 = 0.92824
struct FrRowKey {
    const char* key;
    SHORT row;  // woodfr's code
    const char* value;
    const char* unit;  // null: a line without unit
};

const FrRowKey kFrRowKeys[] = {
    {"CoefKmod", 70, "0.8", nullptr},      {"CoefKh", 66, "1.084", nullptr},
    {"StresBSigFy", 59, "14.77", "MPa"},   {"StresBTau", 61, "1.538", "MPa"},
    {"LatBuckLd", 105, "5.1", "m"},       {"LatBuckLambda", 107, "0.8423", nullptr},
    {"LatBuckKinst", 108, "0.9282", nullptr},
};

TEST_F(FrMainReportTest, SharedKeysReadWoodfrsRows)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    for (const FrRowKey& k : kFrRowKeys) {
        SCOPED_TRACE(k.key);
        ASSERT_EQ(timberfw::IsResultRowVisible(context_, k.row), 1);
        EXPECT_EQ(timberfw::ResultCellText(context_, k.row, 2), k.value);
        const std::string symbol = timberfw::ResultCellText(context_, k.row, 1);
        EXPECT_EQ(Value(k.key), k.unit ? symbol + " = " + k.value + " " + k.unit : symbol + " = " + k.value);
    }
}

// The torsion stresses of the example: about z 1.24615 MPa on the long side, about y 0.93586 MPa;
// both shown, joined by a comma and two blanks; one alone when the other is 0; none without them.
TEST_F(FrMainReportTest, TorsionStressesInOneLine)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    EXPECT_EQ(Value("StresSig_mod"), "Tau tory,d = 0.9359 MPa,  Tau torz,d = 1.246 MPa");
    EXPECT_EQ(Condition("IsCSLn6=ON").answer, 1);
    const timberfw::EC5_CalcRecord both = record_;
    record_.TauTorZd = 0.0;
    EXPECT_EQ(Value("StresSig_mod"), "Tau tory,d = 0.9359 MPa");
    record_ = both;
    record_.TauTorYd = 0.0;
    EXPECT_EQ(Value("StresSig_mod"), "Tau torz,d = 1.246 MPa");
    record_.TauTorZd = 0.0;
    EXPECT_EQ(Value("StresSig_mod"), "");
}

// kr: in fire design the fire row 74, shown or not; else the curved beam's row 78, else row 77.
TEST_F(FrMainReportTest, KrByDesignSituation)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    EXPECT_EQ(timberfw::IsResultRowVisible(context_, 78), 0);
    EXPECT_EQ(timberfw::IsResultRowVisible(context_, 77), 0);
    EXPECT_EQ(Value("CoefKr"), "");
    record_.IsFire = 1;
    EXPECT_EQ(Value("CoefKr"), timberfw::ResultCellText(context_, 74, 1) + " = " +
                                   timberfw::ResultCellText(context_, 74, 2));
    EXPECT_NE(Value("CoefKr"), "");
}

// Outside fire design the fire section moduli are empty, whatever the table shows.
TEST_F(FrMainReportTest, FireModuliOnlyInFire)
{
    Run(kFrTorsionBeam, FrTorsionBeamDefinition());
    EXPECT_EQ(Value("Wy"), "");
    EXPECT_EQ(Value("Wz"), "");
    EXPECT_EQ(Value("ProtSides"), "");
}

}  // namespace

// woodfr's lines over the records of real woodfr checks: the engine run over member files as the
// calculation object runs it, every number of the lines worked by hand (the same members as
// modules/woodfr/tests/fr_whole_checks_test.cpp, whose working is repeated here in short).
#include <gtest/gtest.h>

#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodfr/results/fr_deflection_lines.h"
#include "modules/woodfr/results/fr_verification_lines.h"
#include "modules/woodfr/results/tests/fr_lines_fixture.h"
#include "modules/woodfr/tests/fr_test_definitions.h"
#include "platform/testing/test_paths.h"

namespace {

// Members of L = 5 m with lateral buckling of the upper edge.
MEMB_Definition FrBeamDefinition(SHORT loadType, SHORT loadLevel)
{
    return woodfrtest::FrLateralBucklingDefinition(5.0, loadType, loadLevel);
}

class FrLinesOfRealChecks : public woodfrtest::FrLinesTest {
protected:
    // The torsion beam: service class 2, final deflection L/150 and instantaneous L/300 about y;
    // at mid-span Vy 2 kN, Vz 10 kN, Mx 1 kN m, My 15 kN m.
    void RunTorsionBeam()
    {
        MEMB_Definition definition = FrBeamDefinition(1, 0);
        definition.TimbClass = 2;
        definition.DeflFlagsY = 0x1 | 0x4;
        definition.FinLimitY = 150.0;
        definition.InstLimitY = 300.0;
        RunFrCheck("fr_solid_beam_torsion_combination.json", definition, true);
        SetForces({.shearY = 2.0e3, .shearZ = 10.0e3, .torsion = 1.0e3, .momentY = 15.0e3});
    }

    std::string Deflection(int kind)
    {
        std::string out = "stale";
        woodfr::DeflectionLines(context_, kind, out);
        return out;
    }
};

// fm,y,d = 0.8 * 24 / 1.3 = 14.769 MPa; σm,y,d = 15e3 / 1.5e-3 = 10 MPa: 10 / 14.769 = 0.67708.
// kcrit = 1.56 - 0.75 * 0.84234 = 0.92824: 10 / (0.92824 * 14.769) = 0.72943.
// Shear with torsion: τtor,z = 1.24615 MPa, τtor,y = 0.93586, kshape 1.45, fv,d 1.53846:
//   z: (0.5 + 1.24615 / 1.45) / 1.53846 = 0.88362; y: (0.1 + 0.93586 / 1.45) / 1.53846 = 0.48452.
TEST_F(FrLinesOfRealChecks, TorsionBeamVerificationLines)
{
    RunTorsionBeam();
    ASSERT_EQ(record_.ForceCase, timberfw::kCaseBendingY);
    EXPECT_EQ(Line(woodfr::BendingAxialLines), "Sig_m,y,d/f m,y,d = 10/14.77 = 0.6771 < 1   (6.11)");
    EXPECT_EQ(Line(woodfr::StabilityLines), "T21147 = 10/(0.9282*14.77) = 0.7294 < 1   (6.33)");
    EXPECT_EQ(Line(woodfr::ShearLines),
              "(Tau y,d+Tau tory,d/kshape)/f v,d = 0.4845 < 1        (Tau z,d+Tau torz,d/kshape)/f v,d = 0.8836 < 1   "
              "(6.13-4)");
    EXPECT_EQ(Line(woodfr::TaperedCurvedLines), "");
}

// u_fin = 1.0 * 1.8 * 10 + 1.5 * 1.24 * 6 + 1.2 * 0.66 * 4 = 32.328 mm, L/150 = 33.333 mm:
// 0.96984; u_inst = 1.5 * 6 + 1.2 * 4 = 13.8 mm, L/300 = 16.667 mm: 0.828.
TEST_F(FrLinesOfRealChecks, TorsionBeamDeflectionLines)
{
    RunTorsionBeam();
    EXPECT_EQ(Deflection(0), "0.9698");
    EXPECT_EQ(Deflection(2), "0.828");
    EXPECT_EQ(Deflection(18), "1(1+0.8)*1 + 1.5(1+0.3*0.8)*2 + 1.2(0.5+0.2*0.8)*3");
    EXPECT_EQ(Deflection(20), "1.5*2 + 1.2*3");
    EXPECT_EQ(Deflection(24), "");
    EXPECT_EQ(Deflection(25), "u fin,y = 3.233 cm  <  u fin,max,y = L/150 = 3.333 cm");
    EXPECT_EQ(Deflection(26), "passed");
    EXPECT_EQ(Deflection(27), "u inst,y = 1.38 cm  <  u inst,max,y = L/300 = 1.667 cm");
    EXPECT_EQ(Deflection(28), "passed");
    // Nothing asked in z or for the displacements.
    EXPECT_EQ(Deflection(29), "");
    EXPECT_EQ(Deflection(33), "not analysed");
    EXPECT_NEAR(woodfr::MaxDeflectionRatio(context_), 0.96984, 1e-5);
}

// The formula texts are taken only with exactly value, unit, comparison, n, limit and unit: a
// text with another conversion gives an empty line, never a printf of it.
TEST_F(FrLinesOfRealChecks, FormulaTextsWithOtherConversionsGiveNoLine)
{
    RunTorsionBeam();
    Write("timberfw_002.dll", "RESOURCE-SCRIPT 1\nSTRINGTABLE\n"
                              "  21006 \"%n%d %s %s %c %s %s %s %s\"\n"
                              "  21005 \"%s %s %c L/%s = %s %s, 100%%\"\n"
                              "END\n");
    ASSERT_TRUE(context_.BuildLangDllPath(2));
    EXPECT_EQ(Deflection(25), "");
    EXPECT_EQ(Deflection(27), "1.38 cm < L/300 = 1.667 cm, 100%");
}

// A limit divisor n of 0 gives no limit L/n: the check shows no ratio, and its lines say it is not
// checkable and name the field of n (the member length where that is the one missing); the other
// check stays.
TEST_F(FrLinesOfRealChecks, ZeroLimitDivisorShowsNoRatio)
{
    RunTorsionBeam();
    definition_.FinLimitY = 0.0;
    EXPECT_TRUE(woodfr::IsDeflectionActive(context_, 0));
    EXPECT_EQ(Deflection(0), "");
    EXPECT_EQ(Deflection(25), "u fin,y: not checkable (n above 0 (finalY))");
    EXPECT_EQ(Deflection(26), "Not checkable: n above 0 (finalY)");
    EXPECT_EQ(Deflection(27), "u inst,y = 1.38 cm  <  u inst,max,y = L/300 = 1.667 cm");
    definition_.MemberLength = 0.0;
    EXPECT_EQ(Deflection(27), "u inst,y: not checkable (n above 0 (memberLength))");
    EXPECT_EQ(Deflection(24), "");
}

// A shear strength of 0 stops the run after the forces were classified (design data not valid):
// its lines say so and why, never a ratio.
TEST_F(FrLinesOfRealChecks, PointThatIsNotCheckable)
{
    auto model = timberfwtest::LoadTestMember("fr_solid_beam_torsion_combination.json");
    for (auto& [code, name] : model->material.realNames)
        if (name == "fvk") model->material.reals[code] = 0.0;
    MEMB_Definition definition = FrBeamDefinition(1, 0);
    RunFrCheck(model, definition);
    SetForces({.shearY = 2.0e3, .shearZ = 10.0e3, .torsion = 1.0e3, .momentY = 15.0e3});
    ASSERT_TRUE(timberfw::HasFlag(record_.CheckFlags, timberfw::kFlagDesignDataInvalid));
    ASSERT_EQ(record_.ForceCase, timberfw::kCaseBendingY);
    EXPECT_EQ(Line(woodfr::BendingAxialLines), "Sig_m,y,d/f m,y,d: not checkable (design data not valid)");
    EXPECT_EQ(Line(woodfr::StabilityLines), "T21147: not checkable (design data not valid)");
    EXPECT_EQ(Line(woodfr::ShearLines), "(Tau y,d+Tau tory,d/kshape)/f v,d: not checkable (design data not valid)");
}

// GL24h 100 x 400 mm, L = 5 m, N = 30 kN, My = 25 kN m (force case 5), buckling about both axes:
//   σc = 0.75 MPa, fc,0,d = 14.769, kc,z = 0.12431; σm,y,d = 9.375, fm,y,d = 15.380, kcrit 0.92769
//   (6.35): 0.40852 + (9.375 / (0.92769 * 15.380))^2 = 0.40852 + 0.43172 = 0.84024 > lateral 0.65706
//   column about y, kc,z with km on the bending term (even equation):
//   0.75 / (0.12431 * 14.769) + 0.7 * 9.375 / 15.380 = 0.40852 + 0.42668 = 0.83520
TEST_F(FrLinesOfRealChecks, GlulamColumnShowsTheInteractionWithCompression)
{
    RunFrCheck("fr_glulam_column_lateral_buckling.json", FrBeamDefinition(0, 1));
    SetForces({.axial = 30.0e3, .momentY = 25.0e3});
    ASSERT_EQ(record_.ForceCase, timberfw::kCaseAxialBendingY);
    EXPECT_EQ(Line(woodfr::StabilityLines),
              "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2 = 0.75/(0.1243*14.77) + "
              "(9.375/(0.9277*15.38))^2= 0.8402 < 1   (6.35)");
    EXPECT_EQ(Line(woodfr::BendingAxialLines),
              "Sig_c,0,d/(kc,z*f c,0,d) + km*Sig_m,y,d/f m,y,d = 0.75/(0.1243*14.77) + 0.7*9.375/15.38 =   0.8352   < 1  "
              "(6.24)");
    EXPECT_EQ(Line(woodfr::ShearLines), "");
}

// examples/woodfr/glulam_tapered_beam_gl24h.json, its point 1 (My = +100 kN m compresses the
// edge sloped at 5 degrees), worked in the examples' README:
//   fm,d = 0.8 * 24 / 1.3 = 14.769 MPa; σm,α,d = 100e3 / 8.4e-3 = 11.905 MPa
//   km,α = 1 / sqrt(1 + 0.2687918 + 0.0046292) = 0.88616
//   11.905 / (0.88616 * 14.769) = 0.90960
TEST_F(FrLinesOfRealChecks, TaperedBeamEdgeByKmAlpha)
{
    MEMB_Definition definition = timberfwtest::CheckDefinition(10.0);
    definition.SuppCondY = 28;
    definition.SuppCondZ = 28;
    definition.CodeData.CurveInts = {1, 0};
    definition.CodeData.CurveValues = {0.087266462599716, 0.0, 0.0, 0.0, 0.0, 1.0};
    RunFrCheck(std::make_shared<host::MemberModel>(
                   host::LoadMemberFile(test_paths::FromBin(WOODFR_EXAMPLES_DIR) + "glulam_tapered_beam_gl24h.json")),
               definition);
    SetForces({.momentY = 100.0e3});
    EXPECT_EQ(Line(woodfr::TaperedCurvedLines), "Sig_m,alf,d/(km.alf*f m,y,d) = 11.9/(0.8862*14.77)  = 0.9096 < 1     (6.38)");
    EXPECT_EQ(Line(woodfr::BendingAxialLines), "Sig_m,y,d/f m,y,d = 11.9/14.77 = 0.8061 < 1   (6.11)");
}

}  // namespace

// Whole checks through the framework's engine with woodfr's profile over the reference host: a
// member file and a filled definition run by CalcEngine_Run, every expected number worked by hand.
#include <gtest/gtest.h>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/tests/whole_check_fixture.h"
#include "modules/woodfr/fr_engine_profile.h"
#include "modules/woodfr/tests/fr_test_definitions.h"

namespace {

constexpr SHORT kFrPassed = 1;

using timberfwtest::ExpectRecord;

using woodfrtest::FrLateralBucklingDefinition;

class FrWholeCheck : public timberfwtest::WholeCheckFixture {
protected:
    FrWholeCheck() : WholeCheckFixture(&woodfr::FrEngineProfile()) {}
};

// C24, 100 x 300 mm (kind 43), L = 5 m, service class 1, medium-term load: kmod = 0.8.
// A distributed load (factor 0.9) on the upper edge, which My = 15 kN m compresses:
//   l_ef = 0.9 * 5.0 + 2 * 0.3 = 5.1 m
//   Iy = 0.1 * 0.3^3 / 12 = 2.25e-4, Iz = 0.3 * 0.1^3 / 12 = 2.5e-5, Wy = 2.25e-4 / 0.15 = 1.5e-3
//   I_t = 0.3 * 0.1^3 * (1 - 0.63 * 0.1 / 0.3) / 3 = 3e-4 * 0.79 / 3 = 7.9e-5 (the host's 1e-4 replaced)
//   G_0,05 = 0.69e9 * 7.4e9 / 11e9 = 0.46418e9
//   M_crit = pi / 5.1 * sqrt(0.46418e9 * 7.4e9 * 2.5e-5 * 7.9e-5) = 0.61600 * 82365 = 50.737e3
//     (no 1 - Iz/Iy term; woodeu's rule over l_ef = L would give 54.891e3)
//   sigma_m,crit = 50.737e3 / 1.5e-3 = 33.825e6; lambda_rel,m = sqrt(24e6 / 33.825e6) = 0.84234
//   k_crit = 1.56 - 0.75 * 0.84234 = 0.92824
//   kh,y = 1.0 (300 mm >= 150 mm): fm,y,d = 0.8 * 24e6 / 1.3 = 14.769e6
//   sigma_m,y,d = 15e3 / 1.5e-3 = 10e6; ratio 10e6 / (0.92824 * 14.769e6) = 0.72943
//   shear: tau = 1.5 * 10e3 / 0.03 = 0.5e6, fv,d = 0.8 * 2.5e6 / 1.3 = 1.5385e6: 0.325.
//   No axial force: no flexural buckling (0x4). 0.72943 governs and passes.
TEST_F(FrWholeCheck, SolidBeamWithKcritOfTheLoadTypeAndPosition)
{
    Load("fr_solid_beam_lateral_buckling.json", FrLateralBucklingDefinition(5.0, 1, 0));
    EXPECT_EQ(engine_.CalcEngine_Run(), kFrPassed);
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseBendingY);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoBuckling);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(Kmod), 0.8},
        {WHOLE_FIELD(KhY), 1.0},
        {WHOLE_FIELD(FmYd), 14.769e6},
        {WHOLE_FIELD(Wy), 1.5e-3},
        {WHOLE_FIELD(LatLef), 5.1},
        {WHOLE_FIELD(Itor), 7.9e-5},
        {WHOLE_FIELD(LatMcrit), 50.737e3},
        {WHOLE_FIELD(LatSigMcrit), 33.825e6},
        {WHOLE_FIELD(LatLambdaRel), 0.84234},
        {WHOLE_FIELD(KCrit), 0.92824},
        {WHOLE_FIELD(SigMyd1), 10e6},
        {WHOLE_FIELD(RatioLatBuck), 0.72943},
        {WHOLE_FIELD(RatioShearZ), 0.325},
        {WHOLE_FIELD(MaxRatio), 0.72943},
    });
}

// A second moment about z beyond the physical range (host code 22) would read as a section that
// cannot tip and leave lateral buckling out: the point is not checkable instead.
TEST_F(FrWholeCheck, MadeUpIzMakesTheLateralBucklingNotCheckable)
{
    for (const double iz : {1e39, 1e308, 0.0}) {
        auto model = timberfwtest::LoadTestMember("fr_solid_beam_lateral_buckling.json");
        for (auto& [mode, properties] : model->section.properties)
            if (properties.count(22)) properties[22] = iz;
        Load(model, FrLateralBucklingDefinition(5.0, 1, 0));
        EXPECT_NE(engine_.CalcEngine_Run(), kFrPassed) << iz;
        EXPECT_TRUE(Record().CheckFlags & timberfw::kFlagDesignDataInvalid) << iz;
        EXPECT_FALSE(Record().CheckFlags & timberfw::kFlagLatBuckIzNotBelowIy) << iz;
    }
}

// GL24h, 100 x 400 mm (kind 43), L = 5 m about both axes (factor 1), N = 30 kN, My = 25 kN m:
// force case 5. kmod = 0.8, gammaM 1.3; A = 0.04, Iy = 5.3333e-4, Iz = 3.3333e-5, Wy = 2.6667e-3.
//   kh,y = (600/400)^0.1 = 1.04138: fm,y,d = 0.8 * 1.04138 * 24e6 / 1.3 = 15.380e6
//   fc,0,d = 0.8 * 24e6 / 1.3 = 14.769e6
//   sigma_c = 30e3 / 0.04 = 0.75e6; sigma_m = 25e3 / 2.6667e-3 = 9.375e6
//   lambda_y = 5 / 0.11547 = 43.301; lambda_z = 5 / 0.028868 = 173.21
//   sigma_cr,y = pi^2 9.4e9 / 43.301^2 = 49.480e6, lambda_rel,y = sqrt(24 / 49.480) = 0.69645
//   sigma_cr,z = pi^2 9.4e9 / 173.21^2 = 3.0925e6, lambda_rel,z = sqrt(24 / 3.0925) = 2.7858
//   beta_c 0.1 from 0.3: k_y = 0.5 (1 + 0.1 * 0.39645 + 0.48505) = 0.76235,
//     k_c,y = 1 / (0.76235 + sqrt(0.58117 - 0.48505)) = 0.93250;
//     k_z = 0.5 (1 + 0.1 * 2.4858 + 7.7608) = 4.5047, k_c,z = 1 / (4.5047 + sqrt(20.292 - 7.7608)) = 0.12431
// Lateral buckling, constant moment (factor 1.0), load at the axis (no depth term): l_ef = 5.0
//   I_t = 0.4 * 0.1^3 * (1 - 0.63 * 0.1 / 0.4) / 3 = 4e-4 * 0.8425 / 3 = 1.1233e-4
//   G_0,05 = 0.72e9 * 9.4e9 / 11.6e9 = 0.58345e9
//   M_crit = pi / 5 * sqrt(0.58345e9 * 9.4e9 * 3.3333e-5 * 1.1233e-4) = 90.041e3
//   sigma_m,crit = 90.041e3 / 2.6667e-3 = 33.765e6; lambda_rel,m = sqrt(24 / 33.765) = 0.84308
//   k_crit = 1.56 - 0.75 * 0.84308 = 0.92769
// Checks of the row:
//   bending with kcrit: 9.375 / (0.92769 * 15.380) = 0.65706
//   axial with bending: 9.375 / 15.380 + (0.75 / 14.769)^2 = 0.60954 + 0.0025787 = 0.61212
//   column about y: km 0.7 * 0.60954 + 0.75 / (0.12431 * 14.769) = 0.42668 + 0.40852 = 0.83520
//   kcrit under compression: 0.65706^2 + 0.40852 = 0.43172 + 0.40852 = 0.84024 (governs; passes)
TEST_F(FrWholeCheck, GlulamColumnReachesKcritUnderCompression)
{
    MEMB_Definition definition = FrLateralBucklingDefinition(5.0, 0, 1);
    Load("fr_glulam_column_lateral_buckling.json", definition);
    EXPECT_EQ(engine_.CalcEngine_Run(), kFrPassed);
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseAxialBendingY);
    EXPECT_EQ(Record().CheckFlags, 0);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(KhY), 1.0414},
        {WHOLE_FIELD(FmYd), 15.380e6},
        {WHOLE_FIELD(Fc0d), 14.769e6},
        {WHOLE_FIELD(SigN0d), 0.75e6},
        {WHOLE_FIELD(SigMyd1), 9.375e6},
        {WHOLE_FIELD(LamRelY), 0.69645},
        {WHOLE_FIELD(LamRelZ), 2.7858},
        {WHOLE_FIELD(Kcy), 0.93250},
        {WHOLE_FIELD(Kcz), 0.12431},
        {WHOLE_FIELD(LatLef), 5.0},
        {WHOLE_FIELD(Itor), 1.1233e-4},
        {WHOLE_FIELD(LatMcrit), 90.041e3},
        {WHOLE_FIELD(LatLambdaRel), 0.84308},
        {WHOLE_FIELD(KCrit), 0.92769},
        {WHOLE_FIELD(RatioLatBuck), 0.65706},
        {WHOLE_FIELD(RatioCombined), 0.61212},
        {WHOLE_FIELD(RatioCombinedBuck), 0.83520},
        {WHOLE_FIELD(RatioLatBuckComp), 0.84024},
        {WHOLE_FIELD(MaxRatio), 0.84024},
    });
}

// The C24 beam of the first check with Vy = 2 kN and Mx = 1 kN m beside it (forces slots 8 and
// 10): kcrit and the bending ratio as there, shear with torsion (b 100, h 300 mm):
//   c = h/2 = 0.15, e = b/2 = 0.05; q = 1/3:
//   1 + 0.6095/3 + 0.8865/9 - 1.8023/27 + 0.91/81 = 1.24615
//   tau_tor,max = 3 * 1e3 / (8 * 0.15 * 0.05^2) * 1.24615 = 1.24615e6 (about z, the long side)
//   n = 3: u = 0.751, the other tau_tor = 0.93586e6 (about y); k_shape = 1 + 0.15 * 3 = 1.45
//   tau_z = 1.5 * 10e3 / 0.03 = 0.5e6; tau_y = 1.5 * 2e3 / 0.03 = 0.1e6; fv,d = 1.53846e6
//   z: (0.5e6 + 1.24615e6 / 1.45) / 1.53846e6 = 1.35941 / 1.53846 = 0.88362 (governs)
//   y: (0.1e6 + 0.93586e6 / 1.45) / 1.53846e6 = 0.74542 / 1.53846 = 0.48452
// Then the load combination CO1 = 1.0 G (case 1) + 1.5 Q (case 2, host nature 1, leading,
// psi0 0.7, psi2 0.3) + 1.2 S (case 3, host nature 2, psi0 0.5, psi2 0.2), service class 2 (kdef
// 0.8 whatever the class), at mid-span G 10, Q 6, S 4 mm:
//   u_fin = 1.0 * 1.8 * 10 + 1.5 * (1 + 0.3 * 0.8) * 6 + 1.2 * (0.5 + 0.2 * 0.8) * 4
//         = 18 + 11.16 + 3.168 = 32.328 mm; L/150 = 33.333 mm: 0.96984
//   u_inst = 1.5 * 6 + 1.2 * 4 = 13.8 mm; L/300 = 16.667 mm: 0.828
// Each factor of the host shows in the text by its own value: psi2 of nature 1, psi0 and psi2 of
// nature 2.
class FrTorsionAndCombination : public FrWholeCheck {
protected:
    static MEMB_Definition Definition() { return woodfrtest::FrTorsionBeamDefinition(); }
    static constexpr const char* kFile = "fr_solid_beam_torsion_combination.json";
};

TEST_F(FrTorsionAndCombination, TorsionMomentOfThePointInTheShearRatios)
{
    Load(kFile, Definition());
    EXPECT_EQ(engine_.CalcEngine_Run(), kFrPassed);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(TauYd), 0.1e6},
        {WHOLE_FIELD(TauZd), 0.5e6},
        {WHOLE_FIELD(TauTorYd), 0.93586e6},
        {WHOLE_FIELD(TauTorZd), 1.24615e6},
        {WHOLE_FIELD(KShape), 1.45},
        {WHOLE_FIELD(Fvd), 1.53846e6},
        {WHOLE_FIELD(RatioShearY), 0.48452},
        {WHOLE_FIELD(RatioShearZ), 0.88362},
        {WHOLE_FIELD(RatioLatBuck), 0.72943},
        {WHOLE_FIELD(MaxRatio), 0.88362},
    });
}

TEST_F(FrTorsionAndCombination, FinalDeflectionWithTheLeadingVariableAction)
{
    Load(kFile, Definition());
    engine_.CalcEngine_Run();
    EXPECT_EQ(engine_.RecalcForCase(), 1);
    const timberfw::EC5_Messages& m = Record().Messages;
    EXPECT_NEAR(m.DeflFinY, 0.032328, 1e-12);
    EXPECT_NEAR(m.DeflInstY, 0.0138, 1e-12);
    EXPECT_EQ(m.CaseTextFinY, "1(1+0.8)*1 + 1.5(1+0.3*0.8)*2 + 1.2(0.5+0.2*0.8)*3");
    EXPECT_EQ(m.CaseTextInstY, "1.5*2 + 1.2*3");
    EXPECT_NEAR(engine_.MaxDeflectionRatio(), 0.96984, 1e-5);
}

// Kind 5 (slot 24): the variable actions count once in the final sum, the texts still show r_i:
//   u_fin = 18 + 1.24 * 6 + 0.66 * 4 = 18 + 7.44 + 2.64 = 28.08 mm: 0.8424; u_inst stays 13.8 mm.
TEST_F(FrTorsionAndCombination, KindFiveCountsEachVariableActionOnce)
{
    auto model = timberfwtest::LoadTestMember(kFile);
    model->loadCases->combinations[0].kind = 5;
    Load(model, Definition());
    engine_.CalcEngine_Run();
    EXPECT_EQ(engine_.RecalcForCase(), 1);
    const timberfw::EC5_Messages& m = Record().Messages;
    EXPECT_NEAR(m.DeflFinY, 0.02808, 1e-12);
    EXPECT_NEAR(m.DeflInstY, 0.0138, 1e-12);
    EXPECT_EQ(m.CaseTextFinY, "1(1+0.8)*1 + 1.5(1+0.3*0.8)*2 + 1.2(0.5+0.2*0.8)*3");
    EXPECT_NEAR(engine_.MaxDeflectionRatio(), 0.8424, 1e-5);
}

// A nature the host gives no factors for (slot 25 fails) leaves the final deflection without its
// value, for that cause, not the load cases unread: the deflections do not pass, no host error
// stays, and the instantaneous one, which takes no factor, stands at 13.8 mm.
TEST_F(FrTorsionAndCombination, WithoutFactorsOfANatureNotCheckable)
{
    auto model = timberfwtest::LoadTestMember(kFile);
    model->loadCases->combinationFactors.erase(2);
    Load(model, Definition());
    engine_.CalcEngine_Run();
    EXPECT_EQ(engine_.RecalcForCase(), 0);
    EXPECT_EQ(engine_.GetError(), 0);
    EXPECT_EQ(timberfw::DeflectionBasisOf(Record(), timberfw::kCheckFinalY), timberfw::DeflectionBasis::Unfounded);
    EXPECT_EQ(timberfw::UnfoundedCausesOf(Record(), timberfw::kCheckFinalY), timberfw::kCauseCombinationFactors);
    EXPECT_EQ(timberfw::DeflectionBasisOf(Record(), timberfw::kCheckInstY), timberfw::DeflectionBasis::Found);
    EXPECT_NEAR(Record().Messages.DeflInstY, 0.0138, 1e-12);
}

}  // namespace

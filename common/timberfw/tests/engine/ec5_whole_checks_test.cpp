// Whole timber checks over the reference host: a member file and a filled member definition,
// run by CalcEngine_Run (and RecalcForCase for the deflections), with every expected number
// worked by hand from the Eurocode 5 formulas. The arithmetic sits in each test's comment;
// values are given to 5 significant digits and compared to 1 part in 10^4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/tests/whole_check_fixture.h"
#include "hostapi/memb_definition.h"

namespace {

using timberfw::EC5_CalcEngine;
using timberfw::EC5_CalcRecord;
using timberfw::EC5_Messages;
using timberfwtest::CheckDefinition;

constexpr double kWholePi = 3.14159265358979323846;
constexpr SHORT kPassed = 1;
using timberfwtest::ExpectRecord;
constexpr auto Tolerance = timberfwtest::WholeTolerance;

// The tapered or curved check of a glued laminated beam: DoVerify 1 and the curve values.
void AskCurveCheck(MEMB_Definition& definition, LONG curveType, double angleRad, double rIn, double hAp,
                   double lamination, double kvol)
{
    definition.CodeData.CurveInts = {1, curveType};
    definition.CodeData.CurveValues = {angleRad, rIn, hAp, lamination, kvol, 1.0};
}

class WholeCheck : public timberfwtest::WholeCheckFixture {};

// a. Solid timber C24, 100 x 200 mm (kind 31), service class 1, medium-term load (class 3),
//    My = 9 kN m, Vz = 15 kN, N = 0: force case 1.
//    kmod = 0.8 (service class 1, medium term)
//    kh,y: h = 200 mm >= 150 mm -> 1.0; kh,z and kh,t: b = 100 mm -> (150/100)^0.2 = 1.08447
//    fm,y,d = 0.8 * 1.0 * 24e6 / 1.3 = 14.769e6; fm,z,d = 0.8 * 1.08447 * 24e6 / 1.3 = 16.017e6
//    ft,0,d = 0.8 * 1.08447 * 14e6 / 1.3 = 9.3431e6; fc,0,d = 0.8 * 21e6 / 1.3 = 12.923e6
//    fv,d = 0.8 * 2.5e6 / 1.3 = 1.5385e6
//    Iy = 0.1 * 0.2^3 / 12 = 6.6667e-5; sigma_m,y = 9000 / 6.6667e-5 * 0.1 = 13.5e6 (fibre 2 -13.5e6)
//    tau_z = 15000 / (2/3 * 0.02) = 1.125e6
//    bending: 13.5e6 / (14.769e6 * kcrit 1.0) = 0.91406 (governs); shear 1.125e6 / 1.5385e6 = 0.73125
//    flags: lateral buckling off (0x2), N <= 0 so no flexural buckling (0x4). 0.91406 <= 1: passes.
TEST_F(WholeCheck, SolidBeamInBendingAndShear)
{
    Load("whole_solid_beam.json", CheckDefinition(4.0));
    EXPECT_EQ(engine_.CalcEngine_Run(), kPassed);
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseBendingY);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoLateralBuckling | timberfw::kFlagNoBuckling);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(Kmod), 0.8},
        {WHOLE_FIELD(KhY), 1.0},
        {WHOLE_FIELD(KhZ), 1.0845},
        {WHOLE_FIELD(KhT), 1.0845},
        {WHOLE_FIELD(FmYd), 14.769e6},
        {WHOLE_FIELD(FmZd), 16.017e6},
        {WHOLE_FIELD(Ft0d), 9.3431e6},
        {WHOLE_FIELD(Fc0d), 12.923e6},
        {WHOLE_FIELD(Fvd), 1.5385e6},
        {WHOLE_FIELD(SigMyd1), 13.5e6},
        {WHOLE_FIELD(SigMyd2), -13.5e6},
        {WHOLE_FIELD(TauZd), 1.125e6},
        {WHOLE_FIELD(KCrit), 1.0},
        {WHOLE_FIELD(RatioLatBuck), 0.91406},
        {WHOLE_FIELD(RatioShearZ), 0.73125},
        {WHOLE_FIELD(RatioShearY), 0.0},
        {WHOLE_FIELD(MaxRatio), 0.91406},
    });
}

// b. Solid timber C24 column, 100 x 200 mm, L = 3.0 m about both axes (factor 1), N = 60 kN:
//    force case 4. A = 0.02, Iy = 6.6667e-5, Iz = 0.2 * 0.1^3 / 12 = 1.6667e-5.
//    lambda_y = 3.0 / sqrt(6.6667e-5 / 0.02) = 3.0 / 0.057735 = 51.962
//    lambda_z = 3.0 / sqrt(1.6667e-5 / 0.02) = 3.0 / 0.028868 = 103.92
//    sigma_cr,y = pi^2 * 7.4e9 / 51.962^2 = 27.050e6; lambda_rel,y = sqrt(21e6 / 27.050e6) = 0.88110
//    sigma_cr,z = pi^2 * 7.4e9 / 103.92^2 = 6.7625e6; lambda_rel,z = sqrt(21e6 / 6.7625e6) = 1.7622
//    beta_c = 0.2 (solid timber)
//    k_y = 0.5 * (1 + 0.2 * (0.88110 - 0.5) + 0.88110^2) = 0.92628; k_c,y = 1 / (0.92628 + sqrt(0.92628^2 - 0.88110^2)) = 0.82506
//    k_z = 0.5 * (1 + 0.2 * (1.7622 - 0.5) + 1.7622^2) = 2.1789;  k_c,z = 1 / (2.1789 + sqrt(2.1789^2 - 1.7622^2)) = 0.28898
//    k_c = min = 0.28898 (the weak axis z governs)
//    sigma_c,0,d = 60000 / 0.02 = 3.0e6; fc,0,d = 0.8 * 21e6 / 1.3 = 12.923e6
//    ratio = 3.0e6 / (0.28898 * 12.923e6) = 0.80331: passes.
TEST_F(WholeCheck, ColumnInCompressionGovernedByTheWeakAxis)
{
    Load("whole_column.json", CheckDefinition(3.0));
    EXPECT_EQ(engine_.CalcEngine_Run(), kPassed);
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseCompression);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoLateralBuckling);
    EXPECT_EQ(Record().BuckYActive, 1);
    EXPECT_EQ(Record().BuckZActive, 1);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(BuckLefy), 3.0},
        {WHOLE_FIELD(BuckLefz), 3.0},
        {WHOLE_FIELD(LambdaY), 51.962},
        {WHOLE_FIELD(LambdaZ), 103.92},
        {WHOLE_FIELD(SigCrY), 27.050e6},
        {WHOLE_FIELD(SigCrZ), 6.7625e6},
        {WHOLE_FIELD(LamRelY), 0.88110},
        {WHOLE_FIELD(LamRelZ), 1.7622},
        {WHOLE_FIELD(BetaC), 0.2},
        {WHOLE_FIELD(Ky), 0.92628},
        {WHOLE_FIELD(Kz), 2.1789},
        {WHOLE_FIELD(Kcy), 0.82506},
        {WHOLE_FIELD(Kcz), 0.28898},
        {WHOLE_FIELD(Kc), 0.28898},
        {WHOLE_FIELD(SigN0d), 3.0e6},
        {WHOLE_FIELD(Fc0d), 12.923e6},
        {WHOLE_FIELD(RatioAxial), 0.80331},
        {WHOLE_FIELD(MaxRatio), 0.80331},
    });
}

// c. The same C24 member as a beam-column: N = 30 kN, My = 4 kN m, force case 5.
//    sigma_N = 30000 / 0.02 = 1.5e6; sigma_m,y fibre 1 = 4000 / 6.6667e-5 * 0.1 = 6.0e6, fibre 2 -6.0e6
//    fm,y,d = 14.769e6, fc,0,d = 12.923e6, km = 0.7 (rectangular), k_c,y = 0.82506, k_c,z = 0.28898 (as in b)
//    strength (axial term a = (1.5e6 / 12.923e6)^2 = 0.013473):
//      [0] |6.0e6 / 14.769e6 + 0.013473| = 0.41972   [1] |-6.0e6 / 14.769e6 + 0.013473| = 0.39278
//      -> RatioCombined 0.41972 at index 0
//    stability, d_y = 1.5e6 / (0.82506 * 12.923e6) = 0.14068, d_z = 1.5e6 / (0.28898 * 12.923e6) = 0.40165:
//      [0] = [2] = 0.7 * 0.40625 + 0.40165 = 0.68603   [1] = [3] = 0.40625 + 0.14068 = 0.54693
//      [4] = [6] = |0.7 * -0.40625 + 0.40165| = 0.11728   [5] = [7] = |-0.40625 + 0.14068| = 0.26557
//      -> RatioCombinedBuck 0.68603 at index 0: the compressed fibre with the weak-axis buckling
//         term, the first of the two equal largest candidates; SigMyGov = fibre 1 = 6.0e6
//    bending alone: 6.0e6 / 14.769e6 = 0.40625
//    governing: 0.68603 (stability) > 0.41972 > 0.40625: passes.
TEST_F(WholeCheck, BeamColumnStrengthAndStabilityCandidates)
{
    Load("whole_beam_column.json", CheckDefinition(3.0));
    EXPECT_EQ(engine_.CalcEngine_Run(), kPassed);
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseAxialBendingY);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoLateralBuckling);
    EXPECT_EQ(Record().CombinedIndex, 0);
    EXPECT_EQ(Record().CombinedBuckIndex, 0);
    EXPECT_EQ(Record().GovernIndex, 0);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(Km), 0.7},
        {WHOLE_FIELD(SigN0d), 1.5e6},
        {WHOLE_FIELD(SigMyd1), 6.0e6},
        {WHOLE_FIELD(SigMyd2), -6.0e6},
        {WHOLE_FIELD(Kcy), 0.82506},
        {WHOLE_FIELD(Kcz), 0.28898},
        {WHOLE_FIELD(RatioLatBuck), 0.40625},
        {WHOLE_FIELD(RatioCombined), 0.41972},
        {WHOLE_FIELD(RatioCombinedBuck), 0.68603},
        {WHOLE_FIELD(SigMyGov), 6.0e6},
        {WHOLE_FIELD(MaxRatio), 0.68603},
    });
}

// d. Glulam GL24h, 120 x 600 mm (kind 43), L = 8 m, service class 2, long-term load (class 2),
//    My = 60 kN m, Vz = 25 kN; the upper edge is compressed and braced at the ends only (type 1).
//    kmod = 0.7; kh,y: h = 600 mm -> 1.0; kh,z: (600/120)^0.2 = 1.3797 -> limited to 1.15
//    fm,y,d = 0.7 * 24e6 / 1.3 = 12.923e6; fv,d = 0.7 * 2.7e6 / 1.3 = 1.4538e6
//    Iy = 0.12 * 0.6^3 / 12 = 2.16e-3, Iz = 0.6 * 0.12^3 / 12 = 8.64e-5, Wy = 2.16e-3 / 0.3 = 7.2e-3
//    l_ef = 1.0 * 8.0 = 8.0
//    I_t computed (the host's 3.456e-4 is replaced): 0.6 * 0.12^3 * (1 - 0.63 * 0.12 / 0.6) / 3
//      = 0.6 * 1.728e-3 * 0.874 / 3 = 3.0205e-4
//    G_0,05 = 0.72e9 * 9.4e9 / 11.6e9 = 0.58345e9
//    M_crit = (pi / 8.0) * sqrt(9.4e9 * 8.64e-5 * 0.58345e9 * 3.0205e-4 / (1 - 8.64e-5 / 2.16e-3)) = 151.63e3
//    sigma_m,crit = 151.63e3 / 7.2e-3 = 21.060e6; lambda_rel,m = sqrt(24e6 / 21.060e6) = 1.0675
//    0.75 < 1.0675 <= 1.4: k_crit = 1.56 - 0.75 * 1.0675 = 0.75936
//    sigma_m,y,d = 60000 / 7.2e-3 = 8.3333e6; ratio = 8.3333e6 / (12.923e6 * 0.75936) = 0.84919
//    shear: 25000 / (2/3 * 0.072) = 0.52083e6, / 1.4538e6 = 0.35825. Governing 0.84919: passes.
TEST_F(WholeCheck, GlulamBeamInLateralTorsionalBuckling)
{
    MEMB_Definition definition = CheckDefinition(8.0);
    definition.TimbClass = 2;
    definition.LaterBuck = 0;
    definition.UppFlange = 1;
    Load("whole_glulam_lateral_buckling.json", definition);
    EXPECT_EQ(engine_.CalcEngine_Run(), kPassed);
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseBendingY);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoBuckling);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(Kmod), 0.7},
        {WHOLE_FIELD(KhY), 1.0},
        {WHOLE_FIELD(KhZ), 1.15},
        {WHOLE_FIELD(FmYd), 12.923e6},
        {WHOLE_FIELD(Fvd), 1.4538e6},
        {WHOLE_FIELD(Wy), 7.2e-3},
        {WHOLE_FIELD(LatLef), 8.0},
        {WHOLE_FIELD(Itor), 3.0205e-4},
        {WHOLE_FIELD(LatMcrit), 151.63e3},
        {WHOLE_FIELD(LatSigMcrit), 21.060e6},
        {WHOLE_FIELD(LatLambdaRel), 1.0675},
        {WHOLE_FIELD(KCrit), 0.75936},
        {WHOLE_FIELD(SigMyd1), 8.3333e6},
        {WHOLE_FIELD(RatioLatBuck), 0.84919},
        {WHOLE_FIELD(RatioShearZ), 0.35825},
        {WHOLE_FIELD(MaxRatio), 0.84919},
    });
}

// e. Glulam GL24h, 140 x 400 mm, 30 minutes of fire, the top face (face 1, bit 0x2) protected,
//    the two sides and the bottom charring; reduced cross-section method, no rounded corners,
//    no surface protection time. My = 40 kN m, Vz = 30 kN.
//    beta_n = 0.7 mm/min (glulam, not hardwood); t = 60 * 0.5 - 0 = 30 min
//    d_char = 30 * 0.0007 = 0.021 m; k0 = 1 (t >= 20); d_ef = 0.021 + 1 * 0.007 = 0.028 m
//    residual: b = 0.14 - 2 * 0.028 = 0.084, h = 0.4 - 0.028 = 0.372, A = 0.084 * 0.372 = 0.031248
//    Iy = 0.084 * 0.372^3 / 12 = 3.6035e-4; Iz = 0.372 * 0.084^3 / 12 = 1.8374e-5; fibres at 0.186
//    heated perimeter: two sides 2 * 0.372 + bottom 0.084 = 0.828 m
//    k_fi = 1.15 (glulam); kmod,fi = 1.0 (reduced cross-section method)
//    fire strengths: min(f_k, 1.15 * 1.0 * f_k) = f_k: fm,d = 24e6, fv,d = 2.7e6
//    sigma_m,y = 40000 / 3.6035e-4 * 0.186 = 20.646e6; ratio 20.646e6 / 24e6 = 0.86027
//    tau_z = 30000 / (2/3 * 0.031248) = 1.4401e6; ratio 1.4401e6 / 2.7e6 = 0.53337. Governing 0.86027.
TEST_F(WholeCheck, MemberInFireWithThreeFacesCharring)
{
    MEMB_Definition definition = CheckDefinition(5.0);
    definition.Fire_resist = 0.5;
    definition.Fire_surfprot = 0.0;
    definition.FireBits = 0;         // charring rate from the material, square corners, reduced cross-section
    definition.FireSideBits = 0x2;   // face 1 (top) protected
    Load("whole_fire_three_faces.json", definition);
    EXPECT_EQ(engine_.CalcEngine_Run(), kPassed);
    EXPECT_EQ(Record().IsFire, 1);
    EXPECT_EQ(Record().FireReducedProps, 0);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoLateralBuckling | timberfw::kFlagNoBuckling);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(FireBetaN), 0.0007},
        {WHOLE_FIELD(FireDchar), 0.021},
        {WHOLE_FIELD(FireDef), 0.028},
        {WHOLE_FIELD(FireB1), 0.084},
        {WHOLE_FIELD(FireH1), 0.372},
        {WHOLE_FIELD(FireA1), 0.031248},
        {WHOLE_FIELD(FireIy1), 3.6035e-4},
        {WHOLE_FIELD(FireIz1), 1.8374e-5},
        {WHOLE_FIELD(FireEy1a), 0.186},
        {WHOLE_FIELD(FireEy1b), 0.186},
        {WHOLE_FIELD(FirePerimeter), 0.828},
        {WHOLE_FIELD(Kfi), 1.15},
        {WHOLE_FIELD(KmodFiC), 1.0},
        {WHOLE_FIELD(KmodFiT), 1.0},
        {WHOLE_FIELD(KmodFiM), 1.0},
        {WHOLE_FIELD(FmYd), 24.0e6},
        {WHOLE_FIELD(Fvd), 2.7e6},
        {WHOLE_FIELD(SigMyd1), 20.646e6},
        {WHOLE_FIELD(TauZd), 1.4401e6},
        {WHOLE_FIELD(RatioLatBuck), 0.86027},
        {WHOLE_FIELD(RatioShearZ), 0.53337},
        {WHOLE_FIELD(MaxRatio), 0.86027},
    });
}

// f. C24 floor beam, L = 6 m, service class 1; final (limit L/250) and instantaneous (L/300)
//    deflection checks in y, initial deflection (precamber) -4 mm switched on.
//    Cases: G number 1 permanent (k_def 0.6), Q number 2 variable, medium term (k_def 0.2 in
//    service class 1); both deflect along the member as 0 -> d -> 0, so the middle point 6 of 11
//    carries the whole value: G 8 mm, Q 6 mm.
//    CO1 = 1.0 G + 1.0 Q: final 1.0 * (1 + 0.6) * 0.008 + 1.0 * (1 + 0.2) * 0.006 = 0.0128 + 0.0072 = 0.0200
//                         instantaneous (variable only) 1.0 * 0.006 = 0.006
//    CO2 = 1.0 G: final 0.0128, instantaneous 0: CO1 governs both.
//    with the initial deflection: final |0.0200 - 0.004| = 0.0160, instantaneous |0.006 - 0.004| = 0.0020
//    limits 6 / 250 = 0.024 and 6 / 300 = 0.020: ratios 0.0160 / 0.024 = 0.66667, 0.0020 / 0.020 = 0.1
//    the check at the point: sigma = 5000 / 6.6667e-5 * 0.1 = 7.5e6, / 14.769e6 = 0.50781.
TEST_F(WholeCheck, CombinationDeflectionsWithCreepAndInitialDeflection)
{
    MEMB_Definition definition = CheckDefinition(6.0);
    definition.DeflFlagsY = 0x1 | 0x4;
    definition.FinLimitY = 250.0;
    definition.InstLimitY = 300.0;
    definition.CodeData.CheckSwitch = 1;
    definition.CodeData.InitDeflY = -0.004;
    Load("whole_deflection_combination.json", definition);
    EXPECT_EQ(engine_.CalcEngine_Run(), kPassed);
    EXPECT_NEAR(Record().MaxRatio, 0.50781, Tolerance(0.50781));

    EXPECT_EQ(engine_.RecalcForCase(), 1);
    const EC5_Messages& m = Record().Messages;
    EXPECT_NEAR(m.DeflFinYLoad, 0.0200, Tolerance(0.0200));
    EXPECT_NEAR(m.DeflInstYLoad, 0.006, Tolerance(0.006));
    EXPECT_NEAR(m.DeflFinY, 0.0160, Tolerance(0.0160));
    EXPECT_NEAR(m.DeflInstY, 0.0020, Tolerance(0.0020));
    EXPECT_EQ(m.CaseTextFinY, "1(1+0.6)*1 + 1(1+0.2)*2");
    EXPECT_EQ(m.CaseTextInstY, "1*2");
    EXPECT_NEAR(engine_.MaxDeflectionRatio(), 0.66667, Tolerance(0.66667));

    // Scaled by 1.4 the final deflection 0.0224 stays within 0.024; by 1.6 (0.0256) it does not.
    EXPECT_EQ(engine_.CheckDeflections(1.0, 1.4), 1);
    EXPECT_EQ(engine_.CheckDeflections(1.0, 1.6), 0);
}

// g. Pitched cambered glulam beam (CurveType 3), apex section 160 x 1200 mm, pitch 10 degrees,
//    r_in = 8 m, laminations 40 mm, k_vol = 0.5, My = 150 kN m; service class 1, medium term.
//    fm,y,d = 0.8 * 1.0 * 24e6 / 1.3 = 14.769e6 (h = 1200 mm: kh 1.0); ft,90,d = 0.8 * 0.4e6 / 1.3 = 0.24615e6
//    Iy = 0.16 * 1.2^3 / 12 = 0.02304; sigma_m,0,d = 150000 / 0.02304 * 0.6 = 3.9063e6
//    T = tan 10 deg = 0.17633; r = 8 + 0.5 * 1.2 = 8.6; rho = 1.2 / 8.6 = 0.13953
//    k_r: r_in / t = 200 < 240 -> 0.76 + 0.001 * 200 = 0.96
//    k1 = 1 + 1.4T + 5.4T^2 = 1.4148; k2 = 0.35 - 8T = -1.0606; k3 = 0.6 + 8.3T - 7.8T^2 = 1.8210; k4 = 6T^2 = 0.18655
//    k_l = 1.4148 - 1.0606 * 0.13953 + 1.8210 * 0.13953^2 + 0.18655 * 0.13953^3 = 1.3027
//    sigma_m,apex = 3.9063e6 * 1.3027 = 5.0887e6; ratio 5.0887e6 / (0.96 * 14.769e6) = 0.35891
//    k5 = 0.2T = 0.035265; k6 = 0.25 - 1.5T + 2.6T^2 = 0.066347; k7 = 2.1T - 4T^2 = 0.24592
//    k_p = 0.035265 + 0.066347 * 0.13953 + 0.24592 * 0.13953^2 = 0.049311
//    sigma_t,90 = 3.9063e6 * 0.049311 = 0.19262e6; k_dis = 1.7 (pitched cambered)
//    ratio 0.19262e6 / (1.7 * 0.5 * 0.24615e6) = 0.92062 (governs); bending alone 3.9063e6 / 14.769e6 = 0.26449
TEST_F(WholeCheck, PitchedCamberedBeamApexZone)
{
    MEMB_Definition definition = CheckDefinition(16.0);
    AskCurveCheck(definition, 3, 10.0 * kWholePi / 180.0, 8.0, 1.2, 0.04, 0.5);
    Load("whole_pitched_cambered_apex.json", definition);
    EXPECT_EQ(engine_.CalcEngine_Run(), kPassed);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoLateralBuckling | timberfw::kFlagNoBuckling);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(Alpha), 10.0},
        {WHOLE_FIELD(Hap), 1.2},
        {WHOLE_FIELD(Rin), 8.0},
        {WHOLE_FIELD(LamT), 0.04},
        {WHOLE_FIELD(Kvol), 0.5},
        {WHOLE_FIELD(FmYd), 14.769e6},
        {WHOLE_FIELD(Ft90d), 0.24615e6},
        {WHOLE_FIELD(SigMyd1), 3.9063e6},
        {WHOLE_FIELD(Kr), 0.96},
        {WHOLE_FIELD(Kl), 1.3027},
        {WHOLE_FIELD(Kp), 0.049311},
        {WHOLE_FIELD(Kdis), 1.7},
        {WHOLE_FIELD(SigMApexd), 5.0887e6},
        {WHOLE_FIELD(SigT90d), 0.19262e6},
        {WHOLE_FIELD(RatioApexBend), 0.35891},
        {WHOLE_FIELD(RatioApexT90), 0.92062},
        {WHOLE_FIELD(RatioLatBuck), 0.26449},
        {WHOLE_FIELD(MaxRatio), 0.92062},
    });
}

// h. Single tapered glulam beam (CurveType 0), taper 5 degrees; at the point the section is
//    140 x 500 mm, the host's mid-span section (direction 3) 140 x 700 mm. My = 50 kN m,
//    service class 1, medium term.
//    kh from the direction-3 section: h = 700 mm >= 600 mm -> 1.0; fm,y,d = 0.8 * 24e6 / 1.3 = 14.769e6
//    fc,90,d = 0.8 * 2.7e6 / 1.3 = 1.6615e6; ft,90,d = 0.8 * 0.4e6 / 1.3 = 0.24615e6
//    cos^2 5 = 0.99240, sin^2 5 = 0.0075961, tan^2 5 = 0.0076543
//    f_c = 14.769e6 / (0.99240 + 14.769e6 / 1.6615e6 * 0.0075961) = 13.934e6
//    f_t = 14.769e6 / (0.99240 + 14.769e6 / 0.24615e6 * 0.0075961) = 10.199e6
//    sigma at the point: Iy = 0.14 * 0.5^3 / 12 = 1.4583e-3; 50000 / 1.4583e-3 * 0.25 = 8.5714e6
//    sigma_m,0 = 8.5714e6 * (1 + 4 * 0.0076543) = 8.8339e6; sigma_m,alpha = 8.5714e6 * (1 - 4 * 0.0076543) = 8.3090e6
//    My > 0: ratio at the tapered edge 8.3090e6 / 13.934e6 = 0.59630; at the straight edge 8.8339e6 / 10.199e6 = 0.86619
//    the larger governs: RatioTaper 0.86619 with FmAlphad = f_t = 10.199e6; bending alone 8.5714e6 / 14.769e6 = 0.58036
TEST_F(WholeCheck, SingleTaperedBeam)
{
    MEMB_Definition definition = CheckDefinition(10.0);
    AskCurveCheck(definition, 0, 5.0 * kWholePi / 180.0, 0.0, 0.0, 0.0, 0.0);
    Load("whole_single_tapered.json", definition);
    EXPECT_EQ(engine_.CalcEngine_Run(), kPassed);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoLateralBuckling | timberfw::kFlagNoBuckling);
    ExpectRecord(Record(), {
        {WHOLE_FIELD(Alpha), 5.0},
        {WHOLE_FIELD(KhY), 1.0},
        {WHOLE_FIELD(FmYd), 14.769e6},
        {WHOLE_FIELD(Fc90d), 1.6615e6},
        {WHOLE_FIELD(Ft90d), 0.24615e6},
        {WHOLE_FIELD(SigMyd1), 8.5714e6},
        {WHOLE_FIELD(SigM0d), 8.8339e6},
        {WHOLE_FIELD(SigMAlphad), 8.3090e6},
        {WHOLE_FIELD(RatioTaperAlpha), 0.59630},
        {WHOLE_FIELD(RatioTaper0), 0.86619},
        {WHOLE_FIELD(RatioTaper), 0.86619},
        {WHOLE_FIELD(FmAlphad), 10.199e6},
        {WHOLE_FIELD(RatioLatBuck), 0.58036},
        {WHOLE_FIELD(MaxRatio), 0.86619},
    });
}

}  // namespace

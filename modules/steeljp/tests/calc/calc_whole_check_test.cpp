// Whole checks of one point, every number worked by hand from the formulas of AIJ-ASD 05.
// Common values: F = 235 N/mm² (plates up to 16 mm), E = 205000 N/mm²,
// ft = F / 1.5 = 156.667 N/mm², Lambda = sqrt(pi² E / (0.6 F)) = sqrt(2.02327e12 / 1.41e8)
// = 119.789, k = sqrt(E / F) = 29.5354.
#include <gtest/gtest.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::CODE_Calc;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

// H-400×200×8×13 beam-column, 6 m, N = 200 kN (compression) and My = 40 kN·m, uniform moment
// (load type 1: C = 1).
//   sigC = N/A = 200e3 / 8.337e-3 = 23.9894 N/mm²; sigBy1 = My ez1 / Iy = 40e3 · 0.2 / 2.35e-4
//   = 34.0426 N/mm², sigBy2 = -34.0426.
//   Section, state 5: corner 11 = 34.0426 + 23.9894 = 58.0320 → ufsNMy = 58.0320 / 156.667 = 0.370417.
//   Buckling: iy = sqrt(2.35e-4 / 8.337e-3) = 0.167892, lamY = 6 / iy = 35.7373;
//   iz = sqrt(1.74e-5 / 8.337e-3) = 0.0456846, lamZ = 131.335 > Lambda:
//   (lamZ/Lambda)² = 1.20207, fcZ = 0.277 F / 1.20207 = 54.1526 N/mm², nuZ = 1.5 + 2/3 · 1.20207
//   = 2.30138; (lamY/Lambda)² = 0.0890041, nuY = 1.55934, fcY = (1 - 0.0356016) F / nuY
//   = 145.340 N/mm²; fc = fcZ.
//   Lateral buckling, lb = 6 m, family 4: Iw = Iz (h - tf)² / 4 = 1.74e-5 · 0.387² / 4 = 6.51495e-7;
//   pi⁴ E Iz E Iw / lb⁴ = 97.4091 · 3.567e6 · 1.33557e5 / 1296 = 3.58066e10;
//   pi² E Iz G It / lb² = 9.86960 · 3.567e6 · 2.82030e4 / 36 = 2.75801e10; Me = sqrt(6.33867e10)
//   = 251767 N·m. Wy = Iy / ez1 = 1.175e-3, F Wy = 276125 N·m, lamB = sqrt(276125 / 251767)
//   = 1.04726; eLamB = 1.29099, pLamB = 0.3, nuB = 1.5 + 2/3 (1.04726 / 1.29099)² = 1.93870;
//   fbY = (1 - 0.4 (1.04726 - 0.3) / (1.29099 - 0.3)) F / nuB = 84.6544 N/mm².
//   Member: ufbNcMy1 = 23.9894 / 54.1526 + 34.0426 / 84.6544 = 0.442997 + 0.402135 = 0.845133;
//   ufbNcMy2 = (34.0426 - 23.9894) / 156.667 = 0.0641693.
//   Web: Q2 = 23.9894 - (0.2 - 0.013 - 0.016) · 40e3 / 2.35e-4 = -5.1170 N/mm² (tension), Q1 > 0:
//   2.4 k = 70.8850, webRatio = (0.4 - 0.026 - 0.032) / 0.008 = 42.75, webCheck = 0.603090.
//   Flange: (b/2) / tf = 7.69231, 0.53 k = 15.6538, flangeCheck = 0.491403.
TEST(WholeCheck, HSectionBeamColumnUnderNAndMy)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 200e3}, {2, 40e3}});
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.stressState, 5);
    EXPECT_TRUE(Near(r.F, 235e6));
    EXPECT_TRUE(Near(r.LambdaCrit, 119.789));
    EXPECT_TRUE(Near(r.sigN, 23.9894e6));
    EXPECT_TRUE(Near(r.sigBy1, 34.0426e6));
    EXPECT_TRUE(Near(r.ufsNMy, 0.370417));
    EXPECT_EQ(r.sectionCase, 6);
    EXPECT_TRUE(Near(r.lamY, 35.7373));
    EXPECT_TRUE(Near(r.lamZ, 131.335));
    EXPECT_TRUE(Near(r.fcY, 145.340e6));
    EXPECT_TRUE(Near(r.fcZ, 54.1526e6));
    EXPECT_TRUE(Near(r.nuZ, 2.30138));
    EXPECT_TRUE(Near(r.fc, 54.1526e6));
    EXPECT_TRUE(Near(r.Iw, 6.51495e-7));
    EXPECT_TRUE(Near(r.Me, 251767.0));
    EXPECT_TRUE(Near(r.lamB, 1.04726));
    EXPECT_TRUE(Near(r.nuB, 1.93870));
    EXPECT_TRUE(Near(r.fbY, 84.6544e6));
    EXPECT_TRUE(Near(r.ufbNcMy1, 0.845133));
    EXPECT_TRUE(Near(r.ufbNcMy2, 0.0641693));
    EXPECT_EQ(r.memberCase, 4);
    EXPECT_EQ(r.memberCase2, 1);
    EXPECT_TRUE(Near(r.governingRatio, 0.845133));
    EXPECT_TRUE(Near(r.webRatioMax, 70.8850));
    EXPECT_TRUE(Near(r.webCheck, 0.603090));
    EXPECT_TRUE(Near(r.flangeCheck, 0.491403));
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.status, 1);
}

// The same H section as a 10 m beam under My = 120 kN·m with end moments 120 and 60 kN·m of the
// compressed upper flange, load type 0.
//   r = 120/60 = 2 → 1/2 → -0.5; C = 1.75 - 0.525 + 0.075 = 1.3, pLamB = 0.6 - 0.15 = 0.45.
//   pi⁴ E Iz E Iw / lb⁴ = 97.4091 · 3.567e6 · 1.33557e5 / 1e4 = 4.64053e9;
//   pi² E Iz G It / lb² = 9.86960 · 3.567e6 · 2.82030e4 / 100 = 9.92883e9;
//   Me = 1.3 sqrt(1.45694e10) = 156915 N·m; lamB = sqrt(276125 / 156915) = 1.32654 > eLamB:
//   fbY = F / (lamB² · 2.17) = 235e6 / (1.75971 · 2.17) = 61.5412 N/mm²; nuB = 2.20389.
//   sigBy1 = 120e3 · 0.2 / 2.35e-4 = 102.128 N/mm²: ufbMy = 102.128 / 61.5412 = 1.65950,
//   ufsMy = 102.128 / 156.667 = 0.651879. The member fails in lateral-torsional buckling.
TEST(WholeCheck, BeamWithMomentGradientFailsInLateralTorsionalBuckling)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.memberLength = 10.0;
    a.def.loadType = 0;
    a.Values({{2, 120e3}, {40, 120e3}, {44, 60e3}});
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 0);
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.stressState, 1);
    EXPECT_EQ(r.compFlange, 1);
    EXPECT_TRUE(Near(r.lb, 10.0));
    EXPECT_TRUE(Near(r.C, 1.3));
    EXPECT_TRUE(Near(r.pLamB, 0.45));
    EXPECT_TRUE(Near(r.Me, 156915.0));
    EXPECT_TRUE(Near(r.lamB, 1.32654));
    EXPECT_TRUE(Near(r.nuB, 2.20389));
    EXPECT_TRUE(Near(r.fbY, 61.5412e6));
    EXPECT_TRUE(Near(r.ufsMy, 0.651879));
    EXPECT_TRUE(Near(r.ufbMy, 1.65950));
    EXPECT_EQ(r.memberCase, 2);
    EXPECT_TRUE(Near(r.governingRatio, 1.65950));
    EXPECT_EQ(r.flags, 0);  // both axes checked and no tension
    EXPECT_EQ(r.status, 0);
}

// The same H section in tension, N = -1000 kN, net-area factor 0.85.
//   sigNt = -1000e3 / 8.337e-3 = -119.947 N/mm²; on the net area -1000e3 / (8.337e-3 · 0.85)
//   = -141.114 N/mm²: ufsNt = 141.114 / 156.667 = 0.900730, sigT = 141.114 N/mm².
//   No member ratio in tension alone.
TEST(WholeCheck, TensionMemberWithNetAreaFactor)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.netAreaFactor = 0.85;
    a.Value(0, -1000e3);
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.stressState, 0);
    EXPECT_TRUE(Near(r.sigNt, -119.947e6));
    EXPECT_EQ(r.sigN, 0.0);
    EXPECT_TRUE(Near(r.ufsNt, 0.900730));
    EXPECT_TRUE(Near(r.sigMax, 141.114e6));
    EXPECT_TRUE(Near(r.sigT, 141.114e6));
    EXPECT_EQ(r.sectionCase, 1);
    EXPECT_EQ(r.memberCase, 0);
    EXPECT_TRUE(Near(r.governingRatio, 0.900730));
    EXPECT_EQ(r.webRatioMax, 0.0);
    EXPECT_EQ(r.flangeRatioMax, 0.0);  // no compressed corner
    EXPECT_EQ(r.flags, 0x1 | 0x2);
}

// Equal leg L-100×100×7 under N = 50 kN, 2 m: its leg ratio is above 0.44 k.
//   sigN = 50e3 / 1.362e-3 = 36.7107 N/mm²; corners 12, 22, 21 = 36.7107 (corner 11 is not
//   part of the section): ufsNc = 0.234324, governing corner (1, 2).
//   i = sqrt(1.29e-6 / 1.362e-3) = 0.0307756, lambda = 2 / i = 64.9866, (lambda/Lambda)²
//   = 0.294315, nu = 1.69621, fc = (1 - 0.117726) F / nu = 122.234 N/mm²:
//   ufbN = 36.7107 / 122.234 = 0.300332.
//   b / t = h / t = 0.1 / 0.007 = 14.2857 > 0.44 k = 12.9956: flangeCheck = 1.09927, flag 0x8000;
//   the width-thickness ratio does not enter the governing ratio.
TEST(WholeCheck, AngleOverItsWidthThicknessLimit)
{
    FakeCheckAccessors a;
    steeljp::testing::SetAngle100(a);
    a.Value(0, 50e3);
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.stressState, 4);
    EXPECT_EQ(r.family, 1);
    EXPECT_TRUE(Near(r.ufsNc, 0.234324));
    EXPECT_EQ(r.cornerY, 1);
    EXPECT_EQ(r.cornerZ, 2);
    EXPECT_TRUE(Near(r.fc, 122.234e6));
    EXPECT_TRUE(Near(r.ufbN, 0.300332));
    EXPECT_TRUE(Near(r.flangeRatio, 14.2857));
    EXPECT_TRUE(Near(r.flangeRatioMax, 12.9956));
    EXPECT_TRUE(Near(r.flangeCheck, 1.09927));
    EXPECT_EQ(r.webRatioMax, 0.0);
    EXPECT_TRUE(Near(r.governingRatio, 0.300332));
    EXPECT_EQ(r.flags, 0x8000 | 0x2);
    EXPECT_EQ(calc.MessageFlags(), 0x8002);
    EXPECT_EQ(r.status, 1);
}

// The factory hands the driver the module's checks.
TEST(WholeCheck, FactoryMakesTheAijCheck)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(0, 200e3);
    auto check = steeljp::CreateAijCheck(a);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->CheckMember(), 1);
    EXPECT_GT(check->GoverningRatio(), 0.0);
}

}  // namespace

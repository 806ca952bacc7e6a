// Whole point checks through the driver over the fake accessors, worked by hand: a solid C24 beam
// in bending and shear, a glulam column buckling about both axes, a beam in lateral buckling with
// the load on its compressed edge, members in fire by both methods, the inputs that leave a point
// not checkable, and the deflections of a combination with kdef.
#include <gtest/gtest.h>

#include <limits>

#include "common/codefw/calc/buckling_left_out.h"
#include "modules/woodpol/calc/pn_driver.h"
#include "modules/woodpol/calc/pn_point.h"
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/tests/pn_deflection_fake_host.h"
#include "modules/woodpol/calc/testing/pn_members.h"

namespace pn_point_check_test {

using woodpol::CODE_Result;
using woodpol::MCAL_Norm;
using woodpol::testing::PnFakeAccessors;

constexpr double kMm = 1e-3;

using woodpol::testing::SetGL24h;
using woodpol::testing::SetRectangle;

class PnPointCheckTest : public ::testing::Test {
protected:
    PnPointCheckTest()
    {
        woodpol::testing::SetUpC24Beam(in);
        in.Value(woodpol::kValueDurationClass, 3.0);  // medium-term: kmod 0.8 in service class 1
    }

    PnFakeAccessors in;
    CODE_Result& r = in.record;
    MCAL_Norm driver{in};
};

// C24 100 x 200 mm, My = 8 kNm, Vz = 10 kN, medium-term, service class 1, gammaM0 1.3:
// sigma_m = 8000 * 0.1 / 6.6667e-5 = 12 MPa (fibre 1 +12, fibre 2 -12);
// fm,y,d = 0.8 * 24 / 1.3 = 14.769231 MPa (kh,y 1.0: h 200 >= 150): 12 / 14.769231 = 0.8125;
// tau_z = 10000 / (2/3 0.02) = 0.75 MPa; fv,d = 0.8 * 2.5 / 1.3 = 1.538462 MPa: 0.4875.
TEST_F(PnPointCheckTest, SolidC24BeamInBendingAndShear)
{
    in.Values({{woodpol::kValueMy, 8e3}, {woodpol::kValueShearZ, 1e4}});
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerPasses);
    EXPECT_EQ(r.Status, woodpol::kStatusPassed);
    EXPECT_EQ(r.StressCase, 1);
    EXPECT_DOUBLE_EQ(r.Kmod, 0.8);
    EXPECT_NEAR(r.SigmaMy1, 12e6, 1e-3);
    EXPECT_NEAR(r.SigmaMy2, -12e6, 1e-3);
    EXPECT_NEAR(r.FmYD, 14.769231e6, 1.0);
    EXPECT_NEAR(r.FvD, 1.538462e6, 1.0);
    EXPECT_NEAR(r.Wy, 6.6666667e-4, 1e-10);
    EXPECT_NEAR(r.RatioBendingY, 0.8125, 1e-9);
    EXPECT_NEAR(r.RatioShearZ, 0.4875, 1e-9);
    EXPECT_NEAR(driver.GetRatio(), 0.8125, 1e-9);
    // A beam of the type without flexural buckling about either axis, said by the lines.
    EXPECT_EQ(r.Flags, woodpol::kFlagNoFlexuralBuckling | woodpol::kFlagNoLateralBuckling |
                           codefw::LeftOutFlags(codefw::LeftOut::NoBucklingType, codefw::LeftOut::NoBucklingType));

    // 10 kNm: 15 MPa, 15 / 14.769231 = 1.015625 fails.
    in.Value(woodpol::kValueMy, 10e3);
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerFails);
    EXPECT_NEAR(r.Ratio, 1.015625, 1e-9);
}

// GL24h 140 x 280 mm, N = 100 kN, buckling lengths 6 m about y and 2.5 m about z:
// lambda_y = 6 sqrt(12) / 0.28 = 74.230749, lambda_z = 2.5 sqrt(12) / 0.14 = 61.858957;
// y: sigma_crit = pi^2 9400 / 74.230749^2 = 16.836814 MPa, lambda_rel = sqrt(24 / 16.836814) =
//    1.1939212, k = 0.5 (1 + 0.1 (1.1939212 - 0.5) + 1.1939212^2) = 1.2474200, kc,y = 0.6215742;
// z: sigma_crit = 24.245012 MPa, lambda_rel = 0.9949343, k = 1.0196939, kc,z = 0.8044825;
// sigma_c = 1e5 / 0.0392 = 2.5510204 MPa; fc,0,d = 0.8 * 24 / 1.3 = 14.769231 MPa;
// ratio = 2.5510204 / (0.6215742 * 14.769231) = 0.2778837.
TEST_F(PnPointCheckTest, GlulamColumnBucklesAboutBothAxes)
{
    woodpol::testing::SetUpGlulamColumn(in);
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerPasses);
    EXPECT_EQ(r.StressCase, 4);
    EXPECT_NEAR(r.LambdaY, 74.230749, 1e-6);
    EXPECT_NEAR(r.LambdaZ, 61.858957, 1e-6);
    EXPECT_NEAR(r.SigmaCritY, 16.836814e6, 1.0);
    EXPECT_NEAR(r.LambdaRelY, 1.1939212, 1e-7);
    EXPECT_NEAR(r.LambdaRelZ, 0.9949343, 1e-7);
    EXPECT_NEAR(r.KcY, 0.6215742, 1e-7);
    EXPECT_NEAR(r.KcZ, 0.8044825, 1e-7);
    EXPECT_NEAR(r.Kc, 0.6215742, 1e-7);
    EXPECT_NEAR(r.RatioAxial, 0.2778837, 1e-7);
    EXPECT_EQ(r.Flags & woodpol::kFlagNoFlexuralBuckling, 0);
}

// C24 100 x 400 mm, 6 m, lateral buckling with the load on the compressed (upper) edge, edge type
// 0: l_d = 6 + 2 * 0.4 = 6.8 m; lambda_rel,m = sqrt(sqrt(11000 / 690) 6.8 * 0.4 * 14.769231e6 /
// (pi 0.1^2 7.4e9)) = 0.8306317; kcrit = 1.56 - 0.75 * 0.8306317 = 0.9370262.
// My = 20 kNm: sigma_m = 20000 * 0.2 / 5.3333e-4 = 7.5 MPa; 7.5 / (14.769231 * 0.9370262) =
// 0.5419406.
TEST_F(PnPointCheckTest, BeamInLateralBucklingLoadedOnItsCompressedEdge)
{
    SetRectangle(in, 0.1, 0.4);
    in.memberLength = 6.0;
    in.def.LaterBuck = 1;
    in.def.UppFlange = in.def.LowFlange = 0;
    in.def.LoadLevel = 0;
    in.Value(woodpol::kValueMy, 20e3);
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerPasses);
    EXPECT_EQ(r.Flags & woodpol::kFlagNoLateralBuckling, 0);
    EXPECT_NEAR(r.LengthLT, 6.8, 1e-12);
    EXPECT_NEAR(r.LambdaRelM, 0.8306317, 1e-7);
    EXPECT_NEAR(r.Kcrit, 0.9370262, 1e-7);
    EXPECT_NEAR(r.RatioBendingY, 0.5419406, 1e-7);

    // A compressed edge of a lateral-buckling type the check does not know: not checkable.
    in.def.UppFlange = 9;
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked);
    EXPECT_EQ(r.NotCheckableReason(), woodpol::kReasonInvalidLateralType);
    EXPECT_EQ(r.Ratio, 0.0);
}

// In fire, by the reduced cross-section: C24 100 x 200 mm, 30 min, four sides exposed:
// d_ef = 30 * 0.0008 + 0.007 = 0.031 m, residual 38 x 138 mm, Iy = 0.038 0.138^3 / 12 =
// 8.322228e-6 m4; kmod,fi 1, kfi 1.25: fm,y,d = min(24, 1.25 * 24) = 24 MPa.
// My = 2 kNm: sigma_m = 2000 * 0.069 / 8.322228e-6 = 16.582098 MPa; ratio 0.6909207.
// By reduced properties: GL24h 160 x 240 mm, 60 min, rounded corners: Iy = 2.5778875e-5 m4 about
// mid-depth of 163.2 mm; kmod,fi,m = 0.8276954, kfi 1.15: fm,y,d = 24 * 1.15 * 0.8276954 =
// 22.844393 MPa. My = 5 kNm: sigma_m = 5000 * 0.0816 / 2.5778875e-5 = 15.826913 MPa; ratio
// 0.6928139.
TEST_F(PnPointCheckTest, MembersInFireByBothMethods)
{
    in.fireSituation = 1;
    in.def.Fire_resist = 0.5;
    in.Value(woodpol::kValueMy, 2e3);
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerPasses);
    EXPECT_EQ(r.FireCase, 1);
    EXPECT_NEAR(r.ResWidth, 0.038, 1e-12);
    EXPECT_NEAR(r.ResDepth, 0.138, 1e-12);
    EXPECT_NEAR(r.ResIy, 8.322228e-6, 1e-15);
    EXPECT_DOUBLE_EQ(r.FmYD, 24e6);
    EXPECT_NEAR(r.RatioBendingY, 0.6909207, 1e-7);

    SetRectangle(in, 0.16, 0.24);
    SetGL24h(in);
    in.def.Fire_resist = 1.0;
    in.def.FireFlags = woodpol::kFireMethod | woodpol::kFireCarbon;
    in.Value(woodpol::kValueMy, 5e3);
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerPasses);
    EXPECT_NEAR(r.ResIy, 2.5778875e-5, 1e-12);
    EXPECT_NEAR(r.KmodFiM, 0.8276954, 1e-7);
    EXPECT_NEAR(r.FmYD, 22.844393e6, 5.0);
    EXPECT_NEAR(r.RatioBendingY, 0.6928139, 1e-6);

    // A section that burns away is not checked (flag 0x800); no fire duration leaves no section.
    SetRectangle(in, 0.05, 0.05);
    in.def.Fire_resist = 2.0;
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked);
    EXPECT_NE(r.Flags & woodpol::kFlagFireSectionGone, 0);
    in.def.Fire_resist = 0.0;
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked);
    EXPECT_EQ(r.NotCheckableReason(), woodpol::kReasonInvalidFireDuration);
}

// A tapered glulam beam whose taper angle is no number or negative: no ratio of the tapered edge
// can be formed, the point is not checkable for its angle.
TEST_F(PnPointCheckTest, ATaperedBeamWithoutAnAngleIsNotCheckable)
{
    SetGL24h(in);
    in.def.DoVerify = 1;
    in.Value(woodpol::kValueMy, 8e3);
    for (double angle : {std::numeric_limits<double>::quiet_NaN(), -0.35, 90.0}) {
        in.def.CurveAngle = angle;
        EXPECT_EQ(driver.Calculate(), woodpol::kAnswerNotChecked) << angle;
        EXPECT_EQ(r.NotCheckableReason(), woodpol::kReasonInvalidTaperAngle) << angle;
    }
}

// Deflections over a combination 1.35 x case 11 (permanent, class 1, uy 10 mm at mid-span) +
// 1.5 x case 12 (variable, class 3, uy 6 mm), service class 1, member 8 m:
// final y = 1.35 (1 + 0.6) 10 + 1.5 (1 + 0.25) 6 = 21.6 + 11.25 = 32.85 mm against L/200 = 40 mm:
// 0.82125; instantaneous y = 1.5 * 6 = 9 mm against L/300 = 26.667 mm: 0.3375.
// Scaled by 1.25 in y: 41.0625 mm > 40 mm fails.
class PnDriverDeflectionTest : public PnPointCheckTest {
protected:
    PnDriverDeflectionTest()
    {
        woodpol_test::FakeLoadCase permanent{1, 1, 11, {}, {}};
        woodpol_test::FakeLoadCase variable{2, 3, 12, {}, {}};
        permanent.y[5] = 10 * kMm;
        variable.y[5] = 6 * kMm;
        host.cases = {{11, permanent}, {12, variable}};
        host.steps = {{{11, 1.35}, {12, 1.5}}};
        in.cases = &host;
        in.memberLength = 8.0;
        in.def.TimbClass = 1;
        in.def.DeflYOn = in.def.DeflInstYOn = 1;
    }

    woodpol_test::FakeDeflectionHost host;
};

TEST_F(PnDriverDeflectionTest, CombinationWithKdef)
{
    driver.ClearDeflections();
    EXPECT_EQ(driver.SearchDeflections(), 1);
    EXPECT_FALSE(driver.DeflectionsNotCheckable());
    const woodpol::CODE_ResultText& t = r.Text;
    EXPECT_NEAR(t.DeflFinY, 32.85 * kMm, 1e-12);
    EXPECT_NEAR(t.DeflInstY, 9.0 * kMm, 1e-12);
    EXPECT_EQ(t.TextFinY, "1.35(1+0.6)*11 + 1.5(1+0.25)*12");
    EXPECT_EQ(t.TextInstY, "1.5*12");
    EXPECT_NEAR(driver.MaxDeflectionRatio(), 0.82125, 1e-12);
    EXPECT_FALSE(driver.WarningFlag());

    // The point check between searches keeps the text block.
    in.Value(woodpol::kValueMy, 1e3);
    EXPECT_EQ(driver.Calculate(), woodpol::kAnswerPasses);
    EXPECT_NEAR(t.DeflFinY, 32.85 * kMm, 1e-12);

    EXPECT_EQ(driver.CheckDeflections(1.0, 1.25), 0);
    EXPECT_NEAR(t.DeflFinY, 41.0625 * kMm, 1e-12);
    EXPECT_NEAR(driver.MaxDeflectionRatio(), 1.0265625, 1e-12);
    EXPECT_EQ(driver.CheckDeflections(1.0, 1.0), 1);

    driver.ClearDeflections();
    EXPECT_EQ(t.DeflFinY, 0.0);
    EXPECT_EQ(t.TextFinY, "");
    EXPECT_EQ(driver.MaxDeflectionRatio(), 0.0);
}

// An instantaneous check asked of a simple load case (final deflections only) has no value: not
// checkable, never passed at ratio 0. Over a combination of permanent cases alone it is 0 and
// checked, and the final one beside it stands: 1.35 * 1.6 * 10 = 21.6 mm, 0.54.
TEST_F(PnDriverDeflectionTest, AnInstantaneousCheckOverASimpleCaseIsNotCheckable)
{
    host.simple = true;
    host.caseY = 10 * kMm;
    driver.ClearDeflections();
    EXPECT_EQ(driver.SearchDeflections(), 0);
    EXPECT_TRUE(driver.DeflectionsNotCheckable());
    EXPECT_EQ(driver.CheckDeflections(1.0, 1.0), 0);

    host.simple = false;
    host.steps = {{{11, 1.35}}};
    driver.ClearDeflections();
    EXPECT_EQ(driver.SearchDeflections(), 1);
    EXPECT_FALSE(driver.DeflectionsNotCheckable());
    EXPECT_EQ(r.Text.DeflInstY, 0.0);
    EXPECT_NEAR(driver.MaxDeflectionRatio(), 0.54, 1e-12);
}

// A case without load-duration class leaves the final deflection without kdef: not checkable,
// and said in the record, with no warning of a class taken in its place; the instantaneous one,
// 9 mm over 26.667 mm (0.3375), stands as the ratio. A failed host read, a member without length
// or a missing definition leaves the deflections not checkable; a failed read has no ratio.
TEST_F(PnDriverDeflectionTest, MissingClassAndMissingDataAreNotCheckable)
{
    host.cases.at(11).durationClass = 0;
    driver.ClearDeflections();
    EXPECT_EQ(driver.SearchDeflections(), 0);
    EXPECT_FALSE(driver.WarningFlag());
    EXPECT_TRUE(driver.DeflectionsNotCheckable());
    EXPECT_FALSE(driver.DeflectionsWithoutRatio());
    EXPECT_EQ(woodpol::DecodeDeflectionStates(r.Text.DeflectionStates)[woodpol::kPnCheckFinY],
              woodpol::PnDeflectionBasis::DurationClassOutside);
    EXPECT_NEAR(driver.MaxDeflectionRatio(), 0.3375, 1e-12);
    EXPECT_EQ(driver.CheckDeflections(1.0, 1.0), 0);

    in.memberLength = 0.0;
    driver.ClearDeflections();
    EXPECT_EQ(driver.SearchDeflections(), 0);
    EXPECT_TRUE(driver.DeflectionsNotCheckable());

    in.memberLength = 8.0;
    in.failedReadReason = codefw::kReasonUnreadSection;
    driver.ClearDeflections();
    EXPECT_EQ(driver.SearchDeflections(), 0);
    EXPECT_TRUE(driver.DeflectionsNotCheckable());
    EXPECT_TRUE(driver.DeflectionsWithoutRatio());

    // Without a definition there are no switches or limits to check against.
    in.failedReadReason = 0;
    in.hasDefinition = false;
    driver.ClearDeflections();
    EXPECT_EQ(driver.SearchDeflections(), 0);
    EXPECT_TRUE(driver.DeflectionsNotCheckable());
    EXPECT_EQ(driver.CheckDeflections(1.0, 1.0), 0);
    EXPECT_EQ(driver.MaxDeflectionRatio(), 0.0);
}

}  // namespace pn_point_check_test

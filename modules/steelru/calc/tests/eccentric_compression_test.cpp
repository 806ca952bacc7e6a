// The eccentric-compression factors of a point, worked by hand through SNiP tables 73 and 74.
#include <gtest/gtest.h>

#include "modules/steelru/calc/eccentric_input.h"
#include "modules/steelru/calc/stability_input.h"

namespace {

using namespace steelru;

// A rolled I-column (group 1, family 4) under N 1e6 and My: A 0.01, Iy 2e-4, Iz 1e-5, Wy 1e-3,
// equal flanges; lambda_bar 2 about y and 3 about z; phi_y 0.85, phi_z 0.6; Ry 240 MPa.
// Af 0.006 (halved for family 4: 0.003) and Aw 0.002 give rho = 1.5 about y.
class EccentricColumnTest : public ::testing::Test {
protected:
    EccentricColumnTest()
    {
        in.n = 1e6;
        in.my = 8e4;
        in.group = 1;
        in.shape = 1;
        in.ryOverE = 2.4e8 / 2.06e11;
        in.values[17] = 6e4;  // the smallest and largest moment along the segment
        in.values[18] = 8e4;
        in.values[27] = 7e4;
        in.values[28] = 5e4;
        in.values[11] = 8e4;
        in.values[12] = 6e4;
        in.table.family = 4;
        in.table.shape = 1;
        in.table.stressState = 5;
        in.table.flangeArea = 0.006;
        in.table.webArea = 0.002;
        in.table.my = 8e4;
        in.table.h = 0.3;
        in.table.b = 0.15;
        in.table.tw = 0.008;
        in.table.tf = 0.012;
        in.table.area = 0.01;
        in.section.area = 0.01;
        in.section.iy = 2e-4;
        in.section.iz = 1e-5;
        in.section.height = 0.3;
        in.section.webHeight = 0.288;
        in.section.flanges = {0.15, 0.012, 0.15, 0.012, 0.15, 0.15};
        r.StressState = 5;
        r.SectionFamily = 4;
        r.ModulusY = 1e-3;
        r.ModulusZ = 1.3e-4;
        r.LambdaBarY = 2.0;
        r.LambdaBarZ = 3.0;
        r.LambdaY = 58.6;
        r.LambdaZ = 87.9;
        r.PhiY = 0.85;
        r.PhiZ = 0.6;
        r.TorsionConstant = 4e-7;
        r.Ry = 2.4e8;
        r.WebLimits[6] = 0.01;
    }

    EccentricInput in;
    CODE_Result r;
};

TEST_F(EccentricColumnTest, PhiEThroughTable74)
{
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    // M = 8e4 (code 0, the larger of 8e4 and 6e4); m = 0.01 · 8e4 / (1e6 · 1e-3) = 0.8
    EXPECT_DOUBLE_EQ(r.EccentricityY[2], 8e4);
    EXPECT_NEAR(r.EccentricityY[0], 0.8, 1e-12);
    // set I, rho > 1: eta3 = (1.9 - 0.08) - 0.02 · (6 - 0.8) · 2 = 1.612; m_ef = 1.2896
    EXPECT_NEAR(r.EccentricityY[3], 1.612, 1e-12);
    EXPECT_NEAR(r.EccentricityY[1], 1.2896, 1e-12);
    // row 2 between m_ef 1.25 (496) and 1.5 (457): 496 - 39 · 0.0396/0.25 = 489.8224
    EXPECT_NEAR(r.EccentricityY[4], 0.4898224, 1e-9);
}

TEST_F(EccentricColumnTest, TheOtherAxisWithoutMomentKeepsPhiEBelowPhi)
{
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    EXPECT_EQ(r.EccentricityZ[0], 0.0);
    EXPECT_EQ(r.EccentricityZ[2], 0.0);
    // set C with Af doubled (0.006), rho = Aw/Af = 1/3: eta_d = 0.75 + 0.01 · 5 · 3 = 0.9,
    // eta_e = 0.5 + 0.02 · 5 · 3 = 0.8, at 1/3: 0.9 - 0.1 · (1/12)/0.25 = 0.866667
    EXPECT_NEAR(r.EccentricityZ[3], 0.8666667, 1e-6);
    EXPECT_DOUBLE_EQ(r.TableArgs[0], 0.006);
    EXPECT_DOUBLE_EQ(r.TableArgs[1], 0.002);
    // m_ef 0: column 0.1 of row 3, 0.667, lowered to phi_z 0.6
    EXPECT_EQ(r.EccentricityZ[1], 0.0);
    EXPECT_DOUBLE_EQ(r.EccentricityZ[4], 0.6);
}

TEST_F(EccentricColumnTest, OutOfPlaneFactorAndPhiExy)
{
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    // Ma = 7e4 (ids 27, 28), Mb = 8e4 (ids 11, 12): 0.5 · 8e4 is not above 7e4, M = 7e4;
    // m = 0.01 · 7e4 / (1e6 · 1e-3) = 0.7; equal flanges, m <= 1: alpha = 1 - 0.3 = 0.7,
    // lambda_bar_y 2 <= 3.14: beta = 1; c = 1 / (1 + 0.49) = 0.671141; lambda_bar_z < 3.14: no bound
    EXPECT_NEAR(r.EccentricityY[5], 0.6711409, 1e-7);
    // Iy >= Iz takes phi_e about z: 0.6 · (0.6 · c^0.333 + 0.4 · c^0.25) = 0.532460
    EXPECT_NEAR(r.EccentricityZ[5], 0.5324603, 1e-7);
}

TEST_F(EccentricColumnTest, StabilityOfTheEccentricColumn)
{
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    StabilityInput s;
    s.n = in.n;
    s.my = in.my;
    s.section.area = 0.01;
    s.section.iy = 2e-4;
    s.section.iz = 1e-5;
    const StabilityOutcome out = CheckMemberStability(s, r);
    ASSERT_EQ(out.fault, StabilityFault::kNone);
    // "UFB[N]" 1e6 / (0.6 · 0.01) / 2.4e8 = 0.694444; phi_e: 1e6 / (0.4898224 · 0.01) / 2.4e8 = 0.850648
    EXPECT_NEAR(r.StabilityRatios[1], 0.6944444, 1e-6);
    EXPECT_NEAR(r.StabilityRatios[2], 0.8506485, 1e-6);
    // with c: 1e6 / (0.671141 · 0.6 · 0.01) / 2.4e8 = 1.034722, governing in group 2
    EXPECT_NEAR(r.StabilityAux[0], 1.0347222, 1e-6);
    EXPECT_NEAR(out.ratio, 1.0347222, 1e-6);
    EXPECT_EQ(r.StabilityIndex, 3);
    EXPECT_EQ(r.StabilityCase, 1);
}

TEST_F(EccentricColumnTest, UpperBoundOfCForADeepTorsionTerm)
{
    // lambda_bar_z 3.5 >= 3.14 for family 4 bounds c by cmax (group 1) with h = 0.1:
    // A·h² = 1e-4; mu = 2 + 0.156 · 4e-7 · 100² / 1e-4 = 8.24; rho = 2.1e-4 / 1e-4 = 2.1;
    // delta = 8.4/8.24 = 1.019417; 16 M² / (mu N² h²) = 7.84e10 / 8.24e10 = 0.951456;
    // cmax = 2 / (1 + 1.019417 + sqrt(0.019417² + 0.951456)) = 0.667771 < c 0.671141
    r.LambdaBarZ = 3.5;
    r.LambdaZ = 100.0;
    in.section.webHeight = 0.1;
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    EXPECT_NEAR(r.EccentricityY[5], 0.6677714, 1e-7);
}

TEST_F(EccentricColumnTest, EndMomentsThroughTheMefTables)
{
    // code 4: M from ids 17, 18 as code 0: 5e4, m = 0.5; eta3 = 1.85 - 0.02 · 5.5 · 2 = 1.63;
    // ends Ma 5e4 (id 5), Mb -2.5e4 (id 6): r = -0.5, the second table alone;
    // u = 0.01 · 1.63 · 5e4 / (1e-3 · 1e6) = 0.815; row 2 between m 0.5 (0.22) and 1 (0.46):
    // m_ef = 0.22 + 0.24 · 0.315/0.5 = 0.3712; phi_e: 742 - 89 · 0.1212/0.25 = 698.8528
    in.momentCodeY = 4;
    in.values[17] = 0.0;
    in.values[18] = 5e4;
    in.values[5] = 5e4;
    in.values[6] = -2.5e4;
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    EXPECT_NEAR(r.EccentricityY[1], 0.3712, 1e-12);
    EXPECT_NEAR(r.EccentricityY[4], 0.6988528, 1e-9);
}

TEST_F(EccentricColumnTest, DesignMomentIdsByCodeAndAxis)
{
    in.values = {};
    in.values[9] = 2000;   // code 1, y: larger of ids 9 and 5
    in.values[5] = 1000;
    in.values[17] = -3500;  // codes 0, 4, y: the smallest and largest moment
    in.values[18] = 3000;
    in.values[21] = 4000;  // codes 2, 3, y
    in.values[22] = 100;
    in.values[10] = 50;    // code 1, z: ids 10 and 7
    in.values[7] = 60;
    in.values[19] = -40;   // codes 0, 4, z
    in.values[20] = 30;
    in.values[23] = 70;    // codes 2, 3, z
    in.values[24] = 75;
    in.values[15] = 9000;  // the single moments
    in.values[16] = 800;
    const struct {
        int code;
        bool single;
        double my;
        double mz;
    } cases[] = {
        {0, false, -3500, -40}, {1, false, 2000, 60}, {2, false, 4000, 75}, {4, false, -3500, -40},
        // code 3 about y: M1 = 4000, M2 = -3500, mm = -0.035 <= 3, lambda_bar 2 < 4:
        // B = -3500 + 7500 · 2/4 = 250, below 0.5 · 3500: M = 1750.
        // about z: M1 = 75, M2 = -40, mm = 0.01 · -40 / (1e6 · 1.3e-4) <= 3, lambda_bar 3 < 4:
        // B = -40 + 115 · 3/4 = 46.25
        {3, false, 1750, 46.25},
        {0, true, 9000, 800}, {1, true, 9000, 800}, {3, true, 9000, 800},
    };
    for (const auto& c : cases) {
        CODE_Result fresh = r;
        in.momentCodeY = c.code;
        in.momentCodeZ = c.code;
        in.singleMoment = c.single;
        ASSERT_EQ(EccentricCompressionFactors(in, fresh), EccentricFault::kNone) << c.code;
        EXPECT_NEAR(fresh.EccentricityY[2], c.my, 1e-9) << c.code << " " << c.single;
        EXPECT_NEAR(fresh.EccentricityZ[2], c.mz, 1e-9) << c.code << " " << c.single;
    }
}

TEST_F(EccentricColumnTest, BiaxialIncreaseOfTheWeakerPlane)
{
    // state 7, a tee (family 7) with Iz > Iy: M about y 8e4 · 1.25 = 1e5
    r.StressState = 7;
    r.SectionFamily = 7;
    in.table.family = 7;
    in.table.stressState = 7;
    in.section.iz = 3e-4;
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    EXPECT_DOUBLE_EQ(r.EccentricityY[2], 1e5);
    // in state 5 the same section keeps its moment
    CODE_Result five = r;
    five.StressState = 5;
    ASSERT_EQ(EccentricCompressionFactors(in, five), EccentricFault::kNone);
    EXPECT_DOUBLE_EQ(five.EccentricityY[2], 8e4);
}

TEST_F(EccentricColumnTest, NothingWithoutCompressionAndBending)
{
    const CODE_Result before = r;
    in.n = 1e-6;
    EXPECT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    in.n = 1e6;
    r.StressState = 4;
    EXPECT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    EXPECT_EQ(r.EccentricityY, before.EccentricityY);
    EXPECT_EQ(r.EccentricityZ, before.EccentricityZ);
}

TEST_F(EccentricColumnTest, WithoutEtaTheReducedValuesStayUnset)
{
    // family 12 has no eta about either axis: m_ef and phi_e keep their reset values
    in.table.family = 12;
    r.SectionFamily = 12;
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    EXPECT_EQ(r.EccentricityY[3], -1.0);
    EXPECT_EQ(r.EccentricityY[1], 0.0);
    EXPECT_EQ(r.EccentricityY[4], 1.0);
    EXPECT_EQ(r.EccentricityZ[3], -1.0);
}

TEST_F(EccentricColumnTest, NoOutOfPlaneFactorOutsideItsGroups)
{
    in.group = 4;
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kNone);
    EXPECT_EQ(r.EccentricityY[5], -1.0);
    EXPECT_EQ(r.EccentricityZ[5], 1.0);  // phi_exy keeps its reset value
}

TEST_F(EccentricColumnTest, RefusedCodesAndVanishedDivisors)
{
    for (const int code : {-1, 5}) {
        CODE_Result fresh = r;
        in.momentCodeZ = code;
        EXPECT_EQ(EccentricCompressionFactors(in, fresh), EccentricFault::kMomentCode) << code;
        EXPECT_EQ(fresh.EccentricityY, r.EccentricityY);
    }
    in.momentCodeZ = 0;
    CODE_Result noModulus = r;
    noModulus.ModulusY = 0.0;
    EXPECT_EQ(EccentricCompressionFactors(in, noModulus), EccentricFault::kZeroDivisor);
}

// Without a second flange the flange ratio of c divides by 0: m, m_ef and phi_e stand, and c and
// phi_exy are 0, so only a check that divides by them finds the fault.
TEST_F(EccentricColumnTest, OutOfPlaneFactorThatCannotBeHadLeavesTheOtherFactors)
{
    CODE_Result whole = r;
    ASSERT_EQ(EccentricCompressionFactors(in, whole), EccentricFault::kNone);
    ASSERT_GT(whole.EccentricityY[5], 0.0);  // c was had with both flanges
    in.section.flanges = {};
    ASSERT_EQ(EccentricCompressionFactors(in, r), EccentricFault::kOutOfPlaneFactor);
    for (const int i : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(r.EccentricityY[static_cast<std::size_t>(i)], whole.EccentricityY[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(r.EccentricityZ[static_cast<std::size_t>(i)], whole.EccentricityZ[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(r.EccentricityY[5], 0.0);
    EXPECT_EQ(r.EccentricityZ[5], 0.0);
}

}  // namespace

// The single stability checks, worked by hand from their formulas: ratio = demand / divisor / R2
// with R2 = Ry·gamma_c2/gamma_n.
#include <gtest/gtest.h>

#include "modules/steelru/calc/stability_ratios.h"

namespace {

using namespace steelru;

// A record as the earlier steps leave it for a compressed I-column: Ry 240 MPa, gamma 1.0,
// both axes buckling, eta available about both axes.
class StabilityRatioTest : public ::testing::Test {
protected:
    StabilityRatioTest()
    {
        r.Ry = 2.4e8;
        r.Elasticity = 2.06e11;
        r.PhiY = 0.9;
        r.PhiZ = 0.7;
        r.WebLimits[6] = 0.01;
        in.n = 1.2e6;
        in.section.area = 0.01;
        in.section.iy = 2e-4;
        in.section.iz = 1e-5;
    }

    StabilityValue Run(StabilityValue (*check)(const StabilityCase&))
    {
        return check(StabilityCase{in, r, r.Ry * r.GammaCStability / r.GammaN});
    }
    StabilityValue Run(StabilityValue (*check)(const StabilityCase&, int), int axis)
    {
        return check(StabilityCase{in, r, r.Ry * r.GammaCStability / r.GammaN}, axis);
    }

    StabilityInput in;
    CODE_Result r;
};

TEST_F(StabilityRatioTest, FlexuralBucklingTakesTheSmallerPhiAndTheWorkingArea)
{
    // 1.2e6 / (0.7 · 0.01) / 2.4e8 = 0.714286
    EXPECT_NEAR(*Run(BucklingRatio), 0.7142857, 1e-6);
    // gamma_c2 0.95, gamma_n 1.1: R2 = 2.072727e8, 1.714286e8 / R2 = 0.827068
    r.GammaCStability = 0.95;
    r.GammaN = 1.1;
    EXPECT_NEAR(*Run(BucklingRatio), 0.8270677, 1e-6);
    // a slender web reduces Ar to 0.008: 1.2e6 / (0.7 · 0.008) / 2.072727e8 = 1.033835
    r.WebLimits[6] = 0.008;
    EXPECT_NEAR(*Run(BucklingRatio), 1.0338346, 1e-6);
}

TEST_F(StabilityRatioTest, FlexuralBucklingNeedsCompressionAndOneAxis)
{
    r.BucklingOnY = 0;
    // z alone still checks, with the smaller phi of the two (y's was set to 1.0 by then)
    r.PhiY = 1.0;
    EXPECT_NEAR(*Run(BucklingRatio), 0.7142857, 1e-6);
    r.BucklingOnZ = 0;
    EXPECT_EQ(*Run(BucklingRatio), 0.0);
    r.BucklingOnZ = 1;
    in.n = 1e-6;
    EXPECT_EQ(*Run(BucklingRatio), 0.0);
    in.n = -1.2e6;
    EXPECT_EQ(*Run(BucklingRatio), 0.0);
}

TEST_F(StabilityRatioTest, LateralTorsionalBucklingWithPhiB)
{
    in.lateralBuckling = true;
    in.my = -1e5;
    r.LtbValues[4] = 0.8;
    r.ModulusY = 5e-4;
    // |-1e5| / (0.8 · 5e-4) / 2.4e8 = 1.041667
    EXPECT_NEAR(*Run(LtbRatio), 1.0416667, 1e-6);
    r.Flags = kFlagNoLateralBuckling;
    EXPECT_EQ(*Run(LtbRatio), 0.0);
    r.Flags = 0;
    in.lateralBuckling = false;
    EXPECT_EQ(*Run(LtbRatio), 0.0);
}

TEST_F(StabilityRatioTest, EccentricRatioUpToAReducedEccentricityOf20)
{
    in.n = 1e6;
    r.EccentricityY[4] = 0.5;
    r.EccentricityY[1] = 20.0;
    // 1e6 / (0.5 · 0.01) / 2.4e8 = 0.833333
    EXPECT_NEAR(*Run(EccentricRatio, kStabilityAxisY), 0.8333333, 1e-6);
    EXPECT_EQ(r.Flags & kFlagEccentricFactorMissing, 0);
    r.EccentricityY[1] = 20.01;
    EXPECT_EQ(*Run(EccentricRatio, kStabilityAxisY), 0.0);
    EXPECT_NE(r.Flags & kFlagEccentricFactorMissing, 0);
}

TEST_F(StabilityRatioTest, EccentricRatioWithoutEtaSetsTheMessageBit)
{
    r.EccentricityZ[3] = -1.0;
    EXPECT_EQ(*Run(EccentricRatio, kStabilityAxisZ), 0.0);
    EXPECT_NE(r.Flags & kFlagEccentricFactorMissing, 0);
    // the axis whose buckling is off is not checked and reports nothing
    r.Flags = 0;
    r.BucklingOnZ = 0;
    EXPECT_EQ(*Run(EccentricRatio, kStabilityAxisZ), 0.0);
    EXPECT_EQ(r.Flags, 0);
}

// A tee (family 7) of Ry 535 MPa bent about y: N 5e5, lambda_y 50, A 0.01, E 2.06e11, design
// moment 4e4 compressing fibre 19 (d 0.1, Iy 2e-4: Wn 2e-3).
class ElasticStabilityTest : public StabilityRatioTest {
protected:
    ElasticStabilityTest()
    {
        r.Ry = 5.35e8;
        r.SectionFamily = 7;
        r.LambdaY = 50.0;
        r.EccentricityY[2] = 4e4;
        in.n = 5e5;
        in.section.d18 = 0.05;
        in.section.d19 = 0.1;
    }
};

TEST_F(ElasticStabilityTest, AmplifiedBendingAgainstTheAxialStress)
{
    // delta = 1 - 5e5 · 2500 / (9.8696044 · 2.06e11 · 0.01) = 0.9385187
    // |5e5/0.01 - 4e4/(0.9385187 · 2e-3)| = |5e7 - 2.131019e7| = 2.868981e7; / 5.35e8 = 0.0536258
    EXPECT_NEAR(*Run(ElasticStabilityRatio, kStabilityAxisY), 0.0536258, 1e-6);
    // a negative moment takes fibre 18: Wn = 2e-4/0.05 = 4e-3, |5e7 - 1.065509e7| / 5.35e8 = 0.0735419
    r.EccentricityY[2] = -4e4;
    EXPECT_NEAR(*Run(ElasticStabilityRatio, kStabilityAxisY), 0.0735419, 1e-6);
    // "Anetto" 0.8: |6.25e7 - 1.065509e7| / 5.35e8 = 0.0969064
    in.netAreaFactor = 0.8;
    EXPECT_NEAR(*Run(ElasticStabilityRatio, kStabilityAxisY), 0.0969064, 1e-6);
}

TEST_F(ElasticStabilityTest, OnlyAboveRy530MPaAndForTheListedShapes)
{
    const struct {
        double ry;
        int family;
        int shape;
        int axis;
        bool runs;
    } cases[] = {
        {5.30e8, 7, 0, kStabilityAxisY, false},  {5.35e8, 7, 0, kStabilityAxisY, true},
        {5.35e8, 6, 0, kStabilityAxisY, true},   {5.35e8, 3, 0, kStabilityAxisY, true},
        {5.35e8, 18, 0, kStabilityAxisY, true},  {5.35e8, 4, 0, kStabilityAxisY, false},
        {5.35e8, 4, 59, kStabilityAxisY, true},  {5.35e8, 8, 0, kStabilityAxisY, false},
        {5.35e8, 8, 0, kStabilityAxisZ, true},   {5.35e8, 19, 0, kStabilityAxisZ, true},
        {5.35e8, 7, 0, kStabilityAxisZ, false},
    };
    r.LambdaZ = 50.0;
    r.EccentricityZ[2] = 4e4;
    in.section.d16 = 0.1;
    in.section.iz = 2e-4;
    for (const auto& c : cases) {
        r.Ry = c.ry;
        r.SectionFamily = static_cast<SHORT>(c.family);
        in.shape = c.shape;
        EXPECT_EQ(*Run(ElasticStabilityRatio, c.axis) > 0.0, c.runs) << c.ry << " " << c.family << " " << c.shape;
    }
}

TEST_F(ElasticStabilityTest, RunawayAmplificationGives999AndTheMessageBit)
{
    // lambda 202: 5e5 · 40804 / 2.0331385e10 = 1.003473, delta = -0.0035 <= 0.01
    r.LambdaY = 202.0;
    EXPECT_EQ(*Run(ElasticStabilityRatio, kStabilityAxisY), 999.0);
    EXPECT_NE(r.Flags & kFlagEccentricFactorMissing, 0);
    // m_ef above 20 skips the check altogether
    r.Flags = 0;
    r.EccentricityY[1] = 20.01;
    EXPECT_EQ(*Run(ElasticStabilityRatio, kStabilityAxisY), 0.0);
}

TEST_F(StabilityRatioTest, OutOfPlaneWithCUsesTheGrossArea)
{
    in.n = 6e5;
    r.PhiZ = 0.5;
    r.WebLimits[6] = 0.008;  // not used: this check takes A
    r.EccentricityY[5] = 0.6;
    // 6e5 / (0.6 · 0.5 · 0.01) / 2.4e8 = 0.833333
    EXPECT_NEAR(*Run(OutOfPlaneRatio, kStabilityAxisY), 0.8333333, 1e-6);
    // about z the bending plane must be the weaker one: Iy 2e-4 is not below Iz 1e-5
    EXPECT_EQ(*Run(OutOfPlaneRatio, kStabilityAxisZ), 0.0);
    r.EccentricityY[5] = -1.0;
    EXPECT_EQ(*Run(OutOfPlaneRatio, kStabilityAxisY), 0.0);
    EXPECT_NE(r.Flags & kFlagOutOfPlaneFactorMissing, 0);
}

TEST_F(StabilityRatioTest, OutOfPlaneReducedAboutTheWeakerMoreSlenderAxis)
{
    // Iz < Iy: axis 2 (z bending, buckling about y) with lambda_y > lambda_z and eta about y
    r.LambdaY = 120.0;
    r.LambdaZ = 80.0;
    r.PhiY = 0.4;
    r.WebLimits[6] = 0.008;
    // 1.2e6 / (0.008 · 0.4) / 2.4e8 = 1.5625
    EXPECT_NEAR(*Run(OutOfPlaneReducedRatio, kStabilityAxisZ), 1.5625, 1e-9);
    EXPECT_EQ(*Run(OutOfPlaneReducedRatio, kStabilityAxisY), 0.0);
    r.EccentricityY[3] = -1.0;
    EXPECT_EQ(*Run(OutOfPlaneReducedRatio, kStabilityAxisZ), 0.0);
    r.EccentricityY[3] = 1.0;
    r.LambdaY = 80.0;  // equal slenderness: the strict test fails
    EXPECT_EQ(*Run(OutOfPlaneReducedRatio, kStabilityAxisZ), 0.0);
}

TEST_F(StabilityRatioTest, BiaxialWithPhiExy)
{
    r.EccentricityY[5] = 0.8;
    r.EccentricityZ[5] = 0.3;
    // 1.2e6 / (0.01 · 0.3) / 2.4e8 = 1.666667
    EXPECT_NEAR(*Run(BiaxialRatio), 1.6666667, 1e-6);
    r.EccentricityY[5] = -1.0;
    EXPECT_EQ(*Run(BiaxialRatio), 0.0);
}

TEST_F(StabilityRatioTest, AVanishedDivisorWithDemandHasNoValue)
{
    r.WebLimits[6] = 0.0;
    EXPECT_FALSE(Run(BucklingRatio));
    // without demand the check is 0, whatever its divisor
    in.n = 0.0;
    EXPECT_EQ(*Run(BucklingRatio), 0.0);
    in.n = 1.2e6;
    r.WebLimits[6] = 0.01;
    r.GammaN = 0.0;
    EXPECT_FALSE(Run(EccentricRatio, kStabilityAxisY));
}

}  // namespace

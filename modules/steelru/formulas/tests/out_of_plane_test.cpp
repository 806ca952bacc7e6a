// The factor c of the out-of-plane check, its bound cmax and phi_exy, worked by hand for
// Ry = 240 MPa, E = 2.06e11 Pa: phi_c = 1.47 - 13k - (0.371 - 27.3k)·3.14 + (0.0275 - 5.53k)·3.14²
// = 0.5974010 with k = 0.00116505.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelru/formulas/out_of_plane_bound.h"
#include "modules/steelru/formulas/out_of_plane_factor.h"

namespace {

using namespace steelru::formulas;

// Equal flanges 0.2 x 0.01, positive moment, phi_z 0.5, phi_b 0.8.
OutOfPlaneInput EqualFlanges(double m)
{
    OutOfPlaneInput in;
    in.m = m;
    in.flanges = {0.2, 0.01, 0.2, 0.01, 0.15, 0.15};
    in.my = 1e4;
    in.phiZ = 0.5;
    in.phiB = 0.8;
    in.lambdaBarY = 2.0;
    in.ryOverE = 240e6 / 2.06e11;
    return in;
}

TEST(OutOfPlaneFactorC, ByEccentricityRange)
{
    const struct {
        double m, c;
    } cases[] = {
        // Ia/Ib = 1. m = 0.8: alpha = 1 - 0.3 = 0.7, c = 1/1.56
        {0.8, 0.6410256410},
        // m = 2: alpha = 1 - (0.35 - 0.1) = 0.75, c = 1/2.5
        {2.0, 0.4},
        // m = 5: alpha = 0.9, c5 = 1/5.5
        {5.0, 0.1818181818},
        // m = 7.5: 0.5 c5 + 0.5 c10, c10 = 1/(1 + 10 * 0.5/0.8) = 1/7.25
        {7.5, 0.5 / 5.5 + 0.5 / 7.25},
        // m = 12: 1/(1 + 12 * 0.625)
        {12.0, 1.0 / 8.5},
    };
    for (const auto& c : cases) EXPECT_NEAR(*OutOfPlaneFactorC(EqualFlanges(c.m)), c.c, 1e-9) << c.m;
}

TEST(OutOfPlaneFactorC, BetaOfSlenderMembers)
{
    // lambdaBar_y > 3.14, Ia/Ib = 1: beta = 1 - (1 - sqrt(0.5974010/0.5)) * 1 = 1.0930700
    OutOfPlaneInput in = EqualFlanges(2.0);
    in.lambdaBarY = 3.5;
    EXPECT_NEAR(*OutOfPlaneFactorC(in), 1.0930700 / 2.5, 1e-7);
    const std::optional<AlphaBeta> ab = OutOfPlaneAlphaBeta(in, 2.0);
    EXPECT_NEAR(ab->alpha, 0.75, 1e-12);
    EXPECT_NEAR(ab->beta, 1.0930700, 1e-7);
}

TEST(OutOfPlaneAlphaBeta, FlangeOrderAndPairedWalls)
{
    // flange 1 0.2 x 0.01 (I1 = 6.6667e-6), flange 2 0.1 x 0.02 (I2 = 1.6667e-6), m = 3
    OutOfPlaneInput in = EqualFlanges(3.0);
    in.flanges = {0.2, 0.01, 0.1, 0.02, 0.2, 0.1};
    // d19 <= d18 and My > 0: Ia/Ib = I1/I2 = 4, alpha = 1 - 0.2 * 4 = 0.2
    EXPECT_NEAR(OutOfPlaneAlphaBeta(in, 3.0)->alpha, 0.2, 1e-12);
    EXPECT_NEAR(*OutOfPlaneFactorC(in), 1.0 / 1.6, 1e-12);
    // d19 > d18 with My > 0: alpha = 0.65 + 0.15
    in.flanges.d19 = 0.3;
    EXPECT_NEAR(*OutOfPlaneFactorC(in), 1.0 / 3.4, 1e-12);
    // the same with My < 0 takes the flange ratio I2/I1 = 0.25: alpha = 1 - 0.2 * 0.25
    in.my = -1e4;
    EXPECT_NEAR(OutOfPlaneAlphaBeta(in, 3.0)->alpha, 0.95, 1e-12);
    // closed and paired sections: alpha = 0.55 + 0.05 m, or 0.6 up to m = 1
    in.pairedWalls = true;
    EXPECT_NEAR(OutOfPlaneAlphaBeta(in, 3.0)->alpha, 0.7, 1e-12);
    EXPECT_NEAR(OutOfPlaneAlphaBeta(in, 1.0)->alpha, 0.6, 1e-12);
}

TEST(OutOfPlaneAlphaBeta, TeeEitherWayUp)
{
    // A tee 0.3 x 0.02 without a second plate, m = 0.8: compressed flange alpha = 0.7; compressed
    // stem tip Ia/Ib = 0 (the tip over the flange), alpha = 1 - 0.3 * 0 = 1. Turned over, the
    // flange on fibre 2 is still the plate the ratio divides by.
    const struct {
        double d18, d19, my, alpha;
    } cases[] = {
        {0.0255, 0.1245, 1e4, 0.7}, {0.0255, 0.1245, -1e4, 1.0},
        {0.1245, 0.0255, -1e4, 0.7}, {0.1245, 0.0255, 1e4, 1.0},
    };
    for (const auto& c : cases) {
        OutOfPlaneInput in = EqualFlanges(0.8);
        in.flanges = FlangesByFibre({0.3, 0.02, 0.0, 0.0, c.d18, c.d19}, TeeFlangeFibre(c.d18, c.d19));
        in.my = c.my;
        const std::optional<AlphaBeta> ab = OutOfPlaneAlphaBeta(in, 0.8);
        ASSERT_TRUE(ab) << c.d18 << " " << c.my;
        EXPECT_NEAR(ab->alpha, c.alpha, 1e-12) << c.d18 << " " << c.my;
        EXPECT_EQ(ab->beta, 1.0);
    }
}

TEST(OutOfPlaneFactorC, NoValueWithoutItsDivisors)
{
    OutOfPlaneInput noFlange = EqualFlanges(3.0);
    noFlange.flanges = {0.2, 0.01, 0.0, 0.0, 0.2, 0.1};  // Ib = I2 = 0
    EXPECT_FALSE(OutOfPlaneFactorC(noFlange));
    OutOfPlaneInput noPhiB = EqualFlanges(12.0);
    noPhiB.phiB = 0.0;
    EXPECT_FALSE(OutOfPlaneFactorC(noPhiB));
    OutOfPlaneInput noPhiZ = EqualFlanges(2.0);
    noPhiZ.lambdaBarY = 3.5;
    noPhiZ.phiZ = 0.0;
    EXPECT_FALSE(OutOfPlaneFactorC(noPhiZ));
    // Ia/Ib = 16 and m = 2: alpha = 1 - 0.25 * 16 = -3, 1 + alpha m = -5: c negative
    OutOfPlaneInput negative = EqualFlanges(2.0);
    negative.flanges = {0.4, 0.01, 0.1, 0.01, 0.2, 0.1};
    negative.flanges.b1 = std::cbrt(16.0) * 0.1;
    EXPECT_FALSE(OutOfPlaneFactorC(negative));
}

TEST(OutOfPlaneMoment, HalfTheEndMomentWhenThatIsLarger)
{
    EXPECT_EQ(OutOfPlaneMoment(10.0, 30.0), 15.0);
    EXPECT_EQ(OutOfPlaneMoment(10.0, -30.0), -15.0);
    EXPECT_EQ(OutOfPlaneMoment(20.0, 30.0), 20.0);
    EXPECT_EQ(OutOfPlaneMomentMagnitude(-10.0, -30.0), 15.0);
    EXPECT_EQ(OutOfPlaneMomentMagnitude(-20.0, 30.0), 20.0);
}

TEST(PhiExy, OfFactorC)
{
    EXPECT_NEAR(*PhiExy(0.6, 1.0), 0.6, 1e-15);
    // 0.6 * 0.5^0.333 + 0.4 * 0.5^0.25 = 0.6 * 0.7939134 + 0.4 * 0.8408964
    EXPECT_NEAR(*PhiExy(1.0, 0.5), 0.8126889, 1e-7);
    EXPECT_FALSE(PhiExy(0.6, 0.0));
}

TEST(OutOfPlaneBound, AppliesToSlenderDoublySymmetricFamilies)
{
    EXPECT_TRUE(OutOfPlaneBoundApplies(3.14, 4));
    EXPECT_FALSE(OutOfPlaneBoundApplies(3.13, 4));
    EXPECT_FALSE(OutOfPlaneBoundApplies(4.0, 7));
    EXPECT_TRUE(OutOfPlaneBoundApplies(4.0, 17));
}

TEST(CmaxDoublySymmetric, WorkedCaseAndTheZeroMomentBound)
{
    // A h² = 0.01 * 0.09 = 9e-4; mu = 2 + 0.156 * 1e-6 * 1e4 / 9e-4 = 3.7333333;
    // rho = 1.1e-4 / 9e-4 = 0.1222222; delta = 0.1309524;
    // 16 M² / (mu N² h²) = 1.6e9 / 3.36e9 = 0.4761905;
    // cmax = 2 / (1 + 0.1309524 + sqrt(0.8690476² + 0.4761905)) = 2 / 2.2406524
    CmaxInput in{0.3, 1e-6, 100.0, 0.01, 1e-4, 1e-5, 1e4, 1e5};
    EXPECT_NEAR(*CmaxDoublySymmetric(in), 0.8925972, 1e-7);
    in.moment = 0.0;  // delta <= 1: 2 / (1 + delta + 1 - delta)
    EXPECT_DOUBLE_EQ(*CmaxDoublySymmetric(in), 1.0);
    in.axialForce = 0.0;
    EXPECT_FALSE(CmaxDoublySymmetric(in));
    in.axialForce = 1e5;
    in.area = 0.0;
    EXPECT_FALSE(CmaxDoublySymmetric(in));
}

TEST(CmaxMonosymmetric, TeeWorkedByHand)
{
    // flange 0.2 x 0.01 with d18 = 0.05 < d19 = 0.15: the first flange, h1 = 0.04,
    // I1 = 0.2³ * 0.01 / 12 = 6.6667e-6, I2 = 0 (tee); h = 0.2 - 0.005 = 0.195.
    // omega = 0.04 * 6.6667e-6 / (6.8e-6 * 0.195) = 0.2011061; A h² = 1.521e-4;
    // rho = 1.88e-5 / 1.521e-4 + omega² = 0.1640465; mu = 0.156 * 2e-7 * 6400 / 1.521e-4 = 1.3128205;
    // delta = 0.4998293; n = 1; b/h = 1.0256410, beta' = 0.47 - 0.035 * 1.0256410 * 1.9499 = 0.4000035;
    // e = 0.04; B = 1 + 2 * 0.4000035 * 0.04 / (0.1640465 * 0.195) = 2.0003503;
    // cmax = 2 / (1 + 0.9998439 + sqrt(0.0000000 + 12.1875 * (0.2011061 - 0.2051282)²)) = 0.9931097
    const CmaxInput in{0.0, 2e-7, 80.0, 0.004, 1.2e-5, 6.8e-6, 2e3, 5e4};
    MonosymmetricFlanges f;
    f.flanges = {0.2, 0.01, 0.0, 0.0, 0.05, 0.15};
    f.height = 0.2;
    f.tee = true;
    EXPECT_NEAR(*CmaxMonosymmetric(in, f), 0.9931097, 1e-7);
    // turned over, the flange on fibre 2
    f.flanges = FlangesByFibre({0.2, 0.01, 0.0, 0.0, 0.15, 0.05}, 2);
    EXPECT_NEAR(*CmaxMonosymmetric(in, f), 0.9931097, 1e-7);
    f.height = 0.0;
    EXPECT_FALSE(CmaxMonosymmetric(in, f));
}

TEST(CmaxMonosymmetric, UnequalFlangesWithTheSecondFlangeFirst)
{
    // d19 = 0.25 <= d18 = 0.35: flange 2 is the first, h1 = 0.25 - 0.012 = 0.238,
    // h2 = 0.35 - 0.014 = 0.336, b = b2 = 0.2; I1 = 0.2³ * 0.012 / 12 = 8e-6,
    // I2 = 0.3³ * 0.014 / 12 = 3.15e-5; h = web height 0.57, A h² = 0.0038988.
    // omega = (0.238 * 8e-6 - 0.336 * 3.15e-5) / (3.95e-5 * 0.57) = -0.3855208;
    // rho = 4.395e-4 / 0.0038988 + omega² = 0.2613533;
    // mu = 8 * 2.52e-10 / 1.56025e-9 + 0.156 * 8e-7 * 3600 / 0.0038988 = 1.4073361; delta = 0.7428311;
    // n = 8e-6 / 3.95e-5 = 0.2025316; b/h = 0.3508772, beta' = 0.4535191 * (2n - 1) = -0.2698152;
    // e = 0.1; B = 1 + 2 * (-0.2698152) * 0.1 / (0.2613533 * 0.57) = 0.6377623;
    // cmax = 2 / (1 + 0.4737461 + sqrt(0.2769496 + 11.3690 * (-0.3855208 - 0.1754386)²)) = 0.5818972
    const CmaxInput in{0.0, 8e-7, 60.0, 0.012, 4e-4, 3.95e-5, 5e4, 5e5};
    MonosymmetricFlanges f;
    f.flanges = {0.3, 0.014, 0.2, 0.012, 0.35, 0.25};
    f.webHeight = 0.57;
    EXPECT_NEAR(*CmaxMonosymmetric(in, f), 0.5818972, 1e-7);
}

}  // namespace

// The buckling reduction factor, Euler force and relative slenderness, worked by hand from
// k = 1 + alpha (lambda - 0.2) + lambda², omega = (k - sqrt(k² - 4 lambda²)) / (2 lambda²).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

TEST(BucklingCurveParameters, AlphaOfCurvesAToDAndPlateau02)
{
    const float alphas[4] = {0.21f, 0.34f, 0.49f, 0.76f};
    for (int16_t curve = 1; curve <= 4; ++curve) {
        float alpha = -1.0f, lambda0 = -1.0f;
        BucklingCurveParameters(curve, &alpha, &lambda0);
        EXPECT_EQ(alpha, alphas[curve - 1]) << curve;
        EXPECT_EQ(lambda0, 0.2f) << curve;
    }
}

TEST(BucklingReductionFactor, WorkedValuesOfTheFourCurves)
{
    const struct {
        int16_t curve;
        float lambda;
        double omega;
    } cases[] = {
        // k = 1 + 0.34 * 0 + 0.04 = 1.04; (1.04 - sqrt(1.0816 - 0.16)) / 0.08 = (1.04 - 0.96) / 0.08 = 1
        {2, 0.2f, 1.0},
        // k = 1 + 0.49 * 0.8 + 1 = 2.392; (2.392 - sqrt(5.721664 - 4)) / 2 = (2.392 - 1.3121220) / 2
        {3, 1.0f, 0.539939027},
        // k = 1 + 0.21 * 0.3 + 0.25 = 1.313; (1.313 - sqrt(1.723969 - 1)) / 0.5 = (1.313 - 0.8508636) / 0.5
        {1, 0.5f, 0.924272642},
        // k = 1 + 0.76 * 1.8 + 4 = 6.368; (6.368 - sqrt(40.551424 - 16)) / 8 = (6.368 - 4.9549393) / 8
        {4, 2.0f, 0.176632581},
        // below the plateau: k = 1 - 0.049 + 0.01 = 0.961, (0.961 - 0.9399601) / 0.02 = 1.052 -> 1
        {3, 0.1f, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(NearRel(c.omega, BucklingReductionFactor(c.curve, c.lambda))) << c.curve << " " << c.lambda;
    }
}

TEST(BucklingReductionFactor, AnUnboundedOrUndefinedSlendernessLeavesNoStrength)
{
    EXPECT_EQ(BucklingReductionFactor(3, std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(BucklingReductionFactor(3, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // k² overflows float: omega would come out negative and pass any check
    const float huge = BucklingReductionFactor(3, 1e10f);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LT(huge, 1e-6f);
}

TEST(EulerForce, PiSquaredEIOverLSquared)
{
    // 9.8696044 * 210000 * 1.424e6 / 4000² = 184462.906
    EXPECT_TRUE(NearRel(184462.906, EulerForce(210000.0f, 1.424e6f, 4000.0f)));
    // a negative length is a length all the same
    EXPECT_TRUE(NearRel(184462.906, EulerForce(210000.0f, 1.424e6f, -4000.0f)));
}

TEST(RelativeSlenderness, RootOfNcOverNEAtLeast02)
{
    float NE = 0.0f, lambda = 0.0f;
    // Nc = 2850 * 235 = 669750; sqrt(669750 / 184462.906) = 1.90546878
    RelativeSlenderness(669750.0f, 210000.0f, 1.424e6f, 4000.0f, &NE, &lambda);
    EXPECT_TRUE(NearRel(184462.906, NE));
    EXPECT_TRUE(NearRel(1.90546878, lambda));
    // sqrt(6000 / 184462.906) = 0.18 -> 0.2
    RelativeSlenderness(6000.0f, 210000.0f, 1.424e6f, 4000.0f, &NE, &lambda);
    EXPECT_EQ(lambda, 0.2f);
}

}  // namespace

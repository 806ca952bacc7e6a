#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/steelnl/checklib/moment_factors.h"
#include "modules/steelnl/checklib/tests/ltb_test_model.h"

namespace nenlib {
namespace {

// float32 carries about 7 digits: compare to 1e-5 relative.
void ExpectRelativeFactor(double expected, double actual, const std::string& what)
{
    EXPECT_NEAR(expected, actual, std::fabs(expected) * 1e-5 + 1e-7) << what;
}

TEST(MomentFactors, FixedPairsOfTheSpanLoads)
{
    float C1 = 0.0f, C2 = 0.0f;
    StandardMomentFactors(false, &C1, &C2);
    EXPECT_FLOAT_EQ(1.13f, C1);
    EXPECT_FLOAT_EQ(0.45f, C2);
    StandardMomentFactors(true, &C1, &C2);
    EXPECT_FLOAT_EQ(1.35f, C1);
    EXPECT_FLOAT_EQ(0.55f, C2);
}

TEST(MomentFactors, EndMomentsAloneUpToTheCap)
{
    // C1 = 1.75 − 1.05 ψ + 0.3 ψ², at most 2.3.
    const struct {
        float psi, C1;
    } cases[] = {
        {1.0f, 1.0f},     // 1.75 − 1.05 + 0.3
        {0.5f, 1.3f},     // 1.75 − 0.525 + 0.075
        {0.0f, 1.75f},
        {-0.4f, 2.218f},  // 1.75 + 0.42 + 0.048
        {-0.5f, 2.3f},    // 2.35 capped
        {-1.0f, 2.3f},    // 3.1 capped
    };
    for (const auto& c : cases) {
        float C1 = 0.0f, C2 = -1.0f;
        EndMomentFactors(c.psi, &C1, &C2);
        ExpectRelativeFactor(c.C1, C1, "psi " + std::to_string(c.psi));
        EXPECT_EQ(0.0f, C2);
    }
}

TEST(MomentFactors, CombinedLoadsWeightedByTheirMoments)
{
    float C1 = 0.0f, C2 = 0.0f, w[2] = {0.0f, 0.0f};
    // Q l0 = 1 · 6000 = 6000, 2P = 2000: weights 0.75 and 0.25;
    // C1 = 0.75 · 1.13 + 0.25 · 1.35 = 1.185, C2 = 0.75 · 0.45 + 0.25 · 0.55 = 0.475.
    CombinedLoadMomentFactors(1.0f, 1000.0f, 6000.0f, &C1, &C2, w);
    ExpectRelativeFactor(1.185, C1, "C1");
    ExpectRelativeFactor(0.475, C2, "C2");
    ExpectRelativeFactor(0.75, w[0], "uniform weight");
    ExpectRelativeFactor(0.25, w[1], "point weight");
}

TEST(LookupMomentFactors, TellingValuesAtTheGridPoints)
{
    double C1 = 0.0, C2 = 0.0;
    LookupMomentFactors(UniformLoadFactorTable, 0.5, 0.5, &C1, &C2);
    EXPECT_NEAR(1.0817, C1, 1e-9);
    EXPECT_NEAR(0.2500, C2, 1e-9);
    LookupMomentFactors(PointLoadFactorTable, 0.5, -1.0, &C1, &C2);
    EXPECT_NEAR(1.1907, C1, 1e-9);
    EXPECT_NEAR(0.4676, C2, 1e-9);
    LookupMomentFactors(UniformLoadFactorTable, -0.5, 1.0, &C1, &C2);
    EXPECT_NEAR(2.3, C1, 1e-9);
    EXPECT_NEAR(1.6, C2, 1e-9);
    LookupMomentFactors(PointLoadFactorTable, 1.0, 0.0, &C1, &C2);  // last column
    EXPECT_NEAR(1.8027, C1, 1e-9);
    EXPECT_NEAR(0.0, C2, 1e-9);
    LookupMomentFactors(UniformLoadFactorTable, -1.0, 1.0, &C1, &C2);  // first column
    EXPECT_NEAR(1.0, C1, 1e-9);
}

TEST(LookupMomentFactors, InterpolatesBetweenColumnsAndRows)
{
    const struct {
        const char* what;
        double x, psi, C1, C2;
    } cases[] = {
        // Row 0 (ψ = 1), x 0.25: 1.0979, 0.3327; x 0.26: 1.0966, 0.3279; half way.
        {"columns", 0.255, 1.0, 1.09725, 0.3303},
        // x = 0.5, row 1 (ψ = 0.5): 1.0817, 0.2500; row 2 (ψ = 0): 1.1172, 0.2897; half way.
        {"rows", 0.5, 0.25, 1.09945, 0.26985},
        // x = 0.505, ψ = 0.75: row 0 between 1.0655, 0.2179 and 1.0642, 0.2111 gives 1.06485, 0.2145;
        // row 1 between 1.0817, 0.2500 and 1.0809, 0.2428 gives 1.0813, 0.2464; their mean
        // 1.073075, 0.23045.
        {"both", 0.505, 0.75, 1.073075, 0.23045},
    };
    for (const auto& c : cases) {
        double C1 = 0.0, C2 = 0.0;
        LookupMomentFactors(UniformLoadFactorTable, c.x, c.psi, &C1, &C2);
        EXPECT_NEAR(c.C1, C1, 1e-9) << c.what;
        EXPECT_NEAR(c.C2, C2, 1e-9) << c.what;
    }
}

TEST(LookupMomentFactors, StaysInsideTheTable)
{
    // Outside [-1, 1] the edge holds: x = 2, ψ = −3 read row 4 at x = 1 (2.3, 0); x = −2, ψ = 3
    // read row 0 at x = −1 (1.0, 0), not an extrapolation.
    double C1 = 0.0, C2 = 0.0;
    LookupMomentFactors(UniformLoadFactorTable, 2.0, -3.0, &C1, &C2);
    EXPECT_NEAR(2.3, C1, 1e-9);
    EXPECT_NEAR(0.0, C2, 1e-9);
    LookupMomentFactors(UniformLoadFactorTable, -2.0, 3.0, &C1, &C2);
    EXPECT_NEAR(1.0, C1, 1e-9);
    EXPECT_NEAR(0.0, C2, 1e-9);
}

// MomentFactors on the test section: H / (H − tf) = 200 / 191.5 = 1.0443864.
struct MomentFactorCase {
    const char* what;
    float M1, psi, q, F, loadLevel, length, l0;
    float C1, C2;
    int16_t loadCase;
    float x;  // the second moment-factor value, NAN when not written
};

TEST(MomentFactors, ByLoadsAndEndMoments)
{
    const MomentFactorCase cases[] = {
        // Uniform moment: ψ = 1, C1 = 1.75 − 1.05 + 0.3 = 1.0, C2 = 0.
        {"uniform moment", 3e7f, 1.0f, 0.0f, 0.0f, 1.0f, 4000.0f, 4000.0f, 1.0f, 0.0f, 9, NAN},
        // A uniform load alone at the centroid: g = 1 − 0.5 = 0.5, C2 = 0.45 · 0 = 0.
        {"q at the centroid", 0.0f, 0.0f, 10.0f, 0.0f, 0.5f, 4000.0f, 4000.0f, 1.13f, 0.0f, 9, NAN},
        // g = 1 − 1 = 0: C2 = 0.45 · 1.0443864 = 0.4699739.
        {"q, factor 1", 0.0f, 0.0f, 10.0f, 0.0f, 1.0f, 4000.0f, 4000.0f, 1.13f, 0.4699739f, 9, NAN},
        // g = 1 − 0 = 1: C2 = 0.45 · (1 − 2) · 1.0443864.
        {"q, factor 0", 0.0f, 0.0f, 10.0f, 0.0f, 0.0f, 4000.0f, 4000.0f, 1.13f, -0.4699739f, 9, NAN},
        // A wheel on a rail 1.4 half-depths above the centre, factor (1.4 + 1) / 2 = 1.2: g = 1 −
        // 1.2 = −0.2, C2 = 0.45 · 1.4 · 1.0443864 = 0.6579634, not held to the flange's 0.4699739.
        {"q on a rail", 0.0f, 0.0f, 10.0f, 0.0f, 1.2f, 4000.0f, 4000.0f, 1.13f, 0.6579634f, 9, NAN},
        // A hanger 1.5 half-depths below the centre, factor (−1.5 + 1) / 2 = −0.25: g = 1.25,
        // C2 = 0.45 · (1 − 2.5) · 1.0443864 = −0.7049608.
        {"q on a hanger", 0.0f, 0.0f, 10.0f, 0.0f, -0.25f, 4000.0f, 4000.0f, 1.13f, -0.7049608f, 9, NAN},
        // Opposite loads: |F Lref / 4| = 1e7 > |q Lref² / 8| = 2e6, q dropped; F > 0, g = 0:
        // C2 = 0.55 · 1.0443864 = 0.5744125.
        {"F dominates", 0.0f, 0.0f, -1.0f, 10000.0f, 1.0f, 4000.0f, 4000.0f, 1.35f, 0.5744125f, 9, NAN},
        // |F Lref / 4| = 1e6 < 2e6: F dropped; q < 0, g = 1: C2 = −0.4699739.
        {"q dominates", 0.0f, 0.0f, -1.0f, 1000.0f, 1.0f, 4000.0f, 4000.0f, 1.13f, -0.4699739f, 9, NAN},
        // Q l0 = 8000 = 2P: C1 = (1.13 + 1.35) / 2 = 1.24, C2 = 0.5 · 1.0443864; weights 0.5, 0.5.
        {"q and F", 0.0f, 0.0f, 2.0f, 4000.0f, 1.0f, 4000.0f, 4000.0f, 1.24f, 0.5221932f, 12, 0.5f},
        // Half-span interval without q: the point load is at its end and is dropped.
        {"F at the bracing", 0.0f, 0.0f, 0.0f, 10000.0f, 1.0f, 4000.0f, 2000.0f, 1.13f, 0.4699739f, 9, NAN},
        // x = 4 · 1e7 / (4 · 1e7 + 10000 · 4000) = 0.5, ψ = 1: point table 1.1644, 0.2378;
        // C2 = 0.2378 · 1.0443864 = 0.2483551.
        {"point table", 1e7f, 1.0f, 0.0f, 10000.0f, 1.0f, 4000.0f, 4000.0f, 1.1644f, 0.2483551f, 11, 0.5f},
        // x = 8 · 2e7 / (8 · 2e7 + 10 · 4000²) = 0.5, ψ = 0.5: uniform table 1.0817, 0.2500.
        {"uniform table", 2e7f, 0.5f, 10.0f, 0.0f, 1.0f, 4000.0f, 4000.0f, 1.0817f, 0.2610966f, 10, 0.5f},
        // q < 0 turns a: x = −0.5, ψ = 1: 2.3, 1.6; g = 0.25: C2 = 1.6 · 0.5 · 1.0443864.
        {"hogging load", 2e7f, 1.0f, -10.0f, 0.0f, 0.25f, 4000.0f, 4000.0f, 2.3f, 0.8355091f, 10, -0.5f},
        // x = 8 · 2e7 / (8 · 2e7 + (5 + 2 · 10000 / 4000) · 4000²) = 0.5: 1.0655, 0.2179 · 1.0443864.
        {"q and F with end moment", 2e7f, 1.0f, 5.0f, 10000.0f, 1.0f, 4000.0f, 4000.0f, 1.0655f, 0.2275718f, 10, 0.5f},
    };
    for (const MomentFactorCase& c : cases) {
        LtbTestModel t;
        t.model.Results.LtbMomentFactor[0] = t.model.Results.LtbMomentFactor[1] = -7.0f;
        float C1 = 0.0f, C2 = 0.0f;
        MomentFactors(&t.context, &t.model, c.M1, c.psi, c.q, c.F, c.loadLevel, c.length, 4000.0f, c.l0, &C1, &C2);
        ExpectRelativeFactor(c.C1, C1, std::string(c.what) + " C1");
        ExpectRelativeFactor(c.C2, C2, std::string(c.what) + " C2");
        EXPECT_EQ(c.loadCase, t.model.Results.LtbLoadCase) << c.what;
        const float x = t.model.Results.LtbMomentFactor[1];
        if (std::isnan(c.x))
            EXPECT_EQ(-7.0f, x) << c.what;
        else
            ExpectRelativeFactor(c.x, x, std::string(c.what) + " x");
    }
}

}  // namespace
}  // namespace nenlib

// Design strengths with their thickness bands, worked by hand: factor = (R - k)/R.
#include <gtest/gtest.h>

#include <limits>

#include "modules/steelru/calc/design_strength.h"

namespace {

using steelru::DesignStrengthOutcome;

struct BandCase {
    double mpa;
    double t;
    int family;
    double factor;
};

// Family 4 is a rolled I section, family 10 a welded one (a plate family).
TEST(CoreDesignStrength, YieldThicknessBands)
{
    const BandCase cases[] = {
        {245, 0.005, 4, 1.0},                 // 5 mm: only plate families
        {245, 0.005, 10, 235.0 / 245.0},
        {245, 0.004, 10, 1.0},                // t limits are strict
        {245, 0.025, 4, 225.0 / 245.0},       // 25 mm: 20 for every family
        {275, 0.005, 4, 265.0 / 275.0},       // 10 even for thin plates
        {275, 0.11, 10, 255.0 / 275.0},       // 20 only for plate families above 0.1 m
        {275, 0.11, 4, 265.0 / 275.0},
        {260, 0.02, 10, 250.0 / 260.0},
        {260, 0.02, 4, 1.0},
        {235, 0.025, 4, 225.0 / 235.0},       // 230 < R <= 240: not the plate families
        {235, 0.025, 10, 1.0},
        {230, 0.03, 10, 220.0 / 230.0},       // a band includes its upper bound
        {230, 0.2, 4, 190.0 / 230.0},
        {325, 0.05, 4, 270.0 / 325.0},        // the largest limit t exceeds: 0.04 -> 55
        {325, 0.04, 4, 290.0 / 325.0},        // exactly 0.04 is still the 0.02 row: 35
        {325, 0.09, 4, 250.0 / 325.0},
        {350, 0.015, 4, 330.0 / 350.0},
        {370, 0.1, 4, 1.0},                   // 365 < R <= 380: none
        {390, 0.031, 4, 360.0 / 390.0},
        {440, 0.1, 4, 1.0},
    };
    for (const BandCase& c : cases) {
        EXPECT_DOUBLE_EQ(steelru::ThicknessFactorRy(c.mpa * 1e6, c.t, c.family), c.factor)
            << c.mpa << " MPa, t " << c.t << ", family " << c.family;
    }
}

TEST(CoreDesignStrength, UltimateThicknessBands)
{
    const BandCase cases[] = {
        {360, 0.1, 0, 1.0},           {370, 0.011, 0, 360.0 / 370.0}, {370, 0.01, 0, 1.0},
        {450, 0.1, 0, 390.0 / 450.0}, {450, 0.03, 0, 420.0 / 450.0},  {490, 0.015, 0, 470.0 / 490.0},
        {510, 0.1, 0, 1.0},           {560, 0.04, 0, 540.0 / 560.0},  {600, 0.1, 0, 1.0},
    };
    for (const BandCase& c : cases) {
        EXPECT_DOUBLE_EQ(steelru::ThicknessFactorRu(c.mpa * 1e6, c.t), c.factor) << c.mpa << " MPa, t " << c.t;
    }
}

TEST(CoreDesignStrength, LargestPlateOfWebsAndFlangesOrOfBuiltUpPlates)
{
    steelru::SectionValues s;
    s.start[10] = 0.006;
    s.start[11] = 0.010;
    s.start[12] = 0.0;
    s.start[13] = 0.012;
    s.start[28] = 0.02;
    s.start[31] = 0.03;
    EXPECT_DOUBLE_EQ(steelru::LargestPlateThickness(10, s), 0.012);
    EXPECT_DOUBLE_EQ(steelru::LargestPlateThickness(55, s), 0.03);
}

TEST(CoreDesignStrength, StrengthsAndFactorsIntoTheRecord)
{
    // C245 rolled I with 9 mm plates: no reduction. Rs = 0.58 Ry = 142.1 MPa.
    steelru::CODE_Result r;
    const steelru::DesignStrengthInput in{245e6, 370e6, 2.06e11, 0.009, 4, 0.95, 0.9, 1.1};
    ASSERT_EQ(steelru::DesignStrengths(in, r), DesignStrengthOutcome::kDone);
    EXPECT_DOUBLE_EQ(r.Ry, 245e6);
    EXPECT_DOUBLE_EQ(r.Ru, 370e6);
    EXPECT_DOUBLE_EQ(r.Rs, 142.1e6);
    EXPECT_DOUBLE_EQ(r.Elasticity, 2.06e11);
    EXPECT_DOUBLE_EQ(r.ShearModulus, 8.0e10);
    EXPECT_DOUBLE_EQ(r.GammaCStrength, 0.95);
    EXPECT_DOUBLE_EQ(r.GammaCStability, 0.9);
    EXPECT_DOUBLE_EQ(r.GammaN, 1.1);
}

// No check divides by Ru: an ultimate strength the host does not give is kept as 0.
TEST(CoreDesignStrength, MissingUltimateStrengthIsNoReasonToStop)
{
    steelru::CODE_Result r;
    const steelru::DesignStrengthInput in{245e6, 0.0, 2.06e11, 0.009, 4, 1.0, 1.0, 1.0};
    EXPECT_EQ(steelru::DesignStrengths(in, r), DesignStrengthOutcome::kDone);
    EXPECT_EQ(r.Ru, 0.0);
    EXPECT_DOUBLE_EQ(r.Ry, 245e6);
}

TEST(CoreDesignStrength, NonsenseMaterialOrFactorsWriteNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const steelru::DesignStrengthInput good{245e6, 370e6, 2.06e11, 0.009, 4, 1.0, 1.0, 1.0};
    struct Case {
        steelru::DesignStrengthInput in;
        DesignStrengthOutcome outcome;
    };
    Case cases[] = {{good, DesignStrengthOutcome::kInvalidMaterial}, {good, DesignStrengthOutcome::kInvalidMaterial},
                    {good, DesignStrengthOutcome::kInvalidMaterial}, {good, DesignStrengthOutcome::kInvalidFactor},
                    {good, DesignStrengthOutcome::kInvalidFactor},   {good, DesignStrengthOutcome::kInvalidFactor}};
    cases[0].in.nominalYield = 0.0;
    cases[1].in.nominalUltimate = nan;
    cases[2].in.elasticity = nan;
    cases[3].in.gammaCStrength = 0.0;
    cases[4].in.gammaCStability = 1e-13;
    cases[5].in.gammaN = std::numeric_limits<double>::infinity();
    for (const Case& c : cases) {
        steelru::CODE_Result r;
        EXPECT_EQ(steelru::DesignStrengths(c.in, r), c.outcome);
        EXPECT_EQ(r.Ry, 0.0);
    }
}

}  // namespace

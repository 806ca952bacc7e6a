// The stress state from the signs of the forces, and the stress components worked by hand.
#include <gtest/gtest.h>

#include "common/steelsect/force_patterns.h"
#include "common/steelsect/point_stresses.h"
#include "modules/steelru/calc/stress_state.h"

namespace {

using steelru::CODE_Result;
using steelru::PointForces;
using steelru::SectionValues;

TEST(CoreStressState, SignEntries)
{
    struct Case {
        double value;
        char sign;
        bool matches;
    };
    const Case cases[] = {
        {0.0, '0', true},     {9.9e-7, '0', true},   {1e-6, '0', true},   {-1e-6, '0', true},
        {1.1e-6, '0', false}, {-1.1e-6, '0', false},
        {1e-6, '+', false},   {1.1e-6, '+', true},   {-1.1e-6, '+', false},
        {-1e-6, '-', false},  {-1.1e-6, '-', true},
        {1e-6, 'x', false},   {-1.1e-6, 'x', true},  {1.1e-6, 'x', true},  {0.0, 'x', false},
        {5.0, '?', false},    {0.0, '?', false},
    };
    const double tolerance = steelsect::ForcePatterns().tolerance;
    for (const Case& c : cases) {
        const char code = c.sign == '0' ? codefw::kSignZero : c.sign;
        EXPECT_EQ(codefw::MatchSign(c.value, code, tolerance) != 0, c.matches) << c.value << " " << c.sign;
    }
}

TEST(CoreStressState, FirstMatchingRowOfTheSignTable)
{
    struct Case {
        double my, mz, n;
        int state;
    };
    const Case cases[] = {
        {0, 0, -5, 0},  {3, 0, 0, 1},   {-3, 0, 0, 1}, {0, 2, 0, 2},  {3, -2, 0, 3}, {0, 0, 5, 4},
        {3, 0, 5, 5},   {3, 0, -5, 5},  {0, 2, -5, 6}, {3, 2, 5, 7},  {0, 0, 0, 8},
        {0, 0, 1e-6, 8},   // exactly 1e-6 is zero: no force at all
        {1e-6, 0, 5, 4},
        {0, 0, -1e-6, 8},
        {3, 0, 1e-6, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(steelsect::MatchForcePattern(c.my, c.mz, c.n), c.state) << c.my << " " << c.mz << " " << c.n;
}

SectionValues Beam()
{
    SectionValues s;
    s.start[23] = 0.01;   // A
    s.start[21] = 1e-4;   // Iy
    s.start[22] = 2e-5;   // Iz
    s.start[18] = 0.15;
    s.start[19] = 0.15;
    s.start[16] = 0.1;
    s.start[17] = 0.1;
    s.start[24] = 0.004;  // shear areas
    s.start[25] = 0.002;
    return s;
}

TEST(CoreStressState, CompressionWithBiaxialBending)
{
    // sigmaN = 1e5/0.01 = 1e7; My/Iy = 3e4/1e-4 = 3e8, times 0.15 = 4.5e7;
    // -Mz/Iz = -2e3/2e-5 = -1e8, times 0.1 = -1e7; tau = 1000/0.004 = 2.5e5, 600/0.002 = 3e5.
    CODE_Result r;
    r.Stresses[2] = 7.0;  // the mid-height shear stresses are not this split's
    const PointForces f{1e5, 3e4, 2e3, 1000.0, 600.0};
    EXPECT_EQ(steelru::ClassifyStresses(f, Beam(), 10, r), 7);
    EXPECT_DOUBLE_EQ(r.Stresses[4], 1e7);
    EXPECT_DOUBLE_EQ(r.Stresses[5], 0.0);
    EXPECT_DOUBLE_EQ(r.Stresses[6], 4.5e7);
    EXPECT_DOUBLE_EQ(r.Stresses[8], -4.5e7);
    EXPECT_DOUBLE_EQ(r.Stresses[7], -1e7);
    EXPECT_DOUBLE_EQ(r.Stresses[9], 1e7);
    EXPECT_DOUBLE_EQ(r.Stresses[0], 2.5e5);
    EXPECT_DOUBLE_EQ(r.Stresses[1], 3e5);
    EXPECT_DOUBLE_EQ(r.Stresses[2], 7.0);
    EXPECT_DOUBLE_EQ(r.Stresses[10], 0.0);  // a rolled I is not bent about an inclined axis
}

TEST(CoreStressState, PureTensionGoesToItsOwnComponent)
{
    CODE_Result r;
    EXPECT_EQ(steelru::ClassifyStresses({-2e5, 0, 0, 0, 0}, Beam(), 10, r), 0);
    EXPECT_DOUBLE_EQ(r.Stresses[5], -2e7);
    EXPECT_DOUBLE_EQ(r.Stresses[4], 0.0);
    EXPECT_DOUBLE_EQ(r.Stresses[6], 0.0);
}

TEST(CoreStressState, NoForceKeepsOnlyTheMeanShear)
{
    CODE_Result r;
    r.Stresses[6] = 99.0;
    EXPECT_EQ(steelru::ClassifyStresses({0, 0, 0, 1000.0, 0}, Beam(), 10, r), 8);
    EXPECT_DOUBLE_EQ(r.Stresses[6], 0.0);
    EXPECT_DOUBLE_EQ(r.Stresses[0], 2.5e5);
}

TEST(CoreStressState, InclinedShapesSplitByMomentDirection)
{
    // My = 3000, Mz = 4000: cy = 3/5, cz = 4/5. Stresses 3000/1e-4*0.15 = 4.5e6, -4000/2e-5*0.1 = -2e7.
    CODE_Result r;
    EXPECT_EQ(steelru::ClassifyStresses({0, 3000.0, 4000.0, 0, 0}, Beam(), 36, r), 3);
    EXPECT_DOUBLE_EQ(r.Stresses[10], 0.6 * 4.5e6);
    EXPECT_DOUBLE_EQ(r.Stresses[12], -0.6 * 4.5e6);
    EXPECT_DOUBLE_EQ(r.Stresses[11], 0.8 * -2e7);
    EXPECT_DOUBLE_EQ(r.Stresses[13], 0.8 * 2e7);
}

TEST(CoreStressState, TinySecondMomentOrAreaGivesNoStress)
{
    SectionValues s = Beam();
    s.start[21] = 1e-13;
    s.start[23] = 1e-7;
    CODE_Result r;
    EXPECT_EQ(steelru::ClassifyStresses({1e5, 3e4, 0, 0, 0}, s, 10, r), 5);
    EXPECT_EQ(r.Stresses[4], 0.0);
    EXPECT_EQ(r.Stresses[6], 0.0);
}

TEST(CoreStressState, ScaledStressesInMpa)
{
    // A' = 1e4 mm²: 1e5 N gives 10 MPa; Iy' = 1e4 cm^4: 0.15·3e4·100/1e4 = 45 MPa;
    // Iz' = 2e3: 0.1·(-2)·100/2e3 = -0.01 MPa; a Mz of 0.005 N·m gives 2.5e-5, below 0.001.
    const steelsect::SectionData beam = steelru::StressSection(Beam());
    const steelsect::PointStresses a = steelsect::ComputeStresses({1e5, 3e4, 2.0}, beam);
    EXPECT_DOUBLE_EQ(a.sigmaN, 10.0);
    EXPECT_DOUBLE_EQ(a.zPlus, 45.0);
    EXPECT_DOUBLE_EQ(a.zMinus, -45.0);
    EXPECT_DOUBLE_EQ(a.yMinus, -0.01);
    EXPECT_DOUBLE_EQ(a.yPlus, 0.01);
    const steelsect::PointStresses b = steelsect::ComputeStresses({0, 0, 0.005}, beam);
    EXPECT_EQ(b.yMinus, 0.0);
    EXPECT_EQ(b.yPlus, 0.0);
}

}  // namespace

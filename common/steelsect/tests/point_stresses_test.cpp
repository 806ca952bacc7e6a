// Force cases and point stresses of an IPE 200, worked by hand.
#include <gtest/gtest.h>

#include <cstddef>

#include "common/steelsect/force_patterns.h"
#include "common/steelsect/point_stresses.h"
#include "common/steelsect/tests/steel_sections.h"

namespace {

using steelsect::FibreStresses;
using steelsect::PointForces;

TEST(SteelPointStresses, ForceCaseFromTheSigns)
{
    struct Case {
        double My, Mz, N;
        SHORT forceCase;
    };
    const Case cases[] = {
        {0, 0, -1, 0}, {5, 0, 0, 1},  {0, -5, 0, 2}, {5, 5, 0, 3},  {0, 0, 5, 4},
        {5, 0, -5, 5}, {0, 5, 5, 6},  {-5, 5, -5, 7}, {0, 0, 0, 8},
        // 1e-6 exactly is neither zero nor present: no row matches.
        {1e-6, 0, 0, 8}, {0, 0, 9e-7, 8}, {0, 0, -2e-6, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(steelsect::MatchForcePattern(c.My, c.Mz, c.N), c.forceCase) << c.My << " " << c.Mz << " " << c.N;
}

// N 100 kN, My 20 kN·m, Mz 2 kN·m: N/A = 1e5/2848 mm2 = 35.1124 MPa; My d/Iy = 2e4·0.1/1943e-8 =
// 102.9336 MPa; Mz d/Iz = 2000·0.05/142.4e-8 = 70.2247 MPa.
TEST(SteelPointStresses, StressesInMPaAtTheFourFibres)
{
    const steelsect::PointStresses s = steelsect::ComputeStresses({1e5, 2e4, 2e3}, steelsect::testing::Ipe200());
    EXPECT_NEAR(s.sigmaN, 35.1124, 1e-4);
    EXPECT_NEAR(s.zPlus, 102.9336, 1e-4);
    EXPECT_NEAR(s.zMinus, -102.9336, 1e-4);
    EXPECT_NEAR(s.yMinus, -70.2247, 1e-4);
    EXPECT_NEAR(s.yPlus, 70.2247, 1e-4);

    // 1 N over 2848 mm2 is 0.00035 MPa, below the floor; no area gives no stress.
    EXPECT_EQ(steelsect::ComputeStresses({1.0, 0, 0}, steelsect::testing::Ipe200()).sigmaN, 0.0);
    steelsect::SectionData none = steelsect::testing::Ipe200();
    none.A = none.Iy = 0.0;
    const steelsect::PointStresses zero = steelsect::ComputeStresses({1e5, 2e4, 0}, none);
    EXPECT_EQ(zero.sigmaN, 0.0);
    EXPECT_EQ(zero.zPlus, 0.0);
}

TEST(SteelPointStresses, FibreStressesInPaByForceCase)
{
    const steelsect::SectionData ipe = steelsect::testing::Ipe200();
    FibreStresses s;
    EXPECT_EQ(steelsect::ComputeFibreStresses({1e5, 2e4, 2e3}, ipe, 10, s), 7);
    EXPECT_NEAR(s.SigmaN, 3.511236e7, 1e1);
    EXPECT_NEAR(s.SigmaMyTop, 1.029336e8, 1e2);
    EXPECT_NEAR(s.SigmaMyBottom, -1.029336e8, 1e2);
    EXPECT_NEAR(s.SigmaMzLeft, -7.022472e7, 1e1);
    EXPECT_NEAR(s.SigmaMzRight, 7.022472e7, 1e1);
    EXPECT_EQ(s.SigmaMyTopB, 0.0);  // not a round shape
    EXPECT_EQ(s.SigmaNTension, 0.0);

    // Pure tension: N/A as the tension stress, nothing else.
    FibreStresses t;
    EXPECT_EQ(steelsect::ComputeFibreStresses({-1e5, 0, 0}, ipe, 10, t), 0);
    EXPECT_NEAR(t.SigmaNTension, -3.511236e7, 1e1);
    EXPECT_EQ(t.SigmaN, 0.0);

    // No force: case 8, nothing written.
    FibreStresses n;
    EXPECT_EQ(steelsect::ComputeFibreStresses({0, 0, 0}, ipe, 10, n), 8);
    EXPECT_EQ(n.SigmaMyTop, 0.0);
}

// A round shape keeps each bending stress also scaled by its moment's share: My 3, Mz 4 give 0.6
// and 0.8 of the resultant 5.
TEST(SteelPointStresses, RoundShapesScaleByTheMomentShare)
{
    steelsect::SectionData tube;
    tube.Iy = tube.Iz = 1e-5;
    tube.d16 = tube.d17 = tube.d18 = tube.d19 = 0.1;
    FibreStresses s;
    EXPECT_EQ(steelsect::ComputeFibreStresses({0, 3e3, 4e3}, tube, 36, s), 3);
    EXPECT_NEAR(s.SigmaMyTop, 3e7, 1e-3);  // 3e3·0.1/1e-5
    EXPECT_NEAR(s.SigmaMyTopB, 1.8e7, 1e-3);
    EXPECT_NEAR(s.SigmaMzRight, 4e7, 1e-3);
    EXPECT_NEAR(s.SigmaMzRightB, 3.2e7, 1e-3);
    EXPECT_NEAR(s.SigmaMzLeftB, -3.2e7, 1e-3);
}

// A record's twelve fields in record order: every one cleared first (the two spares stay 0), then
// the stresses of the case in the ten after them, as the values above give them.
TEST(SteelPointStresses, StressStateClearsAndFillsTheRecordFieldsInOrder)
{
    double fields[12];
    for (double& field : fields) field = 7.0;
    steelsect::FibreStressFields out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = &fields[i];
    const steelsect::SectionData ipe = steelsect::testing::Ipe200();
    EXPECT_EQ(steelsect::DetermineFibreStressState({1e5, 2e4, 2e3}, ipe, 10, out), 7);
    EXPECT_EQ(fields[0], 0.0);
    EXPECT_EQ(fields[1], 0.0);
    EXPECT_NEAR(fields[2], 3.511236e7, 1e1);   // SigmaN
    EXPECT_EQ(fields[3], 0.0);                 // SigmaNTension
    EXPECT_NEAR(fields[4], 1.029336e8, 1e2);   // SigmaMyTop
    EXPECT_NEAR(fields[5], -7.022472e7, 1e1);  // SigmaMzLeft
    EXPECT_NEAR(fields[6], -1.029336e8, 1e2);  // SigmaMyBottom
    EXPECT_NEAR(fields[7], 7.022472e7, 1e1);   // SigmaMzRight
    for (std::size_t i = 8; i < 12; ++i) EXPECT_EQ(fields[i], 0.0) << i;

    // No force: every field cleared, case 8.
    for (double& field : fields) field = 7.0;
    EXPECT_EQ(steelsect::DetermineFibreStressState({0, 0, 0}, ipe, 10, out), 8);
    for (double field : fields) EXPECT_EQ(field, 0.0);
}

}  // namespace

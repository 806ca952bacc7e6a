// Which stability checks run in each stress state, and the governing ratio of the two groups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modules/steelru/calc/stability_input.h"

namespace {

using namespace steelru;

// Ry 240 MPa, gamma 1; Iz < Iy; every factor of the checks present. With N 1.2e6 and
// R2 = 2.4e8 (1.2e6 / 2.4e8 = 5e-3) the single checks give:
//   "UFB[N]"     5e-3 / (0.6 · 0.01)        = 0.833333   (phi_z 0.6 < phi_y 0.9)
//   "UFB[My]"    1e5 / (0.8 · 1e-3) / 2.4e8 = 0.520833
//   phi_e y      5e-3 / (0.5 · 0.01)        = 1.0
//   phi_e z      5e-3 / (0.4 · 0.01)        = 1.25
//   c, y         5e-3 / (0.7 · 0.6 · 0.01)  = 1.190476
//   reduced, z   5e-3 / (0.01 · 0.9)        = 0.555556   (lambda_y 100 > lambda_z 60)
//   "UFB[NMyMz]" 5e-3 / (0.01 · 0.25)       = 2.0
class StabilityCheckTest : public ::testing::Test {
protected:
    StabilityCheckTest()
    {
        r.Ry = 2.4e8;
        r.Elasticity = 2.06e11;
        r.PhiY = 0.9;
        r.PhiZ = 0.6;
        r.LambdaY = 100.0;
        r.LambdaZ = 60.0;
        r.WebLimits[6] = 0.01;
        r.LtbValues[4] = 0.8;
        r.ModulusY = 1e-3;
        r.EccentricityY = {2.0, 2.5, 2e4, 1.2, 0.5, 0.7};
        r.EccentricityZ = {0.5, 1.0, 1e3, 1.1, 0.4, 0.25};
        in.n = 1.2e6;
        in.my = 1e5;
        in.lateralBuckling = true;
        in.section.area = 0.01;
        in.section.iy = 2e-4;
        in.section.iz = 1e-5;
    }

    // The slots above 0 after the run, named by their labels.
    std::set<std::string> NonZero() const
    {
        static const char* const ratios[] = {"My", "N", "eccY", "eccZ", "elY", "elZ"};
        static const char* const aux[] = {"cY", "cZ", "redY", "redZ", "NMyMz"};
        std::set<std::string> out;
        for (std::size_t k = 0; k < r.StabilityRatios.size(); ++k) {
            if (r.StabilityRatios[k] > 0.0) out.insert(ratios[k]);
        }
        for (std::size_t k = 0; k < r.StabilityAux.size(); ++k) {
            if (r.StabilityAux[k] > 0.0) out.insert(aux[k]);
        }
        return out;
    }

    StabilityInput in;
    CODE_Result r;
};

TEST_F(StabilityCheckTest, ChecksByStressState)
{
    const struct {
        SHORT state;
        std::set<std::string> runs;
        double governing;
    } cases[] = {
        {0, {}, 0.0},
        {1, {"My"}, 0.5208333},
        {2, {}, 0.0},
        {3, {"My"}, 0.5208333},
        {4, {"N"}, 0.8333333},
        {5, {"N", "My", "eccY", "cY"}, 1.1904762},
        {6, {"N", "eccZ", "redZ"}, 1.25},
        // "UFB[NMyMz]" above 0: only the rules of the weaker axis z add phi_e and c about y
        // (m_ef about z 1.0 < m about y 2.0)
        {7, {"N", "My", "NMyMz", "eccY", "cY"}, 2.0},
        {8, {}, 0.0},
    };
    for (const auto& c : cases) {
        r.StabilityRatios = {};
        r.StabilityAux = {};
        r.StressState = c.state;
        const StabilityOutcome out = CheckMemberStability(in, r);
        EXPECT_EQ(out.fault, StabilityFault::kNone);
        EXPECT_EQ(NonZero(), c.runs) << "state " << c.state;
        EXPECT_NEAR(out.ratio, c.governing, 1e-6) << "state " << c.state;
    }
}

TEST_F(StabilityCheckTest, GoverningPositionsInTheirFixedOrder)
{
    r.StressState = 5;
    CheckMemberStability(in, r);
    EXPECT_EQ(r.StabilityIndex, 3);  // phi_e about y, 1.0, over "UFB[N]" 0.833
    EXPECT_EQ(r.StabilityCase, 1);
    EXPECT_NEAR(r.StabilityRatios[2], 1.0, 1e-12);
    // phi_e equal to the smaller phi gives "UFB[N]" the same value: the earlier position keeps it
    r.EccentricityY[4] = 0.6;
    CheckMemberStability(in, r);
    EXPECT_EQ(r.StabilityIndex, 1);
    // no ratio above 0: both positions 0
    r.StressState = 2;
    r.StabilityRatios = {};
    r.StabilityAux = {};
    EXPECT_EQ(CheckMemberStability(in, r).ratio, 0.0);
    EXPECT_EQ(r.StabilityIndex, 0);
    EXPECT_EQ(r.StabilityCase, 0);
}

TEST_F(StabilityCheckTest, BiaxialWithoutCRunsEveryAxisCheck)
{
    // c missing: "UFB[NMyMz]" is 0 and bit 0x8 comes from the c checks about y
    r.StressState = 7;
    r.EccentricityY[5] = -1.0;
    const StabilityOutcome out = CheckMemberStability(in, r);
    EXPECT_EQ(NonZero(), (std::set<std::string>{"N", "My", "eccY", "eccZ", "redZ"}));
    EXPECT_NE(r.Flags & kFlagOutOfPlaneFactorMissing, 0);
    EXPECT_NEAR(out.ratio, 1.25, 1e-9);
    EXPECT_EQ(r.StabilityIndex, 4);
}

TEST_F(StabilityCheckTest, BiaxialRulesOfTheWeakerAxis)
{
    r.StressState = 7;
    const struct {
        double mefZ;
        double lambdaZ;
        std::set<std::string> runs;
    } cases[] = {
        // m_ef about z below m about y: phi_e and c about y
        {1.0, 60.0, {"N", "My", "NMyMz", "eccY", "cY"}},
        // m_ef about z not below m about y, but lambda_z < lambda_y: phi_e about y alone
        {2.0, 60.0, {"N", "My", "NMyMz", "eccY"}},
        // neither
        {2.0, 100.0, {"N", "My", "NMyMz"}},
    };
    for (const auto& c : cases) {
        r.StabilityRatios = {};
        r.StabilityAux = {};
        r.EccentricityZ[1] = c.mefZ;
        r.LambdaZ = c.lambdaZ;
        CheckMemberStability(in, r);
        EXPECT_EQ(NonZero(), c.runs) << c.mefZ << " " << c.lambdaZ;
    }
    // equal second moments add nothing
    r.StabilityRatios = {};
    r.StabilityAux = {};
    r.EccentricityZ[1] = 1.0;
    in.section.iz = in.section.iy;
    CheckMemberStability(in, r);
    EXPECT_EQ(NonZero(), (std::set<std::string>{"N", "My", "NMyMz"}));
}

TEST_F(StabilityCheckTest, NotEvaluableChecksMakeTheOutcomeAFault)
{
    r.StressState = 4;
    r.WebLimits[6] = 0.0;
    StabilityOutcome out = CheckMemberStability(in, r);
    EXPECT_EQ(out.fault, StabilityFault::kZeroDivisor);
    EXPECT_EQ(out.ratio, 0.0);
    r.WebLimits[6] = 0.01;
    r.GammaN = 0.0;
    out = CheckMemberStability(in, r);
    EXPECT_EQ(out.fault, StabilityFault::kDesignResistance);
    // a state without stability checks does not need the resistance
    r.StressState = 2;
    EXPECT_EQ(CheckMemberStability(in, r).fault, StabilityFault::kNone);
}

}  // namespace

// The equivalent loads of a moment diagram on a simply supported span L = 6000 mm.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/moment_diagram_loads.h"

namespace {

using namespace nenlib;

constexpr float L = 6000.0f;
constexpr float Mm = 3.0e8f;

struct LoadCase {
    const char* name;
    float MA, M1, Mm, M3, MB;
    float q, F;
};

class MomentDiagramLoads : public testing::TestWithParam<LoadCase> {};

TEST_P(MomentDiagramLoads, FitsTheDiagram)
{
    const LoadCase& c = GetParam();
    const NLIB_Context context{kVariantNen};
    float q = -1.0f, F = -1.0f;
    FitMomentDiagramLoads(&context, c.MA, c.M1, c.Mm, c.M3, c.MB, L / 2, L, &q, &F);
    EXPECT_NEAR(q, c.q, std::fabs(c.q) * 1e-5f);
    EXPECT_NEAR(F, c.F, std::fabs(c.F) * 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MomentDiagramLoads, testing::Values(
    // central point load: F = 4 Mm / L = 4 × 3e8 / 6000 = 200000 N
    LoadCase{"point_load", 0.0f, Mm / 2, Mm, Mm / 2, 0.0f, 0.0f, 200000.0f},
    // uniform load: M1 = M3 = 0.75 Mm, q = 8 Mm / L² = 2.4e9 / 3.6e7 = 66.6667 N/mm
    LoadCase{"uniform_load", 0.0f, 0.75f * Mm, Mm, 0.75f * Mm, 0.0f, 66.66667f, 0.0f},
    // end moments of 1e6: F = 0 and q = the uniform load through MA, Mm, MB at L/2:
    // (2·3000·0 + 2·6000·(1e6 − 3e8)) / (6000·3000·(−3000)) = −3.588e12 / −5.4e10 = 66.4444
    LoadCase{"end_moments", 1.0e6f, 2.0e8f, Mm, 2.0e8f, 1.0e6f, 66.44444f, 0.0f},
    LoadCase{"no_moments", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MomentDiagramLoads, ADegenerateSpanGivesTheMarkerLoads)
{
    EXPECT_EQ(PointLoadForMoment(0.0f, 1.0f, 0.0f, 0.0f, L, 0.0f), 999999995904.0f);
    EXPECT_EQ(UniformLoadForMoment(0.0f, 1.0f, 0.0f, L, L, 0.0f), 1e10f);
}

TEST(MomentDiagramLoads, ShearYieldIsFyOverRoot3)
{
    const NLIB_Context context{kVariantNen};
    EXPECT_NEAR(ShearYieldStrength(&context, 235.0f), 135.677f, 1e-3f);  // 235 / 1.7320508
}

}  // namespace

// kc and kcrit at their branch boundaries, and the connectors' bay with a position that is no
// number, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/timbercommon/connector_bay.h"
#include "common/timbercommon/stability_factors.h"

namespace {

using namespace timbercommon;

// 1.0 up to 0.75 inclusive; 1.56 - 0.75 lambda up to 1.4 inclusive (1.4: 1.56 - 1.05 = 0.51, 1.0:
// 0.81); 1 / lambda^2 beyond (2.0: 0.25).
TEST(KcritOf, BranchBoundaries)
{
    struct Case {
        double lambda, kcrit;
    };
    const Case cases[] = {{0.0, 1.0}, {0.75, 1.0}, {0.76, 0.99}, {1.0, 0.81}, {1.4, 0.51}, {2.0, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        EXPECT_NEAR(KcritOf(c.lambda), c.kcrit, 1e-12);
    }
}

// lambda_rel 1.0, beta_c 0.2, start 0.5: k = 0.5 (1 + 0.1 + 1) = 1.05,
// kc = 1 / (1.05 + sqrt(1.1025 - 1)) = 1 / (1.05 + 0.3201562) = 1 / 1.3701562 = 0.7298438.
// lambda_rel 0.3: k = 0.5 (1 - 0.04 + 0.09) = 0.525, kc = 1 / (0.525 + sqrt(0.275625 - 0.09)) =
// 1 / (0.525 + 0.4308422) = 1.0462, limited to 1.0. Not active: 1.0.
TEST(ColumnBucklingFactor, FormulaAndLimits)
{
    ColumnBuckling f = ColumnBucklingFactor(1.0, 0.2, 0.5, true);
    EXPECT_NEAR(f.k, 1.05, 1e-12);
    EXPECT_NEAR(f.kc, 0.7298438, 1e-7);
    f = ColumnBucklingFactor(0.3, 0.2, 0.5, true);
    EXPECT_NEAR(f.k, 0.525, 1e-12);
    EXPECT_EQ(f.kc, 1.0);
    EXPECT_EQ(ColumnBucklingFactor(1.0, 0.2, 0.5, false).kc, 1.0);
}

// A position that is no number is passed over like one outside the member.
TEST(ConnectorBay, APositionThatIsNoNumberIsPassedOver)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NEAR(ConnectorBay({nan, 0.5}, 4.0, true, true, 0.0, 0.8), 2.0, 1e-12);  // (1 - 0.5) * 4
    EXPECT_NEAR(ConnectorBay({0.5, nan}, 4.0, true, true, 0.0, 0.8), 2.0, 1e-12);
}

}  // namespace

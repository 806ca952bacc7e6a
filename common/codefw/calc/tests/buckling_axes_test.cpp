// The buckling axes of a point at their thresholds: the host's factor or the definition's, by
// magnitude; an axis off for a factor below 1e-6, a second moment below 1e-12 or the no-buckling
// type; the limit slenderness under a compression above 0.1 N.
#include <gtest/gtest.h>

#include "common/codefw/calc/buckling_axes.h"

namespace buckling_axes_test {
namespace {

TEST(BucklingAxes, HostFactorUnlessBelowMinus1e6ThenTheDefinitionsByMagnitude)
{
    const struct {
        double host;
        double definition;
        double factor;
    } cases[] = {
        {0.7, 2.0, 0.7},     // the host's
        {-2.0, 0.85, 0.85},  // the host gives none: the definition's
        {-2.0, -1.0, 1.0},   // a length not yet found (-1.0) by its magnitude
        {-1e-6, 5.0, 1e-6},  // exactly -1e-6 is the host's, by magnitude
        {-1e-7, 5.0, 1e-7},  // kept, and then switches the axis off
        {0.0, 5.0, 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(codefw::PointBucklingFactor(c.host, c.definition), c.factor) << c.host;
}

TEST(BucklingAxes, AxisOffForNoFactorNoStiffnessOrTheNoBucklingType)
{
    const struct {
        double factor;
        double inertia;
        bool noBuckling;
        SHORT active;
        double after;
    } cases[] = {
        {0.7, 1e-5, false, 1, 0.7},   {1e-7, 1e-5, false, 0, 1.0},   {1e-6, 1e-5, false, 1, 1e-6},
        {0.7, 0.9e-12, false, 0, 1.0}, {0.7, -1e-5, false, 1, 0.7},  {0.7, 1e-12, false, 1, 0.7},
        {0.7, 1e-5, true, 0, 1.0},
    };
    for (const auto& c : cases) {
        double factor = c.factor;
        EXPECT_EQ(codefw::SwitchBucklingAxis(factor, c.inertia, c.noBuckling), c.active)
            << c.factor << " " << c.inertia;
        EXPECT_EQ(factor, c.after);
    }
}

TEST(BucklingAxes, LimitSlendernessUnderCompressionAbovePointOneNewton)
{
    const codefw::AxisSlenderness atLimit{1, 180.0};
    const codefw::AxisSlenderness below{1, 179.9};
    const codefw::AxisSlenderness off{0, 500.0};
    EXPECT_FALSE(codefw::LimitSlendernessReached(0.1, 180.0, atLimit, below));  // 0.1 N exactly: not applied
    EXPECT_TRUE(codefw::LimitSlendernessReached(0.2, 180.0, atLimit, below));
    EXPECT_TRUE(codefw::LimitSlendernessReached(0.2, -180.0, below, atLimit));  // the limit's magnitude
    EXPECT_FALSE(codefw::LimitSlendernessReached(0.2, 180.0, below, off));      // an axis off never reaches it
    EXPECT_FALSE(codefw::LimitSlendernessReached(-5.0, 180.0, atLimit, atLimit));
    // A limit of 0 is none: no slenderness reaches it, where a limit of 1 is reached by both axes.
    const codefw::AxisSlenderness stocky{1, 20.0};
    EXPECT_TRUE(codefw::LimitSlendernessReached(1e3, 1.0, stocky, stocky));
    EXPECT_FALSE(codefw::LimitSlendernessReached(1e3, 0.0, stocky, stocky));
    EXPECT_FALSE(codefw::LimitSlendernessReached(1e3, -0.0, atLimit, atLimit));
}

}  // namespace
}  // namespace buckling_axes_test

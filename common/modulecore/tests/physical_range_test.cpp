#include "common/modulecore/physical_range.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FactorCase {
    double value;
    bool usable;
};

// The bounds are 1e-12 (exclusive) and 1e12 (inclusive); a partial factor of 1.1 or an
// admissible ratio of 1 lies well within.
TEST(PhysicalRange, DesignFactorIsRefusedOutsideThePhysicalRange)
{
    const FactorCase cases[] = {
        {1.1, true},     {1.0, true},      {1e12, true},     {1e-11, true},
        {0.0, false},    {1e-12, false},   {1e-13, false},   {-1.0, false},
        {1e13, false},   {1e308, false},   {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const FactorCase& c : cases) EXPECT_EQ(modulecore::IsDesignFactor(c.value), c.usable) << c.value;
}

}  // namespace

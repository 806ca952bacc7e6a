// Comparing with numbers worked by hand to a given relative precision.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace steeljp::testing {

// |actual - expected| <= rel · |expected| (or <= rel when expected is 0).
inline ::testing::AssertionResult Near(double actual, double expected, double rel = 1e-4)
{
    const double tolerance = expected == 0.0 ? rel : rel * std::fabs(expected);
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << rel << " (relative) of " << expected;
}

}  // namespace steeljp::testing

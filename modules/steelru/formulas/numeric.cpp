/*
 * Evaluates the straight-line band tables and forms the guarded ratios that index them, so that a
 * zero divisor reads a table's last value.
 */
#include "modules/steelru/formulas/numeric.h"

#include <cmath>

namespace steelru::formulas {

double BandRatio(double numerator, double denominator)
{
    if (denominator <= kZeroDivisor) return kUnboundedRatio;
    return numerator / denominator;
}

double BandValue(std::span<const Knot> knots, double x)
{
    if (knots.empty()) return 0.0;
    if (x <= knots.front().x) return knots.front().value;
    // The first knot at or above x closes the band, and knots[i - 1] opens it.
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (x <= knots[i].x) {
            return Interpolate(knots[i - 1].value, knots[i].value, knots[i - 1].x, knots[i].x, x);
        }
    }
    return knots.back().value;
}

double LargerMoment(double first, double second)
{
    return std::fabs(second) > std::fabs(first) ? second : first;
}

}  // namespace steelru::formulas

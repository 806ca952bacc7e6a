/*
 * Walks the connections in stored order to find the bay that holds x and scales its relative
 * length by the multiplier.
 */
#include "common/timbercommon/connector_bay.h"

#include "common/timbercommon/match_sign.h"

namespace timbercommon {

namespace {

// Connections at the ends (within the tolerance) do not split the member.
constexpr double kLastConnection = 0.999999999999;

}  // namespace

double ConnectorBay(const std::vector<double>& positions, double multiplier, bool builtUp, bool relative,
                    double memberLength, double x)
{
    if (!builtUp || positions.empty()) return multiplier;
    const double unit = relative ? 1.0 : memberLength;
    // Negated so that a NaN length also returns here.
    if (!(unit > kZeroTolerance)) return multiplier;
    double last = 0.0;
    for (size_t i = 0; i < positions.size(); ++i) {
        const double r = positions[i] / unit;
        if (!(r >= kZeroTolerance && r <= kLastConnection)) continue;  // NaN included
        last = r;
        // Positions 0.3 and 0.7 with x = 0.5 and multiplier 4 give (0.7 - 0.3) * 4 = 1.6.
        if (x <= r) return (r - (i == 0 ? 0.0 : positions[i - 1] / unit)) * multiplier;
    }
    return (1.0 - last) * multiplier;
}

}  // namespace timbercommon

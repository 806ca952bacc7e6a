// The effective length of lateral buckling by the lateral-buckling type of the compressed edge:
// a multiple of the member length, taken as it is, times the edge's coefficient, or times the
// host's lateral-buckling segment of that edge.
#pragma once

#include <array>
#include <cmath>

#include "common/timbercommon/match_sign.h"

namespace timberfw {

enum EC5_LateralLengthSource : int {
    kLateralFixed = 0,        // factor * L
    kLateralEdgeCoef = 1,     // the edge's coefficient * L
    kLateralHostSegment = 2,  // (end - start) * coefficient * L of the host's segment
    kLateralNone = 3,         // no lateral buckling from this edge
};

struct EC5_LateralLength {
    double factor;
    EC5_LateralLengthSource source;
};

inline constexpr int kLateralTypeNone = 4;

// Whether an edge's coefficient is a length factor: a magnitude above 1e-12 (lengths are
// magnitudes), not one that is no number.
inline bool LateralCoefficientGiven(double coefficient)
{
    return std::isfinite(coefficient) && std::fabs(coefficient) > timbercommon::kZeroTolerance;
}

// By type 0 to 5.
inline constexpr std::array<EC5_LateralLength, 6> kLateralLengths = {{
    {2.0, kLateralFixed},
    {1.0, kLateralFixed},
    {0.5, kLateralFixed},
    {1.0, kLateralEdgeCoef},
    {0.0, kLateralNone},
    {1.0, kLateralHostSegment},
}};

}  // namespace timberfw

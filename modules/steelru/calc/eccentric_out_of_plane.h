// The factor c of the out-of-plane stability check of an eccentrically compressed member, with
// its upper bound cmax.
#pragma once

#include <optional>

#include "modules/steelru/calc/eccentric_input.h"

namespace steelru {

inline constexpr double kEccentricNotAvailable = -1.0;

// c, or kEccentricNotAvailable for a section group or bending plane that has none; no value
// where a divisor of c or cmax is at or below 1e-12. Reads EccentricityY/Z [0] and [2] when a
// moment-diagram code is 1, so the design moments come first.
std::optional<double> EccentricOutOfPlaneC(const EccentricInput& in, const CODE_Result& result);

}  // namespace steelru

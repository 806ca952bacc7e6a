// The limit slenderness a calculation case gives (case real 1), read alike by every module that
// takes it and by codecheck's statement of it: its magnitude, and none for 0, which means "no
// limit" (a limit of 0 would fail every compressed member by a slenderness above 0).
#pragma once

#include <cmath>
#include <optional>

namespace hostapi {

// The limit of a case's value: its magnitude; none at or below the zero of a ratio, 1e-12. A value
// that is no number stays one, for the module that refuses it.
inline std::optional<double> CaseLimitSlenderness(double caseValue)
{
    const double magnitude = std::fabs(caseValue);
    if (magnitude <= 1e-12) return std::nullopt;
    return magnitude;
}

// A slenderness (its magnitude) at or above the limit reaches it; nothing reaches no limit.
inline bool ReachesLimitSlenderness(double lambda, std::optional<double> limit)
{
    return limit && std::fabs(lambda) >= *limit;
}

}  // namespace hostapi

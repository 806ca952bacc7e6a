// The reference host's rule of a deflection check, read alike by the timber modules' lines,
// items, report keys and status and by codecheck's verdict. Its ratio is the deflection over its
// limit L / n; it passes at or below 1 (the limit itself) and at or below the ratio the case admits
// (IQDsnMembRes slot 12, value 3), whichever is smaller. A code that holds its deflections to L / n
// alone, whatever the case admits, judges them by the first half only. A ratio that is no number
// passes neither half.
#pragma once

#include <cmath>

namespace hostapi {

// The deflection at or below its limit L / n (equality passes), in either direction.
inline bool WithinDeflectionLimit(double ratio) { return std::fabs(ratio) <= 1.0; }

// The ratio at or below the one the case admits, in either direction.
inline bool WithinAdmissibleRatio(double ratio, double admissibleRatio) { return std::fabs(ratio) <= admissibleRatio; }

// The rule the verdict of a deflection check reads: both halves.
inline bool DeflectionRatioPasses(double ratio, double admissibleRatio)
{
    return WithinDeflectionLimit(ratio) && WithinAdmissibleRatio(ratio, admissibleRatio);
}

}  // namespace hostapi

// An axis the member leaves out of the flexural buckling check on purpose: a length factor of
// exactly 0 (the host's segment, or the definition's where the segment gives none) or the support
// type without buckling. The engine drops such an axis without asking for its data; its
// verification line (ec5_verification_lines.h) says so, so that the axis is never dropped
// silently.
#pragma once

#include "platform/com/types.h"

namespace timberfw {

// The definition's support type without flexural buckling (the host's 28).
inline constexpr SHORT kNoBucklingType = 6;

enum class AxisLeftOut { No, FactorZero, NoBucklingType };

// The length factor mu the check takes: the host's coefficient, or the definition's where the
// host's is negative; a magnitude.
double TimberBucklingFactor(double hostCoefficient, double definitionCoefficient);

// Whether mu or the support type leaves the axis out; a factor that is merely small is no such
// statement (the check refuses it).
AxisLeftOut BucklingAxisLeftOut(double mu, SHORT supportType);

}  // namespace timberfw

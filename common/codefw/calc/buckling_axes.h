// The flexural-buckling axes of a point, as every framework-A steel check fixes them before its
// steps: the effective-length factor of each axis, whether the axis buckles at all, and whether
// the limit slenderness is reached.
#pragma once

#include "platform/com/types.h"

namespace codefw {

// A factor below this in magnitude switches the axis off; the host's factor below its negative
// means the host gives none.
inline constexpr double kFactorZero = 1e-6;
// A second moment below this (m^4) switches the axis off.
inline constexpr double kInertiaZero = 1e-12;
// The limit slenderness applies above this compression (N).
inline constexpr double kLimitCompression = 0.1;

// The host's factor of an axis at the point, or the definition's where the host gives none; a
// negative factor (a length not yet found from the adjoining members, -1 braced, -2 sway) counts
// by its magnitude, so that no slenderness falls below 0.
double PointBucklingFactor(double host, double definition);

// Whether the factor of an axis the member asks to buckle about (neither left out by a factor of
// exactly 0 nor of the no-buckling type) is below kFactorZero in magnitude: a made-up factor,
// which would switch the axis off without a word, so the point is not checkable.
bool IsMadeUpBucklingFactor(double factor, SHORT buckType, SHORT noBucklingType);

// Switches an axis off where it has no factor, no stiffness (the flagged second moment) or the
// no-buckling type: its factor becomes 1.0. Answers whether the axis buckles (1) or not (0).
SHORT SwitchBucklingAxis(double& factor, double flaggedInertia, bool noBucklingType);

struct AxisSlenderness {
    SHORT active = 0;
    double lambda = 0.0;
};

// Under a compression above 0.1 N: whether an active axis reaches the limit slenderness (its
// magnitude); a limit of 0 is none, which nothing reaches.
bool LimitSlendernessReached(double N, double limit, AxisSlenderness y, AxisSlenderness z);

}  // namespace codefw

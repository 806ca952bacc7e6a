// The effective-length factor of a frame column from the stiffness ratios of its two ends, and
// the ratio of one end from the stiffness of the beams and columns meeting there.
//
// A ratio is beam stiffness over column stiffness at one end, within 0 (pinned) and 50 (fixed).
// The walk switches carry the frame's state: frame (N), spans (k), supportedEnd (F), endCode
// (e) and endMarker (m).
#pragma once

#include "common/codefw/adjoin/adjoin_formulas.h"
#include "common/codefw/adjoin/adjoin_service.h"

namespace steelru {

inline constexpr double kFixedEndRatio = 50.0;
// A column restrained at neither end.
inline constexpr double kUnrestrainedFactor = 100.0;

// Far end of a column held by its support alone (the third argument of the factor).
inline constexpr int kSupportTypePinned = 1;
inline constexpr int kSupportTypeFixed = 2;

// mu from the ratios n and p. Braced: the braced-frame formula. Sway: with supportedEnd the
// formula of the support type (1 pinned, 2 fixed; any other 1.0), else the general sway
// formula. A ratio outside [0, 50] is brought into it, a NaN one reads as 0; n and p both
// below 1e-7 give 100.0, and so does n below it with a pinned far end in a sway frame, where
// 2 sqrt(1 + 0.38/n) has no value. Always finite.
double ColumnEffectiveLengthFactor(double n, double p, int supportType, bool sway, bool supportedEnd);

// The ratio of one end: 50 when fixed; with no column stiffness 50 when beams restrain the end,
// else 0; otherwise beams / columns adjusted for the frame's spans and ends, within [0, 50].
double EndStiffnessRatio(bool fixed, double beams, double columns, const codefw::WalkSwitches& s, bool sway);

// Far ends: 0.0 for a free one, 1.0 for any other; an adjoining column as I/L; fixed ratio and
// cap 50.
extern const codefw::AdjoinFormulas kColumnFormulas;

}  // namespace steelru

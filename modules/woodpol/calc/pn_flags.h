// The bits of the PN-B-03150 results record's Flags word and the status of a point: one set, for
// the check entry, its steps and the driver.
#pragma once

#include "platform/com/types.h"

namespace woodpol {

// Bits of Flags.
inline constexpr LONG kFlagUnsupportedShape = 0x1;
inline constexpr LONG kFlagNoFlexuralBuckling = 0x2;   // N not compressive, or neither axis buckles
inline constexpr LONG kFlagNoLateralBuckling = 0x4;    // no lateral-buckling check made
inline constexpr LONG kFlagLateralIzAboveIy = 0x8;     // no lateral buckling: Iz >= Iy
inline constexpr LONG kFlagLateralShape56 = 0x20;      // no lateral buckling for shape 56
inline constexpr LONG kFlagTaperNotGlulam = 0x40;      // tapered check asked of a member not glued laminated
inline constexpr LONG kFlagFireShape56 = 0x80;         // fire check asked for shape 56
inline constexpr LONG kFlagFireCornerRadius = 0x100;   // corner radius above half a residual dimension
inline constexpr LONG kFlagFireLongRounding = 0x200;   // above 120 min with rounding: radius 50 mm
inline constexpr LONG kFlagFireSectionGone = 0x800;    // residual section at or below 0
inline constexpr LONG kFlagFireGroup2 = 0x1000;        // reduced-properties method for timber group 2
inline constexpr LONG kFlagTaperInFire = 0x2000;       // tapered check skipped in the fire situation
inline constexpr LONG kFlagBuiltUpNotShape45 = 0x4000; // built-up settings on a shape other than 45
inline constexpr LONG kFlagNoDurationClass = 0x8000;   // load-duration class of the case undefined
// The bits of an axis left out of the buckling check on purpose lie above these
// (codefw::kLeftOutFlagMask).
// The fire checks could not be made: the point is not checked.
inline constexpr LONG kFlagsFireImpossible = kFlagFireShape56 | kFlagFireSectionGone | kFlagFireCornerRadius;

// Status of a point, as the check answers it.
inline constexpr LONG kStatusPassed = 1;
inline constexpr LONG kStatusFailed = 0;
inline constexpr LONG kStatusLimitFailed = -1;
inline constexpr LONG kStatusNotCheckable = -2;

}  // namespace woodpol

// Why a point of the BS checks could not be checked: language strings of the module, from the
// framework's first module reason on.
#pragma once

#include "common/codefw/not_checkable.h"

namespace steeluk {

// A section value is no number or beyond the physical range, or one a check divides by is not
// above 0.
inline constexpr LONG kReasonInvalidSection = codefw::kFirstModuleReason + 1;
// The yield strength or the modulus of elasticity is not above 0, beyond the physical range or
// no number, or the design strength left after the thickness reduction is not above 0.
inline constexpr LONG kReasonInvalidMaterial = codefw::kFirstModuleReason + 2;
// A force of the point is no number or beyond the physical range.
inline constexpr LONG kReasonInvalidForces = codefw::kFirstModuleReason + 3;
// A check with a demand could not be evaluated (a zero divisor, a value that is no number).
inline constexpr LONG kReasonNotEvaluable = codefw::kFirstModuleReason + 4;
// The checks have no rule for the section's shape.
inline constexpr LONG kReasonUnsupportedShape = codefw::kFirstModuleReason + 5;
// The admissible ratio of the case is not above 0, beyond the physical range or no number.
inline constexpr LONG kReasonInvalidRatioLimit = codefw::kFirstModuleReason + 6;
// An effective-length factor of the point is no number or beyond the physical range, or below
// 1e-6 about an axis the member asks to buckle about (a factor of exactly 0 leaves it out).
inline constexpr LONG kReasonInvalidBuckFactor = codefw::kFirstModuleReason + 7;
// A length a buckling check needs is not above 0 or no number: the segment of an axis that
// buckles, the effective length of the lateral-torsional check, or the panel of a slender web.
inline constexpr LONG kReasonBucklingLength = codefw::kFirstModuleReason + 8;
// A slender section beyond the effective-section rules (flag 0x100 or 0x200): its gross
// properties would overstate its resistance.
inline constexpr LONG kReasonNoEffectiveSection = codefw::kFirstModuleReason + 9;
// The checks that cannot be evaluated, each by its name: the section strength (an axial or moment
// capacity it divides by is not above 0, as high shear may leave a moment capacity), the shear (a
// shear force on no shear capacity), member and lateral-torsional buckling (a resistance, moment
// capacity or buckling moment not above 0 or no number), and the compressive strength.
inline constexpr LONG kReasonSectionStrengthNotEvaluable = codefw::kFirstModuleReason + 10;
inline constexpr LONG kReasonShearNotEvaluable = codefw::kFirstModuleReason + 11;
inline constexpr LONG kReasonBucklingNotEvaluable = codefw::kFirstModuleReason + 12;
inline constexpr LONG kReasonCompressionNotEvaluable = codefw::kFirstModuleReason + 13;

}  // namespace steeluk

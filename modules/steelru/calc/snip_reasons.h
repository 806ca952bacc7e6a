// Why a point of the SNiP checks could not be checked: language strings of the module, from the
// framework's first module reason on.
#pragma once

#include "common/codefw/not_checkable.h"

namespace steelru {

// A section value a check divides by is zero, negative or no number.
inline constexpr LONG kReasonInvalidSection = codefw::kFirstModuleReason + 1;
// The material's strengths or modulus are zero, negative or no number.
inline constexpr LONG kReasonInvalidMaterial = codefw::kFirstModuleReason + 2;
// A working-condition or reliability factor is not above 0, beyond the physical range or no number.
inline constexpr LONG kReasonInvalidFactor = codefw::kFirstModuleReason + 3;
// A check with a demand could not be evaluated (a zero divisor, a value that is no number).
inline constexpr LONG kReasonNotEvaluable = codefw::kFirstModuleReason + 4;
// The user's limit slenderness is no whole number of at least 1.
inline constexpr LONG kReasonUserLimit = codefw::kFirstModuleReason + 5;
// A force at the point is no finite number.
inline constexpr LONG kReasonInvalidForces = codefw::kFirstModuleReason + 6;
// The checks have no rule for the section's shape.
inline constexpr LONG kReasonUnsupportedShape = codefw::kFirstModuleReason + 7;
// The web panel at the point has no length above 0.
inline constexpr LONG kReasonPanelLength = codefw::kFirstModuleReason + 8;
// The admissible ratio of the case is not above 0, beyond the physical range or no number.
inline constexpr LONG kReasonInvalidRatioLimit = codefw::kFirstModuleReason + 9;
// A shear force at the point meets a shear factor alpha that is not above 0.
inline constexpr LONG kReasonShearFactor = codefw::kFirstModuleReason + 10;
// An axis asked for buckling has a length factor below 1e-6 or a buckling length of none.
inline constexpr LONG kReasonBucklingLength = codefw::kFirstModuleReason + 11;
// A tee bent about either axis whose fibre distances do not tell which side its flange is on.
inline constexpr LONG kReasonTeeFlangeSide = codefw::kFirstModuleReason + 12;

}  // namespace steelru

// Why a point of the NS checks could not be checked: language strings of the module, from the
// framework's first module reason on.
#pragma once

#include "common/codefw/not_checkable.h"

namespace steelno {

// A section value a check divides by is zero, negative or no number.
inline constexpr LONG kReasonInvalidSection = codefw::kFirstModuleReason + 1;
// The material's strengths or modulus are zero, negative or no number.
inline constexpr LONG kReasonInvalidMaterial = codefw::kFirstModuleReason + 2;
// A partial factor of the definition is not above 0, beyond the physical range or no number.
inline constexpr LONG kReasonInvalidFactor = codefw::kFirstModuleReason + 3;
// A check with a demand could not be evaluated (a zero divisor, a value that is no number).
inline constexpr LONG kReasonNotEvaluable = codefw::kFirstModuleReason + 4;
// The checks have no rule for the section's shape.
inline constexpr LONG kReasonUnsupportedShape = codefw::kFirstModuleReason + 5;
// The admissible ratio of the case is not above 0, beyond the physical range or no number.
inline constexpr LONG kReasonInvalidRatioLimit = codefw::kFirstModuleReason + 6;
// A buckling-length factor of the point is no number.
inline constexpr LONG kReasonInvalidBuckFactor = codefw::kFirstModuleReason + 7;
// An axis asked for buckling has a length factor below 1e-6 or a system length of none.
inline constexpr LONG kReasonBucklingLength = codefw::kFirstModuleReason + 8;
// A compressed member buckles about an axis, and the checks have no buckling curve for its shape.
inline constexpr LONG kReasonNoBucklingCurve = codefw::kFirstModuleReason + 9;
// A lateral-buckling length factor of the compressed flange is negative.
inline constexpr LONG kReasonNegativeLateralFactor = codefw::kFirstModuleReason + 10;

}  // namespace steelno

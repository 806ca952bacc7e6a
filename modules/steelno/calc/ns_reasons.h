// Why a point of the NS checks could not be checked: language strings of the module, from the
// framework's first module reason on.
#pragma once

#include "common/codefw/not_checkable.h"

namespace steelno {

// A section value a check divides by is zero, negative or no number.
inline constexpr LONG kReasonInvalidSection = codefw::kFirstModuleReason + 1;
// The material's strengths or modulus are zero, negative or no number.
inline constexpr LONG kReasonInvalidMaterial = codefw::kFirstModuleReason + 2;
// A partial factor of the definition is zero, negative or no number.
inline constexpr LONG kReasonInvalidFactor = codefw::kFirstModuleReason + 3;
// A check with a demand could not be evaluated (a zero divisor, a value that is no number).
inline constexpr LONG kReasonNotEvaluable = codefw::kFirstModuleReason + 4;
// The checks have no rule for the section's shape.
inline constexpr LONG kReasonUnsupportedShape = codefw::kFirstModuleReason + 5;
// The admissible ratio of the case is zero, negative or no number.
inline constexpr LONG kReasonInvalidRatioLimit = codefw::kFirstModuleReason + 6;
// A buckling-length factor of the point is no number.
inline constexpr LONG kReasonInvalidBuckFactor = codefw::kFirstModuleReason + 7;
// A lateral-buckling length factor of the compressed flange is negative.
inline constexpr LONG kReasonNegativeLateralFactor = codefw::kFirstModuleReason + 8;

}  // namespace steelno

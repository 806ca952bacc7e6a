// Why a point of the PN-B-03150 checks could not be checked: language strings of the module, from
// the framework's first module reason on.
#pragma once

#include "common/codefw/not_checkable.h"

namespace woodpol {

// A section value is no number or beyond the physical range, or b, h, A, Iy or Iz is not above 0.
inline constexpr LONG kReasonInvalidSection = codefw::kFirstModuleReason + 1;
// A strength or modulus of the material is negative, no number or beyond the physical range.
inline constexpr LONG kReasonInvalidMaterial = codefw::kFirstModuleReason + 2;
// A force of the point is no number or beyond the physical range.
inline constexpr LONG kReasonInvalidForces = codefw::kFirstModuleReason + 3;
// The partial factor of the material (gammaM0) is not above 0, beyond the range or no number.
inline constexpr LONG kReasonInvalidPartialFactor = codefw::kFirstModuleReason + 4;
// The admissible ratio of the case is below 0, beyond the physical range or no number.
inline constexpr LONG kReasonInvalidRatioLimit = codefw::kFirstModuleReason + 5;
// The net-area factor (Anetto) is not above 0, beyond the range or no number.
inline constexpr LONG kReasonInvalidNetArea = codefw::kFirstModuleReason + 6;
// A reference length or buckling-length coefficient of the point is no number or beyond the range.
inline constexpr LONG kReasonInvalidLength = codefw::kFirstModuleReason + 7;
// The limit slenderness to be checked is no number or beyond the range.
inline constexpr LONG kReasonInvalidLimitSlenderness = codefw::kFirstModuleReason + 8;
// A step of the point's check is not built in this module yet: no result stands on it.
inline constexpr LONG kReasonCheckNotBuilt = codefw::kFirstModuleReason + 9;

}  // namespace woodpol

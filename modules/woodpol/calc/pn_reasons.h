// Why a point of the PN-B-03150 checks could not be checked: language strings of the module, from
// the framework's first module reason on.
#pragma once

#include "common/codefw/not_checkable.h"
#include "modules/woodpol/calc/pn_check_outcome.h"
#include "modules/woodpol/calc/pn_fire.h"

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
// The lateral-buckling type of the compressed edge is none the check knows (0 to 5).
inline constexpr LONG kReasonInvalidLateralType = codefw::kFirstModuleReason + 9;
// The load level of lateral buckling is none the check knows (0 to 2).
inline constexpr LONG kReasonInvalidLoadLevel = codefw::kFirstModuleReason + 10;
// A lateral-buckling length relative to the member is asked of a member without length.
inline constexpr LONG kReasonNoMemberLength = codefw::kFirstModuleReason + 11;
// A step has no rule for the section shape.
inline constexpr LONG kReasonShapeWithoutRule = codefw::kFirstModuleReason + 12;
// The fire duration is not a positive number.
inline constexpr LONG kReasonInvalidFireDuration = codefw::kFirstModuleReason + 13;
// The charring rate is not a positive number.
inline constexpr LONG kReasonInvalidCharringRate = codefw::kFirstModuleReason + 14;
// The residual section leaves a fire modification factor at or below 0: no strength is left.
inline constexpr LONG kReasonNoFireStrength = codefw::kFirstModuleReason + 15;
// A ratio of the tapered edge cannot be formed: a design strength not above 0.
inline constexpr LONG kReasonInvalidTaperedBeam = codefw::kFirstModuleReason + 16;
// The load-duration class of the point is given but is none of 1 to 5.
inline constexpr LONG kReasonInvalidDurationClass = codefw::kFirstModuleReason + 17;
// The limit divisor n of a deflection check's allowed deflection L/n is not above 0, above 1e12
// or no number.
inline constexpr LONG kReasonInvalidDeflectionLimit = codefw::kFirstModuleReason + 18;
// Why a point the check stopped by a flag alone was not checked, as its results say it: round
// sections have no fire design (flag 0x80), the residual section burnt away (0x800), the corner
// radius above half a residual dimension (0x100).
inline constexpr LONG kReasonFireRoundSection = codefw::kFirstModuleReason + 19;
inline constexpr LONG kReasonFireSectionGone = codefw::kFirstModuleReason + 20;
inline constexpr LONG kReasonFireCornerRadius = codefw::kFirstModuleReason + 21;
// An axis checked for buckling under compression whose reference length (value 29 or 30) is at or
// below 1e-12, or whose buckling-length coefficient (value 33 or 34) lies between 0 and 1e-6: its
// buckling would be dropped without a word.
inline constexpr LONG kReasonNoBucklingLengthY = codefw::kFirstModuleReason + 22;
inline constexpr LONG kReasonNoBucklingLengthZ = codefw::kFirstModuleReason + 23;
inline constexpr LONG kReasonBucklingCoefficientY = codefw::kFirstModuleReason + 24;
inline constexpr LONG kReasonBucklingCoefficientZ = codefw::kFirstModuleReason + 25;
// Why a point the check stopped by flag 0x40 was not checked: the tapered-beam check is asked of
// timber that is not glued laminated.
inline constexpr LONG kReasonTaperNotGlulam = codefw::kFirstModuleReason + 26;
// The fire design chars the section's width and depth: one of them is not a positive number.
inline constexpr LONG kReasonFireWidthDepth = codefw::kFirstModuleReason + 27;
// The taper angle (CurveAngle) of the tapered-beam check is negative, 90 degrees or more, or no
// number.
inline constexpr LONG kReasonInvalidTaperAngle = codefw::kFirstModuleReason + 28;
// The tapered-beam check is asked of a section shape it has no rule for (only the rectangular
// shapes and two pieces have one).
inline constexpr LONG kReasonTaperShape = codefw::kFirstModuleReason + 29;
// The compressed edge is free to buckle laterally, and its length factor (UppFlangeCoef or
// LowFlangeCoef, or value 35 or 36 of its segment) is below 1e-6, or its reference length (value
// 31 or 32) at or below 1e-12: its lateral buckling would be dropped without a word.
inline constexpr LONG kReasonUpperEdgeFactor = codefw::kFirstModuleReason + 31;
inline constexpr LONG kReasonLowerEdgeFactor = codefw::kFirstModuleReason + 32;
inline constexpr LONG kReasonUpperEdgeLength = codefw::kFirstModuleReason + 33;
inline constexpr LONG kReasonLowerEdgeLength = codefw::kFirstModuleReason + 34;
// Why a deflection check has no value (pn_deflection_basis.h): an instantaneous one over a simple
// load case, a component of a nature or a final one of a load-duration class outside the host's
// codes, no value from the load cases at all, a resultant without both final deflections.
inline constexpr LONG kReasonDeflectionSimpleCase = codefw::kFirstModuleReason + 35;
inline constexpr LONG kReasonDeflectionNature = codefw::kFirstModuleReason + 36;
inline constexpr LONG kReasonDeflectionDurationClass = codefw::kFirstModuleReason + 37;
inline constexpr LONG kReasonDeflectionNoValue = codefw::kFirstModuleReason + 38;
inline constexpr LONG kReasonDeflectionResultant = codefw::kFirstModuleReason + 39;
// The allowed deflection L/n cannot be formed of the member length (not above 0, above 1e12 or no
// number), or is not above 1e-12 m; the governing deflection is no number.
inline constexpr LONG kReasonDeflectionMemberLength = codefw::kFirstModuleReason + 42;
inline constexpr LONG kReasonDeflectionAllowedTiny = codefw::kFirstModuleReason + 43;
inline constexpr LONG kReasonDeflectionNoNumber = codefw::kFirstModuleReason + 44;
// A deflection check switched on over results the host searched no load cases for.
inline constexpr LONG kReasonDeflectionNotSearched = codefw::kFirstModuleReason + 45;

// The reason of a step's input fault, and of fire data no residual section can be checked with;
// 0 for none.
LONG ReasonOfFault(PnFault fault);
LONG ReasonOfFireInvalid(PN_FireInvalid invalid);

}  // namespace woodpol

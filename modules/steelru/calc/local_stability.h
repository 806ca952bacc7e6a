// Local stability of webs and flanges: the plate slenderness limits (with the partly tensioned
// web and the reduced area), the ratios of the plates to them, the web panel between stiffeners
// and plastic bending in a slender web. k = sqrt(Ry/E) turns a plate ratio into a conditional
// slenderness.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/strength_input.h"

namespace steelru {

// Message bits of the web checks in Flags.
inline constexpr LONG kFlagWebPanelSlender = 0x10;  // web panel above the slenderness of 6
inline constexpr LONG kFlagWebPanelLong = 0x20;     // web panel without stiffeners to check
inline constexpr LONG kFlagPlasticWebSlender = 0x40;

// Web limit: WebLimits [0], [1], [4], [5], [6] (and [2], [3] for boxes); may set Flags 0x100.
// Reads WebLimits [2], [3] (conditional slendernesses) and [6] (A) as the preparation left them.
StrengthFault WebSlendernessLimit(const StrengthInput& in, CODE_Result& result);

// Flange limit: WebLimits [1] and [5].
StrengthFault FlangeSlendernessLimit(const StrengthInput& in, CODE_Result& result);

// "UFS[LocStab]" of the web and of the flange; above their limits they set Flags 0x100.
StrengthOutcome WebLocalRatio(const StrengthInput& in, CODE_Result& result);
StrengthOutcome FlangeLocalRatio(const StrengthInput& in, CODE_Result& result);

enum class WebAxis { Y = 1, Z = 2 };

// "UFS[MisesLoc]": the web panel under normal and shear stress; writes WebCritical and
// WebLimits[4]; may set Flags 0x10, 0x20, 0x100.
StrengthOutcome WebPanelCheck(const StrengthInput& in, WebAxis axis, CODE_Result& result);

// "UFS[MyplLoc]" / "UFS[MzplLoc]": bending with limited plastic strains in a web of conditional
// slenderness 2.2 to 6; may set Flags 0x40 and 0x100.
StrengthOutcome PlasticWebCheck(const StrengthInput& in, WebAxis axis, CODE_Result& result);

}  // namespace steelru

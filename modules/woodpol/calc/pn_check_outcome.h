// What a PN-B-03150 check step reports beside its values: the record's flag bits it sets, and the
// input fault that leaves the point not checkable.
#pragma once

#include "platform/com/types.h"

namespace woodpol {

// The bits of the record's Flags word that the strength and buckling steps set.
namespace step_flags {
inline constexpr LONG kNoLateralBuckling = 0x4;
inline constexpr LONG kLateralIzNotBelowIy = 0x8;
inline constexpr LONG kLateralShape56 = 0x20;
inline constexpr LONG kBuiltUpNotShape45 = 0x4000;
inline constexpr LONG kNoDurationClass = 0x8000;
}  // namespace step_flags

// An input a step cannot compute with: the point is not checkable (status -2), for this reason.
enum class PnFault : int {
    kNone = 0,
    kPartialFactor,    // gammaM0 at or below 0, or not finite
    kMaterialValue,    // a strength or modulus at or below 0, or not finite
    kSectionValue,     // A, b, h, Iy, Iz (or a modulus or torsion constant used) at or below 0
    kLateralType,      // a lateral-buckling type of the compressed edge outside 0 to 5
    kLoadLevel,        // a load level outside 0 to 2
    kMemberLength,     // a lateral-buckling length relative to a member without length
    kUnsupportedShape, // a shape the step has no rule for
};

}  // namespace woodpol

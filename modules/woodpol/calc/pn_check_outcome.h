// What a PN-B-03150 check step reports beside its values: the record's flag bits it sets
// (pn_flags.h), and the input fault that leaves the point not checkable.
#pragma once

#include "modules/woodpol/calc/pn_flags.h"
#include "platform/com/types.h"

namespace woodpol {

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
    kLength,           // a length (a connector spacing) beyond the physical range or no number
    kUpperEdgeFactor,  // the lateral-buckling length factor of the compressed upper edge below 1e-6
    kLowerEdgeFactor,  // the same of the lower edge
    kUpperEdgeLength,  // the reference length of the compressed upper edge at or below 1e-12
    kLowerEdgeLength,  // the same of the lower edge
};

}  // namespace woodpol

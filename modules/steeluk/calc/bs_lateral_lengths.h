// The length factors of the lateral restraint types of a flange, by the kind of member (the
// definition's LaterBuck: 0 a beam, any other value a cantilever): the module's lateral-buckling
// picture lists, by picture index.
#pragma once

#include "platform/com/types.h"

namespace steeluk {

// The restraint type of a flange that is held laterally along its length: never the compressed
// flange of the lateral-torsional check.
inline constexpr SHORT kFlangeRestrained = 4;

// The factor k of a restraint type: codefw::kCoefficientUserFactor (the flange's own factor times
// L), codefw::kCoefficientInternalPoints (the length of the host's restraint segment), else a
// multiple of L; 1.0 for a type beyond the list.
double LateralLengthFactor(SHORT laterBuck, SHORT type);

// Whether a beam's restraint type adds twice the depth to k L (the loads bear on a flange that is
// only partly held against torsion).
bool AddsTwiceDepth(SHORT laterBuck, SHORT type);

}  // namespace steeluk

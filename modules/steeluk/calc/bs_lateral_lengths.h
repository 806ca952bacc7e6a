// The length factors of the lateral restraint types of a flange, by the kind of member (the
// definition's LaterBuck: 0 a beam, any other value a cantilever): the module's lateral-buckling
// picture lists, by picture index.
#pragma once

#include <array>

#include "common/codefw/picture_coefficients.h"
#include "platform/com/types.h"

namespace steeluk {

// The module's lateral-buckling picture lists. Beams (the code's Table 13): the supports with only
// partial torsional restraint, normal loads 0 and 1, destabilising loads 7 and 8 (with 2h); the
// restraint against rotation on plan, normal loads 2-6, destabilising 9-13; 14 the host's
// restraint segments, 15 the user's factor.
inline constexpr std::array<double, 16> kBeamFlangeLengthFactors{
    1.2, 1.0, 1.0, 0.85, 0.8, 0.75, 0.7, 1.4, 1.2, 1.2, 1.0, 0.95, 0.9, 0.85, codefw::kCoefficientInternalPoints,
    codefw::kCoefficientUserFactor};
// Cantilevers (the code's Table 14), by the restraint at the support and at the tip, normal and
// destabilising loads; 32 the host's restraint segments, 33 the user's factor.
inline constexpr std::array<double, 34> kCantileverFlangeLengthFactors{
    3.0, 2.7, 2.4, 2.1, 2.0, 1.8, 1.6, 1.4, 1.0, 0.9, 0.8, 0.7, 0.8, 0.7, 0.6, 0.5, 7.5,
    7.5, 4.5, 3.6, 5.0, 5.0, 3.0, 2.4, 2.5, 2.5, 1.5, 1.2, 1.4, 1.4, 0.6, 0.5, codefw::kCoefficientInternalPoints,
    codefw::kCoefficientUserFactor};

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

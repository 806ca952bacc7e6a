// The section and material values every point stands on, checked before any step: a point with a
// size that is negative, not finite or beyond the physical range, without its area or second
// moments, without the depth and width of a shape with plates, bent about an axis without its
// extreme fibres, or with strengths or a modulus that are no physical quantities, is refused.
#pragma once

#include "modules/steelno/calc/ns_point.h"

namespace steelno {

// Refuses the point (ns_reasons.h) where its section or material values cannot be checked.
void CheckSectionAndMaterial(NsPoint& p);

}  // namespace steelno

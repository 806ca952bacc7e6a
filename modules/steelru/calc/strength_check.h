// Strength of the cross-section at one point: the elastic corner check, plastic bending and
// interaction where their gates open, the four shear ratios, the combined stress, and the web
// checks that depend on local stability.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/strength_input.h"

namespace steelru {

// Writes StrengthRatios, StrengthAux, StrengthIndex, StrengthCase, GoverningFibreY/Z,
// FibreFactors, PlasticN/Cx/Cy, MisesPoint, MisesSigma, WebCritical, WebLimits[4] (panel) and
// may set Flags 0x10, 0x20, 0x40, 0x100. Reads WebLimits as the plate limits left them. Returns
// the larger of the governing normal and shear ratios; a check with demand whose divisor is not
// positive gives a fault and the ratio 0 (the point is then not checkable).
StrengthOutcome CheckSectionResistance(const StrengthInput& in, CODE_Result& result);

}  // namespace steelru

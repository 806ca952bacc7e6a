// The elastic section moduli at the four extreme fibres, and the one of each axis at the fibre
// its moment compresses.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

// A fibre distance at or below 1e-12 gives the modulus 0 there; the input check has already
// refused such a section where the moment about that axis is present.
void SectionModuli(const PointForces& forces, const SectionValues& section, CODE_Result& result);

}  // namespace steelru

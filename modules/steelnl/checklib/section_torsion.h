// Warping constant and torsion moduli of a section, from its dimensions and type.
#pragma once

#include "modules/steelnl/checklib/nlib_section.h"

namespace nenlib {

// Iw (mm⁶) for rolled I and H shapes without web openings, angles (types 6, 7), channels (8) and
// tees (9, 10); 0 for any other type, and where the formula has no finite value.
float SectionWarpingConstant(const NLIB_Section* section);

// The six TorsionModuli (plastic St Venant, warping shear, flange; then the same elastic): St
// Venant alone for tubes and boxes, all six for I and H shapes without web openings, zeros for
// any other type. A modulus without a finite value is 0.
void ComputeTorsionModuli(NLIB_Section* section);

}  // namespace nenlib

// The design strength F from the yield strength and the plate thickness.
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

// Factor (<= 1.0) on the yield strength Fy (N/mm²) for the largest plate thickness t (m).
double ThicknessFactor(double yieldStrengthNmm2, double thickness);

// The largest plate thickness of the section (for shape 55, of its plates s28..s31).
double LargestPlateThickness(SHORT shape, const SectionValues& sec);

// F = factor × yield strength, raised by 1.5 when configuration int 0 is set; also E, G and
// tMax. F not finite or not above 0 makes the point not checkable.
void DesignStrength(CheckState& state);

}  // namespace steeljp

// The stress state of a point from the signs of its forces, and the normal and shear stress
// components that the checks read (positive normal stress = compression). The sign table and the
// split are the steel section kit's; this places them in the record.
#pragma once

#include "common/steelsect/section_data.h"
#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

// The section values the stress split reads: A, Iy, Iz and the four fibre distances.
steelsect::SectionData StressSection(const SectionValues& section);

// Clears the stress components but the mid-height shear stresses, fills them for the state and
// returns it (0..7, 8 when no row of the sign table matches): sigma N into [4] (or [5] in pure
// tension), the bending stresses at the four fibres into [6]..[9] (and their shares by moment
// direction into [10]..[13] for the shapes bent about an inclined axis), the mean shear stresses
// into [0] and [1].
int ClassifyStresses(const PointForces& forces, const SectionValues& section, int shape, CODE_Result& result);

}  // namespace steelru

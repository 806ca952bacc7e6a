// The stress state of a point from the signs of its forces, and the normal and shear stress
// components that the checks read (positive normal stress = compression).
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

inline constexpr int kNoStressState = 8;

// One entry of the sign table: '0' zero (within 1e-6), '+' above 1e-6, '-' below -1e-6, 'x'
// either of those; any other sign never matches. Exactly +-1e-6 is neither zero nor present.
bool SignMatches(double value, char sign);

// The first row (0..7) of the sign table whose signs of My, Mz and N all match; 8 when none does.
int MatchForcePattern(double my, double mz, double n);

// Clears the stress components but the mid-height shear stresses, fills them for the state and returns it: sigma N into [4] (or
// [5] in pure tension), the bending stresses at the four fibres into [6]..[9] (and their shares
// by moment direction into [10]..[13] for the shapes bent about an inclined axis), the mean shear
// stresses into [0] and [1].
int ClassifyStresses(const PointForces& forces, const SectionValues& section, int shape, CODE_Result& result);

// The same split scaled for reports, in MPa with values below 0.001 in magnitude set to 0.
struct SectionStresses {
    double axial = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;
};
SectionStresses ComputeStresses(const PointForces& forces, const SectionValues& section);

}  // namespace steelru

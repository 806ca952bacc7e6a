// Elastic stresses of the section at the point: axial stress, bending stresses at the extreme
// fibres, section moduli and shear stresses.
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

// Clears the twelve stress fields, computes them and answers the stress state 0..8.
SHORT DetermineStressState(CheckState& state);

// The stress fields of the force pattern; answers the pattern row (8 when none).
SHORT ComputeStressComponents(CheckState& state);

// Wy1, Wy2, Wz1, Wz2 and the moduli of the compressed sides, Wy and Wz.
void SectionModuli(CheckState& state);

// Shear areas and the shear stresses tauY, tauZ.
void ShearStresses(CheckState& state);

// My / Iy (or Mz / Iz); 0.0 when the second moment is at or below 1e-12.
double BendingPerInertia(double moment, double inertia);

}  // namespace steeljp

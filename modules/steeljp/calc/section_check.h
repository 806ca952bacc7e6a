// Section check: normal stresses at the corners, equivalent stress at the web-flange
// junctions and shear stresses against the basic allowable stresses ft and fs.
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

// The section ratio; also every ufs* field, sectionCase, shearCase, webCheck, flangeCheck.
// Divides the record's bending stresses by the net-modulus factors in place.
double SectionCheck(CheckState& state);

// Largest absolute corner stress / ft; sigMax, cornerY, cornerZ.
double CombinedStressRatio(CheckState& state);

// Equivalent stress / ft.
double EquivalentStressRatio(CheckState& state);

// The equivalent stress at the web-flange junctions and the side that governs (0: with tauZ,
// 1: with tauY); sets sigFl.
void EquivalentStress(CheckState& state, double* result, LONG* side);

// Shear ratio for Qy (axis 1) or Qz (axis 2).
double ShearRatio(CheckState& state, SHORT axis);

// webRatio / webRatioMax and flangeRatio / flangeRatioMax; flag 0x8000 above 1.
double WebRatioCheck(CheckState& state);
double FlangeRatioCheck(CheckState& state);

}  // namespace steeljp

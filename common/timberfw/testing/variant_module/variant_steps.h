// The test variant's steps of its own, each named in its engine profile in place of the
// engine's: a length factor of the third material family, shear with the torsion stresses, the
// tapered edge by k_m,alpha, final deflections less a precamber, and lateral buckling with
// compression in the row of axial force with bending about y.
#pragma once

#include "common/timberfw/engine_profile.h"

namespace timberfw_variant {

// The precamber of every variant member, taken off its final deflections (m).
inline constexpr double kVariantPrecamber = 0.002;

// The engine's kh, then for the third material family KlLength = min((3 m / L)^0.06, 1.1) over
// the member length L; a length that is not positive leaves no factor (the run stops).
void SizeFactorsWithLength(timberfw::EC5_CalcEngine& engine);

// (|tau| + |tau_tor / k_shape|) / fv,d about each axis.
void ShearWithTorsion(timberfw::EC5_CalcEngine& engine);

// The stress at the tapered edge against k_m,alpha f_m,y,d, alpha limited to 10 degrees:
// k_m,alpha = 1 / sqrt(1 + (fm tan a / (1.5 fv))^2 + (fm tan^2 a / fc90)^2) with the edge
// compressed (My > 0), 0.75 fv and ft90 with it stretched.
void TaperedEdgeByKmAlpha(timberfw::EC5_CalcEngine& engine);

// The engine's combination, the final deflections less the precamber at every point.
timberfw::DeflectionSumsGiven FinalDeflectionLessPrecamber(timberfw::EC5_CalcEngine& engine,
                                                           timberfw::EC5_DeflectionPoints& points);

// Under compression with buckling about z: (sigma_m,y / (kcrit fm,y,d))^2 + sigma_c / (kc,z fc,0,d)
// at each fibre of y, the larger into RatioLatBuckComp.
void CheckKcritWithCompression(timberfw::EC5_CalcEngine& engine);

}  // namespace timberfw_variant

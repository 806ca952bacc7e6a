// The elastic critical moment of lateral-torsional buckling (NEN 6771, 11.2.2), the relative
// slenderness and the reduction factor of an interval.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// End condition of an interval: 1 fork supports at the span ends, 3 an interval between bracings.
enum LtbEndCode : int16_t { kLtbEndFork = 1, kLtbEndBraced = 3 };

// C = Lref C1 π / l · (√(1 + (π k / l)² (1 + C2²)) + π k C2 / l), so that
// Mcr = √(E Iz G It) · C · v / Lref.
float LtbBracketFactor(float C1, float C2, float k, float l, float Lref);

// ω of the curve at λLT, 1.0 up to λLT = 0.4.
float LtbReductionFactor(int16_t curve, float lambda);

// Effective length, web factor v, moment factors, torsion parameter k, Mcr, λLT and ω of an
// interval whose larger end moment is M1 (ratio ψ) under q and F; l0 is LtbLengthAtPoint. Writes
// LtbFactor, LtbC1, LtbC2 of the member data and the lateral-buckling results.
void CriticalMomentLtb(const NLIB_Context* context, NLIB_Model* model, float M1, float psi, float q, float F,
                       float loadLevelFactor, int16_t endCodeA, int16_t endCodeB, float length, float Lref,
                       float l0);

}  // namespace nenlib

// The moment factors C1 and C2 of the critical moment (NEN 6771, 11.2.2) for an interval with end
// moments, a uniform load q and a central point load F.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/ltb_tables/moment_factor_tables.h"
#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_model.h"

namespace nenlib {

// How the moment factors were found (LtbLoadCase).
enum LtbLoadCase : int16_t {
    kLtbFixedFactors = 9,     // a fixed pair, or the end-moment formula
    kLtbUniformTable = 10,    // end moments with a uniform load
    kLtbPointTable = 11,      // end moments with a central point load
    kLtbCombinedLoads = 12,   // uniform and point load without end moment
};

// Load case 9 without end moment: 1.35, 0.55 for a central point load alone; 1.13, 0.45 for a
// uniform load alone or no span load.
void StandardMomentFactors(bool pointLoadOnly, float* C1, float* C2);

// Load case 9 with end moments alone: C1 = min(1.75 − 1.05 ψ + 0.3 ψ², 2.3), C2 = 0.
void EndMomentFactors(float psi, float* C1, float* C2);

// Uniform (Q) and point load (P) over l0 without end moment: the pairs of the two loads weighted by
// Q l0 / (Q l0 + 2P) and 2P / (Q l0 + 2P), which go to weights[0] and weights[1].
void CombinedLoadMomentFactors(float Q, float P, float l0, float* C1, float* C2, float weights[2]);

// C1 and C2 at (x, ψ), interpolated linearly in x within the two rows around ψ and then between
// them; x and ψ outside [-1, 1] take the table's edge.
void LookupMomentFactors(const MomentFactorTable& table, double x, double psi, double* C1, double* C2);

// C1 and C2 of an interval of length l0 (LtbLengthAtPoint) whose larger end moment is M1 with the
// ratio ψ, under q and F placed at loadLevelFactor between the flanges; C2 includes the load-level
// factor (1 − 2g) H / (H − tf). Writes LtbLoadCase and the moment-factor values of the results.
void MomentFactors(const NLIB_Context* context, NLIB_Model* model, float M1, float psi, float q, float F,
                   float loadLevelFactor, float length, float Lref, float l0, float* C1, float* C2);

}  // namespace nenlib

// Flexural buckling: slenderness ratios, buckling lengths and allowable compressive stresses.
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

struct CompressionAllowableResult {
    double fc;
    double nu;
};

// AIJ-ASD 05 (5.1): nu = 1.5 + (2/3)(lambda/Lambda)²; lambda <= Lambda:
// fc = (1 - 0.4 (lambda/Lambda)²) F / nu, else fc = 0.277 F / (lambda/Lambda)².
CompressionAllowableResult AllowableCompressiveStress(double F, double lambda, double Lambda);

// lamY, lamZ, lkY, lkZ, fcY, fcZ, nuY, nuZ and fc.
void CompressionAllowable(CheckState& state);

}  // namespace steeljp

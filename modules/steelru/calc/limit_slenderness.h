// The limit slenderness of a member about both axes, by the member kinds the configuration
// chooses for compressed and for tension members.
#pragma once

#include "modules/steelru/calc/code_result.h"

namespace steelru {

struct LimitSlendernessInput {
    double n = 0.0;            // compression positive
    double area = 0.0;         // A
    double phiY = 1.0;
    double phiZ = 1.0;
    double ry = 0.0;
    double gammaC = 1.0;       // of the stability checks
    double gammaN = 1.0;
    int compressionKind = 0;   // 0..9, 9 the user's value
    int compressionValue = 0;
    int tensionKind = 0;       // 0..7, 7 the user's value
    int tensionValue = 0;
    bool dynamicLoads = true;
};

// The utilisation alpha = N / (A phi Ry gammaC / gammaN) kept within [0.5, 1.0]; a resistance
// at or below 1e-12 takes 1.0, the bound that gives the smaller limit.
double LimitSlendernessAlpha(double n, double area, double phi, double ry, double gammaC, double gammaN);

// Whether the limit kind of the axial force's sign (compression above 1e-6, tension at or below
// -1e-6) has a row in its table, the user's value included; no axial force has none.
bool LimitSlendernessKindKnown(double n, int compressionKind, int tensionKind);

// Writes LimitSlendernessY and LimitSlendernessZ. No axial force, a kind outside its table or
// a user value of 0 leaves them at 0: that limit is not compared.
void LimitSlenderness(const LimitSlendernessInput& in, CODE_Result& result);

}  // namespace steelru

#pragma once

namespace steelru::formulas {

// What the plastic factors c and the exponent n (SNiP table 66) read.
struct PlasticInput {
    int family = -1;
    int shape = 0;
    int stressState = -1;     // 5 compression with My, 6 with Mz
    double flangeArea = 0.0;  // Af of the section group
    double webArea = 0.0;     // Aw of the section group
    double my = 0.0;
    double mz = 0.0;
    double h = 0.0;
    double b = 0.0;
    double area = 0.0;
};

struct PlasticFactorResult {
    double c;
    double flangeArea;  // the working areas that indexed the table
    double webArea;
};

// cx (axis 1, bending about y) or cy (any other axis). Families outside 3..20 give 1.0. An
// area ratio whose divisor is zero takes the table's top band.
PlasticFactorResult PlasticFactorC(const PlasticInput& in, int axis);

// The exponent n; families outside 3..20 and family 5 give 1.0.
double PlasticExponentN(const PlasticInput& in);

}  // namespace steelru::formulas

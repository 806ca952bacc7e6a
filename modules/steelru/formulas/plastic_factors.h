#pragma once

#include "modules/steelru/formulas/table_section.h"

namespace steelru::formulas {

struct PlasticFactorResult {
    double c;
    double flangeArea;  // the working areas that indexed the table
    double webArea;
};

// cx (axis 1, bending about y) or cy (any other axis). Families outside 3..20 give 1.0. An
// area ratio whose divisor is zero takes the table's top band.
PlasticFactorResult PlasticFactorC(const TableSection& in, int axis);

// The exponent n; families outside 3..20 and family 5 give 1.0. A tee's n follows whether My
// compresses its flange, on the fibre in.flangeFibre names.
double PlasticExponentN(const TableSection& in);

}  // namespace steelru::formulas

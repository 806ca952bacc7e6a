#pragma once

#include "modules/steelru/formulas/table_section.h"

namespace steelru::formulas {

struct EtaResult {
    double eta;         // -1.0 when the table gives no eta for the section
    double flangeArea;  // the working areas after the family's adjustments
    double webArea;
};

// eta for the relative eccentricity m and the conditional slenderness lambdaBar in the bending
// plane of axis 1 (y) or any other axis (z), with the working areas that indexed the table. A
// tee's set T takes My signed positive where it compresses the flange, on the fibre
// section.flangeFibre names.
// An area ratio whose divisor is zero takes the table's top band; a zero height in the flange
// factor of families 5 and 9 leaves eta unreduced.
EtaResult ShapeFactorEta(const TableSection& section, int axis, double m, double lambdaBar);

}  // namespace steelru::formulas

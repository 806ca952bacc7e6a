#pragma once

#include "modules/steelru/formulas/tee_flange.h"

namespace steelru::formulas {

// What the section-shape factor eta (SNiP table 73) and the plastic factors (SNiP table 66)
// read of a section and its forces at one point.
struct TableSection {
    int family = -1;          // section family 0..21, -1 unsupported
    int shape = 0;            // host shape code
    int flangeFibre = kNoFlangeFibre;  // the fibre a tee's flange lies on (TeeFlangeFibre)
    int stressState = -1;     // 0..8: 5 compression with My, 6 with Mz, 7 with both
    double flangeArea = 0.0;  // Af of the section group
    double webArea = 0.0;     // Aw of the section group
    double my = 0.0;          // signed moments
    double mz = 0.0;
    double h = 0.0;
    double b = 0.0;
    double tw = 0.0;
    double tf = 0.0;
    double area = 0.0;
};

}  // namespace steelru::formulas

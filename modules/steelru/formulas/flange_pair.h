#pragma once

#include "modules/steelru/formulas/tee_flange.h"

namespace steelru::formulas {

// The two flanges of an I-section or tee: flange 1 (b1 x t1, extreme fibre at d18 from the
// centroid) and flange 2 (b2 x t2, at d19).
struct FlangePair {
    double b1 = 0.0;
    double t1 = 0.0;
    double b2 = 0.0;
    double t2 = 0.0;
    double d18 = 0.0;
    double d19 = 0.0;
};

// The plates as they lie: b1, t1 (properties 5, 11) are a tee's flange, which lies on fibre 2
// when flangeFibre is 2; the plates then change places, so that flange 1 stays the plate at d18.
constexpr FlangePair FlangesByFibre(const FlangePair& plates, int flangeFibre)
{
    if (flangeFibre != kFlangeOnFibre2) return plates;
    return {plates.b2, plates.t2, plates.b1, plates.t1, plates.d18, plates.d19};
}

// Second moment of a flange plate about the web: width³·thickness/12.
constexpr double FlangeSecondMoment(double width, double thickness)
{
    return width * width * width * thickness / 12.0;
}

}  // namespace steelru::formulas

#pragma once

#include <optional>

#include "modules/steelru/formulas/flange_pair.h"

namespace steelru::formulas {

// True when the out-of-plane factor c is bounded by cmax: lambdaBar_z at least 3.14 and a
// family of doubly symmetric or closed sections.
bool OutOfPlaneBoundApplies(double lambdaBarZ, int family);

// What cmax reads of the section, the member and its forces.
struct CmaxInput {
    double h = 0.0;           // distance between the flanges' centres
    double torsion = 0.0;     // St Venant torsion constant It
    double lambdaZ = 0.0;     // slenderness about z
    double area = 0.0;
    double iy = 0.0;
    double iz = 0.0;
    double moment = 0.0;      // moment of the out-of-plane check
    double axialForce = 0.0;
};

// cmax of doubly symmetric I-sections and channels (groups 1 and 9 but shape 48). No value where
// A, |h|, |N| or mu is at or below 1e-12 (each factor judged alone, never a product of them).
std::optional<double> CmaxDoublySymmetric(const CmaxInput& in);

// The flanges of unequal-flange I-sections and tees and the section height.
struct MonosymmetricFlanges {
    FlangePair flanges;       // by fibre (FlangesByFibre): a tee's flange at the nearer fibre
    double height = 0.0;
    double webHeight = 0.0;   // used as h of shape 48
    bool tee = false;         // group 7: one flange, the other counted without second moment
};

// cmax of unequal-flange I-sections and tees (group 7 and shape 48); in.h is not read, h is
// taken from the flanges. No value where a divisor of the formula is at or below 1e-12.
std::optional<double> CmaxMonosymmetric(const CmaxInput& in, const MonosymmetricFlanges& f);

}  // namespace steelru::formulas

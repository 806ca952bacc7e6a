// Section resistances and the UFS ratios of a point.
#pragma once

#include "modules/steelno/calc/ns_point.h"

namespace steelno {

struct BiaxialExponentPair {
    double alpha = 0.0;
    double beta = 0.0;
};

// The resistances of the section into the record.
void ComputeSectionResistances(NsPoint& p);
// The rows of the force case, UfsGoverning and UfsShearGoverning; answers the largest UFS.
double CheckSectionResistance(NsPoint& p);
// The exponents of the biaxial check for the axial ratio n.
BiaxialExponentPair BiaxialExponents(const NsPoint& p, double n);

}  // namespace steelno

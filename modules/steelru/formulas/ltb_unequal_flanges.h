#pragma once

#include <optional>

#include "modules/steelru/formulas/flange_pair.h"

namespace steelru::formulas {

// What the lateral-torsional buckling factor of unequal-flange I-sections and tees reads.
struct UnequalFlangeLtbInput {
    bool tee = false;        // group 7: the section acts with one flange (n = 1)
    bool welded = false;     // shape 48: C from the flanges' torsion term
    FlangePair flanges;      // by fibre (FlangesByFibre): a tee's flange at the nearer fibre
    double h = 0.0;
    double lef = 0.0;
    double torsion = 0.0;    // It
    double iy = 0.0;
    double iz = 0.0;
    double e = 0.0;          // modulus of elasticity
    double ry = 0.0;
    double alpha = 0.0;
    int loadPosition = 0;    // load-position code t
    int loadLevel = 0;       // 1 load on the upper flange
    double my = 0.0;
};

struct UnequalFlangeLtb {
    double b;
    double c;
    double d;
    double psi;
    double phi1;
    double phi2;
    double phiB;
};

// B, C, D, psi, phi1, phi2 and phi_b (SNiP annex 7*). Flange A is the one whose extreme fibre
// is nearer the centroid (OrderFlangesAB); B's sign and phi_b's choice of phi1 or phi2 read
// whether My compresses it (My > 0 compresses fibre 1), and phi2's reduction the width of flange
// B, whichever fibre each lies on. alpha is the caller's, of flange A where it reads a flange.
// No value where h, lef, Iy, Ry or the flanges' second moments in a divisor are at or below
// 1e-12, or where B² + C is negative.
std::optional<UnequalFlangeLtb> UnequalFlangeLtbFactor(const UnequalFlangeLtbInput& in);

}  // namespace steelru::formulas

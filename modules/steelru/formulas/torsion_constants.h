#pragma once

#include <optional>

namespace steelru::formulas {

// The plate values of a section that its torsion and warping constants are made of.
struct TorsionSection {
    double h = 0.0;
    double webHeight = 0.0;     // web height of the welded families 14, 17 and 18
    double b = 0.0;
    double b2 = 0.0;
    double tw = 0.0;
    double tf = 0.0;
    double tf2 = 0.0;
    double d17 = 0.0;           // extreme-fibre distance of the web side (bending about z)
    double d18 = 0.0;           // extreme-fibre distances of flanges 1 and 2 (bending about y)
    double d19 = 0.0;
    double hostTorsion = 0.0;   // the host's torsion constant, where it gives one
    double iy = 0.0;
    double iz = 0.0;
    double area = 0.0;
};

struct TorsionConstants {
    double a0 = 0.0;              // shear centre from the centroid along the symmetry axis
    std::optional<double> a0s;    // a0 as first computed, unequal-flange family 18 only
    double iw = 0.0;              // warping constant
    double it = 0.0;              // St Venant torsion constant
    std::optional<double> beta;   // asymmetry value, families 6, 7, 8, 18, 19, 20 only
    double b0 = 0.0;              // second shear-centre coordinate
    double ip = 0.0;              // sqrt((Iy + Iz)/A)
    double ip0 = 0.0;             // polar moment about the shear centre
    double i0 = 0.0;              // sqrt(Ip0/A)
    bool fromHost = false;        // families without warping that take It from the host
};

// The constants by section family and shape code. A tee's shear centre lies at the centre of
// its flange, on the side the fibre distances tell (TeeFlangeFibre). A zero divisor (a plate without thickness,
// a section without area or second moment) makes its term 0, and a radius of a section
// without area is 0.
TorsionConstants SectionTorsionConstants(int family, int shape, const TorsionSection& s);

}  // namespace steelru::formulas

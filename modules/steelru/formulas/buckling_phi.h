#pragma once

namespace steelru::formulas {

// Radius of gyration sqrt(I/A). An area with A·1e6 at or below 1e-6 gives 1e-7; a negative
// second moment counts as 0.
double RadiusOfGyration(double secondMoment, double area);

// Slenderness |length·factor| / i; a radius at or below 1e-6 gives 0.
double Slenderness(double length, double lengthFactor, double radius);

// Conditional slenderness lambda·sqrt(Ry/E); a negative Ry/E counts as 0.
double ConditionalSlenderness(double lambda, double ryOverE);

// Flexural buckling factor phi of formulas (8) to (10) for the conditional slenderness (taken
// as its magnitude) and k = Ry/E, kept within [1e-6, 1.0]. At or above lambdaBar = 51, where
// formula (10) would divide by zero or turn negative, phi is 1e-6.
double BucklingPhi(double lambdaBar, double ryOverE);

// The governing values of the axes whose buckling is checked.
struct GoverningPhi {
    double phiY;       // the axis not checked is set to 1.0
    double phiZ;
    double lambdaBar;  // the larger conditional slenderness; on a tie that of z
    double phi;        // the smaller phi; on a tie that of z
};

// Both switches off gives phiY = phiZ = phi = 1.0 and lambdaBar = 0.
GoverningPhi SelectGoverningPhi(double lambdaBarY, double phiY, bool checkY, double lambdaBarZ,
                                double phiZ, bool checkZ);

}  // namespace steelru::formulas

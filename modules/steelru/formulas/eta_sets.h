#pragma once

namespace steelru::formulas {

// The formula sets of the section-shape factor eta (SNiP table 73), each for the relative
// eccentricity m, the conditional slenderness lambdaBar and the area ratio rho of its rows.
// A region test such as lambdaBar > 5 is strict; bands of rho include their upper bound.

// Doubly symmetric I-sections, boxes and tubes bent in the plane of their web (start value 1.0).
double EtaSetI(double m, double lambdaBar, double rho);

// Tees and channels bent towards an open side; moment is the signed moment of the bending
// plane, which decides which side is compressed. startValue is what the rows leave unchanged.
double EtaSetT(double m, double lambdaBar, double rho, double moment, double startValue);

// Sections bent about their weak axis; rho = Aw / (2·Af).
double EtaSetC(double m, double lambdaBar, double rho);

// Unequal-flange I-sections (start value 1.8).
double EtaSetR(double m, double lambdaBar, double rho);

// Solid and thick-walled sections, independent of rho.
double EtaSetS(double m, double lambdaBar);

}  // namespace steelru::formulas

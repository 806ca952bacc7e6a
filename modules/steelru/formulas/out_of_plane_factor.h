#pragma once

#include <optional>

#include "modules/steelru/formulas/flange_pair.h"

namespace steelru::formulas {

struct OutOfPlaneInput {
    double m = 0.0;            // relative eccentricity of the bending plane
    bool pairedWalls = false;  // closed and paired sections (groups 2 and 3)
    FlangePair flanges;        // ordered by which is compressed under a positive My
    double my = 0.0;
    double phiZ = 1.0;
    double phiB = 1.0;         // lateral-torsional buckling factor
    double lambdaBarY = 0.0;
    double ryOverE = 0.0;
};

struct AlphaBeta {
    double alpha;
    double beta;
};

// alpha and beta of c = beta / (1 + alpha·m) at the eccentricity m. No value when phi_z is at or
// below 1e-12 or phi_c/phi_z is negative where beta needs its root, nor when the flange in the
// divisor of Ia/Ib has no second moment.
std::optional<AlphaBeta> OutOfPlaneAlphaBeta(const OutOfPlaneInput& in, double m);

// The factor c of the out-of-plane check for m = in.m: beta/(1 + alpha·m) up to m = 5,
// 1/(1 + m·phi_z/phi_b) above 10, and the straight line between the two in between. No value
// where a divisor is at or below 1e-12 or c is not positive.
std::optional<double> OutOfPlaneFactorC(const OutOfPlaneInput& in);

// The moment of the out-of-plane check from the larger moment Ma of the middle third and the
// larger end moment Mb: 0.5·Mb when that is larger in magnitude, else Ma.
double OutOfPlaneMoment(double ma, double mb);

// The same for closed and paired sections bent about z, as a magnitude: the larger of |Ma| and
// 0.5·|Mb|.
double OutOfPlaneMomentMagnitude(double ma, double mb);

// phi_exy of compression with bending about both axes; the exponent is 0.333, not 1/3. No value
// when c is not positive.
std::optional<double> PhiExy(double phiE, double c);

}  // namespace steelru::formulas

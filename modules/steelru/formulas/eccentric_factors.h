#pragma once

#include <optional>

namespace steelru::formulas {

// Relative eccentricity m = A·|M| / (|N|·W); no value when |N| or W is at or below 1e-12.
std::optional<double> RelativeEccentricity(double area, double moment, double axialForce,
                                           double modulus);

// The moments along the member from which the design moment of one axis is taken, each pair
// in the order the rules name them, and what the moment-diagram code 3 needs besides.
struct DesignMomentInput {
    int code = 0;                      // moment-diagram code 0..4
    double pairCode0And4[2] = {0, 0};  // the pair of codes 0 and 4, also M2 of code 3
    double pairCode1[2] = {0, 0};
    double pairCode2And3[2] = {0, 0};  // also M1 of code 3
    double area = 0.0;
    double axialForce = 0.0;
    double modulus = 0.0;
    double lambdaBar = 0.0;
};

// The design moment M of one axis by its moment-diagram code: the larger of the code's pair,
// and for code 3 the moment at the point of the largest deflection. A code outside 0..4 gives 0 (the
// caller refuses codes outside 0..4 where they enter); code 3 gives no value when |N| or W is at
// or below 1e-12.
std::optional<double> DesignMoment(const DesignMomentInput& in);

// 1.25 where compression with bending about both axes raises the moment about y (the weaker
// axis of tees and channels bent in their plane of symmetry), else 1.0.
double BiaxialIncreaseY(int stressState, int family, int shape, double iy, double iz);
// 1.25 where it raises the moment about z (channels of families 8 and 19), else 1.0.
double BiaxialIncreaseZ(int stressState, int family, double iy, double iz);

// m_ef of a member loaded by end moments Ma and Mb: the tables of end-moment ratios -1 to 0.5
// interpolated at r = Mb/Ma (or Ma/Mb when |Mb| > |Ma|), read at u = A·eta·Mmax / (W·|N|). Two
// end moments at or below 1e-12 give r = 0; no value when W or |N| is at or below 1e-12.
std::optional<double> EndMomentMef(double lambdaBar, double ma, double mb, double area,
                                   double eta, double modulus, double axialForce);

// phi_e of SNiP table 74, not above phi of the axis.
double PhiE(double lambdaBar, double mef, double phiAxis);

}  // namespace steelru::formulas

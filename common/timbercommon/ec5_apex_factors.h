// The factors of the apex zone of double tapered, curved and pitched cambered beams: kl of the
// bending stress and kp of the tension across the grain, as polynomials in the apex depth ratio
// rho = h_ap / r whose coefficients k1 to k7 are polynomials in the slope tan(alpha).
#pragma once

namespace timbercommon {

// kl = k1 + k2 rho + k3 rho^2 + k4 rho^3.
double ApexBendingFactor(double slope, double rho);
// kp = k5 + k6 rho + k7 rho^2.
double ApexTensionFactor(double slope, double rho);

}  // namespace timbercommon

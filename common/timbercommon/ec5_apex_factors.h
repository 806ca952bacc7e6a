// The factors of the apex zone of double tapered, curved and pitched cambered beams: kl of the
// bending stress and kp of the tension across the grain, as polynomials in the apex depth ratio
// rho = h_ap / r whose coefficients k1 to k7 are polynomials in the slope tan(alpha).
#pragma once

namespace timbercommon {

// kl = k1 + k2 rho + k3 rho^2 + k4 rho^3.
double ApexBendingFactor(double slope, double rho);
// kp = k5 + k6 rho + k7 rho^2.
double ApexTensionFactor(double slope, double rho);

// The beam kinds of an apex zone, as the members and dialogs store them.
enum ApexBeamKind : int { kApexDoubleTapered = 1, kApexCurved = 2, kApexPitchedCambered = 3 };

// The apex angle in degrees as the checks take it: below 0 it is 0, from 90 on just below 90,
// where its tangent stays finite.
double ApexAngleDegrees(double degrees);
// rho = h_ap / r at the axis of the apex, r = r_in + h_ap / 2; 0 for a double tapered beam, whose
// apex is not curved, and for a radius within the zero tolerance.
double ApexDepthRatio(int kind, double rin, double hap);
// kr, the curvature factor of the bending strength: 1.0 for a double tapered beam, from
// r_in / t = 240 on, and without a lamination thickness; else 0.76 + 0.001 r_in / t.
double ApexCurvatureFactor(int kind, double rin, double t);
// kdis, the stress distribution factor of the tension across the grain: 1.7 for a pitched
// cambered beam, 1.4 for the others.
double ApexDistributionFactor(int kind);

}  // namespace timbercommon

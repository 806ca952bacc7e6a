// The Perry-Robertson strength that the strut curves and the bending strength of lateral-torsional
// buckling share: p = pE py / (phi + (phi^2 - pE py)^0.5), phi = (py + (eta + 1) pE) / 2.
#pragma once

namespace steeluk {

struct PerryStrength {
    double pE = 0.0;   // Euler strength pi^2 E / lambda^2 (0 for a slenderness of 0)
    double phi = 0.0;
    double p = 0.0;    // the strength
};

// The strength of slenderness lambda with the imperfection eta, for E and py above 0. A slenderness
// at or below 1e-12 has no Euler strength: the strength is py.
PerryStrength PerryRobertson(double lambda, double eta, double E, double py);

}  // namespace steeluk
